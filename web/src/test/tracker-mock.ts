/**
 * A stand-in for the analytics tracker module (`utils/analytics/use-tracker`) for `vi.mock`:
 * each `track` call's arguments are pushed onto `tracked`; the user and team updates do
 * nothing.
 */
export function recordingTracker(tracked: unknown[][]) {
  const tracker = {
    track: (...args: unknown[]) => {
      tracked.push(args);
    },
    updateUser: () => undefined,
    updateTeam: () => undefined,
  };
  return { tracker, useTracker: () => tracker };
}
