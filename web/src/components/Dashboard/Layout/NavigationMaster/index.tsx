import type { JSX } from 'react';

/** The space tree of the sidebar panel; nothing is drawn here yet. */
export function NavigationMaster(): JSX.Element {
  return <></>;
}
