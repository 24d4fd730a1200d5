export interface VirtualPageview {
  virtualPath: string;
  pageTitle: string;
}

export interface AuthEvent {
  eventAction: string;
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
