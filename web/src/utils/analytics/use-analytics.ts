// Stand-in for the tag-manager and affiliate calls, with their final names; they do
// nothing until those clients are wired in.
import { useMemo } from 'react';

export interface AuthEvent {
  eventAction: 'userCreated' | 'userConfirmed';
  eventLabel?: string;
  user?: { id?: string; email?: string };
}

export interface Analytics {
  sendVirtualPageview: (page: { virtualPath: string; pageTitle: string }) => Promise<void>;
  sendAuthEvent: (event: AuthEvent) => Promise<void>;
}

const analytics: Analytics = {
  sendVirtualPageview: () => Promise.resolve(),
  sendAuthEvent: () => Promise.resolve(),
};

export function useAnalytics(): Analytics {
  return useMemo(() => analytics, []);
}

type Reditus = (command: 'track', event: string, data?: object) => void;

export function trackReditus(event: 'pageview' | 'conversion', data?: object): void {
  const gr = (window as unknown as { gr?: Reditus }).gr;
  if (typeof gr !== 'function') return;
  if (data) gr('track', event, data);
  else gr('track', event);
}
