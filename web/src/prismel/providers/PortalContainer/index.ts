import { createContext, useContext } from 'react';

/**
 * The element that dialogs, menus, popovers and tooltips render their floating layers
 * into; null means the document body. A popped-out window provides its own element so
 * that the layers open in that window.
 */
export const PortalContainerContext = createContext<HTMLElement | null>(null);

/** The portal target for a floating layer: the context's element, else the body. */
export function usePortalContainer(): HTMLElement | undefined {
  return useContext(PortalContainerContext) ?? undefined;
}
