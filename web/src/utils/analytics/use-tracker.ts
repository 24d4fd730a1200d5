// Stand-in for the analytics client's tracker: the same calls, printed in development
// and sent nowhere, until the product-analytics client is wired in.
import { useMemo } from 'react';
import type { EventName } from './event-names';

export type TrackProps = Record<string, string | number | boolean | undefined | null>;

export interface Tracker {
  track: (name: EventName, props?: TrackProps) => void;
  updateUser: (user: object) => void;
  updateTeam: (team: object, teams: object[], user: object) => void;
}

function debug(...args: unknown[]): void {
  if (import.meta.env.DEV && import.meta.env.MODE !== 'test') console.debug('[Analytics]', ...args);
}

export const tracker: Tracker = {
  track: (name, props = {}) => debug(name, { path: window.location.pathname, ...props }),
  updateUser: (user) => debug('identity', user),
  updateTeam: (team) => debug('team', team),
};

export function useTracker(): Tracker {
  return useMemo(() => tracker, []);
}
