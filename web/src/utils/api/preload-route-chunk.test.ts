import { describe, expect, it, vi } from 'vitest';
import { preloadRouteChunk } from './preload-route-chunk';

type Screen = 'list' | 'detail';
const screenAt = (pathname: string): Screen => (pathname.startsWith('/d/') ? 'detail' : 'list');

describe('preloadRouteChunk', () => {
  it.each<[string, Screen]>([
    ['/d/1', 'detail'],
    ['/', 'list'],
  ])('%s loads only the %s chunk', async (path, screen) => {
    const chunks = { list: vi.fn(() => Promise.resolve()), detail: vi.fn(() => Promise.resolve()) };
    await preloadRouteChunk(chunks, screenAt, path);
    expect(chunks[screen]).toHaveBeenCalledOnce();
    expect(chunks[screen === 'list' ? 'detail' : 'list']).not.toHaveBeenCalled();
  });

  it('ignores a chunk that fails to load', async () => {
    const failing = vi.fn(() =>
      Promise.reject(new Error('Failed to fetch dynamically imported module')),
    );
    const ok = () => Promise.resolve();
    await expect(
      preloadRouteChunk({ list: failing, detail: ok }, screenAt, '/overview'),
    ).resolves.toBeUndefined();
    expect(failing).toHaveBeenCalledOnce();
  });

  it('reads the current address by default', async () => {
    window.history.replaceState(null, '', '/d/7');
    const detail = vi.fn(() => Promise.resolve());
    const ok = () => Promise.resolve();
    await preloadRouteChunk({ list: ok, detail }, screenAt);
    expect(detail).toHaveBeenCalledOnce();
  });
});
