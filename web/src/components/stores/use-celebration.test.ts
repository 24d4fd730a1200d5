import { afterEach, beforeEach, expect, it, vi } from 'vitest';

const chime = vi.fn();
vi.mock('../../utils/helpers/sounds', () => ({ chime }));

// The remembered pointer lives in the module: each case starts without one.
async function freshCelebration() {
  vi.resetModules();
  return (await import('./use-celebration')).useCelebration;
}

beforeEach(() => {
  chime.mockClear();
  vi.useFakeTimers({ now: new Date('2026-12-21T12:00:00Z') });
});
afterEach(() => vi.useRealTimers());

it('bursts from the centre of the window when no pointer was seen, and plays the sound', async () => {
  const useCelebration = await freshCelebration();
  useCelebration.getState().celebrate();
  expect(useCelebration.getState().burst).toEqual({
    id: Date.parse('2026-12-21T12:00:00Z'),
    x: window.innerWidth / 2,
    y: window.innerHeight / 2,
  });
  expect(chime).toHaveBeenCalledTimes(1);
});

it('bursts where the pointer was last pressed or released, and dismisses', async () => {
  const useCelebration = await freshCelebration();
  const renders = vi.fn();
  const unsubscribe = useCelebration.subscribe(renders);
  useCelebration.getState().rememberPointer({ clientX: 10, clientY: 20 });
  useCelebration.getState().rememberPointer({ clientX: 140, clientY: 75 });
  expect(renders).not.toHaveBeenCalled();
  useCelebration.getState().celebrate();
  expect(useCelebration.getState().burst).toMatchObject({ x: 140, y: 75 });
  useCelebration.getState().dismiss();
  expect(useCelebration.getState().burst).toBeUndefined();
  unsubscribe();
});
