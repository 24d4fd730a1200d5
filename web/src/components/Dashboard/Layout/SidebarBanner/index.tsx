/** An empty slot of the sidebar panel. */
export function SidebarBanner(): null {
  return null;
}
