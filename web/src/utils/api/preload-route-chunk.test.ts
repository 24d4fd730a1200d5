import { describe, expect, it, vi } from 'vitest';
import { preloadRouteChunk, routeScreen, type RouteScreen } from './preload-route-chunk';

const SPACE = 'ABCDEF0123456789abcdef01';

describe('preloadRouteChunk', () => {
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
    await preloadRouteChunk(path, chunks);
    expect(
      Object.entries(chunks)
        .filter(([, load]) => load.mock.calls.length)
        .map(([k]) => k),
    ).toEqual([screen]);
  });

  it('ignores a chunk that fails to load', async () => {
    const failing = vi.fn(() =>
      Promise.reject(new Error('Failed to fetch dynamically imported module')),
    );
    const ok = () => Promise.resolve();
    await expect(
      preloadRouteChunk('/overview', {
        chats: ok,
        tasks: ok,
        docs: ok,
        files: ok,
        meets: ok,
        profile: ok,
        home: failing,
      }),
    ).resolves.toBeUndefined();
    expect(failing).toHaveBeenCalledOnce();
  });

  it('reads the current address by default', async () => {
    window.history.replaceState(null, '', `/${SPACE}/files`);
    const files = vi.fn(() => Promise.resolve());
    const ok = () => Promise.resolve();
    await preloadRouteChunk(undefined, {
      chats: ok,
      tasks: ok,
      docs: ok,
      files,
      meets: ok,
      profile: ok,
      home: ok,
    });
    expect(files).toHaveBeenCalledOnce();
  });
});
