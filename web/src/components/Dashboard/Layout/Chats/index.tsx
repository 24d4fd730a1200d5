/** The quick chats under the rail's Chats icon; the chats subsystem fills it. */
export function Chats(): null {
  return null;
}
