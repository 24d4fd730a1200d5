import { describe, expect, it, vi } from 'vitest';
import { preloadRouteChunk } from '../../../utils/api/preload-route-chunk';
import { routeScreen, screenFor, type RouteScreen } from './screens';

const SPACE = 'ABCDEF0123456789abcdef01';

describe('routeScreen', () => {
  it.each<[string, RouteScreen]>([
    ['/chats', 'chats'],
    ['/chats/abc', 'chats'],
    [`/${SPACE}/tasks`, 'tasks'],
    [`/${SPACE}/docs/folder/d/doc`, 'docs'],
    [`/${SPACE}/files`, 'files'],
    [`/${SPACE}/meets`, 'meets'],
    [`/${SPACE}/profile`, 'profile'],
    [`/${SPACE}`, 'home'],
    [`/${SPACE}/elsewhere`, 'home'],
    ['/overview', 'home'],
    // Only a 24-digit space id carries a category.
    [`/${SPACE}0/tasks`, 'home'],
  ])('%s loads the %s screen', async (path, screen) => {
    expect(routeScreen(path)).toBe(screen);
    const chunks = Object.fromEntries(
      ['chats', 'tasks', 'docs', 'files', 'meets', 'profile', 'home'].map((k) => [
        k,
        vi.fn(() => Promise.resolve()),
      ]),
    ) as Record<RouteScreen, ReturnType<typeof vi.fn<() => Promise<void>>>>;
    await preloadRouteChunk(chunks, routeScreen, path);
    expect(
      Object.entries(chunks)
        .filter(([, load]) => load.mock.calls.length)
        .map(([k]) => k),
    ).toEqual([screen]);
  });
});

describe('screenFor', () => {
  it.each<[string, string | undefined, RouteScreen]>([
    ['/chats', 'tasks', 'chats'],
    ['/x/docs/chats', 'docs', 'chats'],
    ['/x/files', 'files', 'files'],
    ['/x', undefined, 'home'],
    ['/x/toString', 'toString', 'home'],
    ['/x/chat', 'chat', 'home'],
  ])('screenFor(%s, %s) is %s', (path, category, expected) => {
    expect(screenFor(path, category)).toBe(expected);
  });
});
