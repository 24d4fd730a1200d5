import { describe, expect, it } from 'vitest';
import { isSlidebarOpen } from './is-slidebar-open';

describe('isSlidebarOpen', () => {
  it.each([
    { slidebar: undefined, chatId: undefined, path: '/overview', open: false },
    { slidebar: 'calendar', chatId: undefined, path: '/overview', open: true },
    { slidebar: 'calendar', chatId: undefined, path: '/chats/c1', open: true },
    { slidebar: undefined, chatId: 'c1', path: '/p1/tasks', open: true },
    { slidebar: undefined, chatId: 'c1', path: '/chats', open: false },
    { slidebar: undefined, chatId: 'c1', path: '/chats/c1', open: false },
    { slidebar: undefined, chatId: '', path: '/p1', open: false },
    // Only a path that begins with the chat screen counts, not one that mentions it.
    { slidebar: undefined, chatId: 'c1', path: '/p1/docs/chats', open: true },
  ] as const)('$slidebar / $chatId on $path → $open', ({ slidebar, chatId, path, open }) => {
    expect(isSlidebarOpen(slidebar, chatId, path)).toBe(open);
  });
});
