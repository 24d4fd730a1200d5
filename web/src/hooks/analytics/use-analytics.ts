export interface VirtualPageview {
  virtualPath: string;
  pageTitle: string;
}

export interface AuthEvent {
  eventAction: 'userCreated' | 'userConfirmed';
  eventLabel?: string;
  user?: { id?: string; email?: string };
}

export interface Analytics {
  /** Reports a page view to the tag manager's data layer. */
  sendVirtualPageview: (view: VirtualPageview) => Promise<void>;
  /** Reports a sign-up funnel step. */
  sendAuthEvent: (event: AuthEvent) => Promise<void>;
}

// No data layer is loaded in this build: both reports are dropped.
const analytics: Analytics = {
  sendVirtualPageview: () => Promise.resolve(),
  sendAuthEvent: () => Promise.resolve(),
};

export function useAnalytics(): Analytics {
  return analytics;
}

// The affiliate tracker, when its script has loaded; nothing otherwise.
type Reditus = (command: 'track', event: string, data?: object) => void;

export function trackReditus(event: 'pageview' | 'conversion', data?: object): void {
  const gr = (window as unknown as { gr?: Reditus }).gr;
  if (typeof gr !== 'function') return;
  if (data) gr('track', event, data);
  else gr('track', event);
}
