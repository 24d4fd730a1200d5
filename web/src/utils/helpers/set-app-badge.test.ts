import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { installFakeShell, type FakeShell, type FakeShellOptions } from '../../test/fake-shell';

// jsdom draws nothing: the pictures and the race between repaints are checked in a
// real browser (e2e/desktop-bridge.spec.ts). Here: what is sent, and that nothing
// escapes.
let fake: FakeShell | undefined;

// The last count and the focus listener live in the module: a fresh one per case.
async function freshSetAppBadge(options?: FakeShellOptions) {
  vi.resetModules();
  if (options) fake = installFakeShell(options);
  return (await import('./set-app-badge')).setAppBadge;
}

beforeEach(() => {
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(null);
});
afterEach(() => {
  fake?.uninstall();
  fake = undefined;
  vi.restoreAllMocks();
});

it('does nothing in a browser', async () => {
  const setAppBadge = await freshSetAppBadge();
  const open = vi.spyOn(window, 'open');
  await expect(setAppBadge(5)).resolves.toBeUndefined();
  expect(window.__DESKTOP_SHELL__).toBeUndefined();
  expect(open).not.toHaveBeenCalled();
});

it.each([
  [5, 5],
  [0, null],
  [-3, null],
  [Number.NaN, null],
])('setAppBadge(%d) sets the badge count to %j', async (count, badge) => {
  const setAppBadge = await freshSetAppBadge({});
  await setAppBadge(count);
  expect(fake!.record().badgeCount).toBe(badge);
  expect(fake!.record().calls[0]).toEqual({
    command: 'plugin:window|set_badge_count',
    args: { count: badge },
  });
});

it('clears the overlay at zero and gives back every handle it took', async () => {
  const setAppBadge = await freshSetAppBadge({});
  await setAppBadge(0);
  const record = fake!.record();
  expect(record.calls).toContainEqual({
    command: 'plugin:window|set_overlay_icon',
    args: { icon: null },
  });
  // The tray step took the tray and the default icon before the drawing failed.
  expect(record.calls.map((c) => c.command)).toContain('plugin:app|default_window_icon');
  expect(record.openHandles).toBe(0);
});

it('never fails, whatever the shell answers', async () => {
  const refusals = Object.fromEntries(
    [
      'plugin:window|set_badge_count',
      'plugin:window|set_overlay_icon',
      'plugin:tray|get_by_id',
      'plugin:event|listen',
    ].map((command) => [command, 'not permitted']),
  );
  const setAppBadge = await freshSetAppBadge({ fail: refusals });
  await expect(setAppBadge(3)).resolves.toBeUndefined();
});

it('repaints with the last count whenever the window regains the focus, listening once', async () => {
  const setAppBadge = await freshSetAppBadge({});
  await setAppBadge(4);
  await setAppBadge(2);
  expect(fake!.record().listeners).toEqual([{ event: 'shell://focus', target: '' }]);
  const before = fake!.record().calls.length;
  fake!.emit('shell://focus');
  await vi.waitFor(() =>
    expect(fake!.record().calls.slice(before)).toContainEqual({
      command: 'plugin:window|set_badge_count',
      args: { count: 2 },
    }),
  );
  // The focus of another window is not ours.
  await new Promise((resolve) => setTimeout(resolve, 20));
  const after = fake!.record().calls.length;
  fake!.emit('shell://focus', 'meeting-1');
  await new Promise((resolve) => setTimeout(resolve, 20));
  expect(fake!.record().calls.length).toBe(after);
});
