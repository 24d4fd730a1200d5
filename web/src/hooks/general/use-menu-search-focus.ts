import { useEffect } from 'react';
import type { RefObject, SyntheticEvent } from 'react';

/** Set on a menu's rows: hovering one must not take the keyboard focus from the search field. */
export const keepSearchFocus = (event: SyntheticEvent) => event.preventDefault();

/**
 * A search field at the top of a menu keeps the focus when the menu focuses itself (on
 * opening by keyboard, and when the pointer leaves a row); with `focusOnMount` it takes the
 * focus at once, for a sub-menu that opens under the pointer without focusing anything.
 */
export function useMenuSearchFocus(
  input: RefObject<HTMLInputElement | null>,
  { focusOnMount = false }: { focusOnMount?: boolean } = {},
): void {
  useEffect(() => {
    const field = input.current;
    if (focusOnMount) field?.focus({ preventScroll: true });
    const content = field?.closest<HTMLElement>('[role="menu"]');
    if (!content) return;
    const redirect = (event: FocusEvent) => {
      if (event.target === content) field?.focus({ preventScroll: true });
    };
    content.addEventListener('focus', redirect);
    return () => content.removeEventListener('focus', redirect);
  }, [input, focusOnMount]);
}
