/** Whether a path is one of the chat screens, where a chosen chat shows in the page itself. */
export function isChatPath(path: string): boolean {
  return path.startsWith('/chats');
}

/**
 * The right panel is open for the agenda, or for a chosen chat unless the chat screen
 * already shows it.
 */
export function isSlidebarOpen(
  slidebar: 'calendar' | undefined,
  chatId: string | undefined,
  path: string,
): boolean {
  if (slidebar === 'calendar') return true;
  return !!chatId && !isChatPath(path);
}
