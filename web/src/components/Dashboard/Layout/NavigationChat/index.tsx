/** The chats lists of the sidebar panel; the chats subsystem fills it. */
export function NavigationChat(): null {
  return null;
}
