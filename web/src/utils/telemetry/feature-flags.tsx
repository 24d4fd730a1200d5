import type { ReactNode } from 'react';

/** The feature-flag and product-analytics client; this build carries none yet. */
export type FeatureFlagClient = null;

export interface FeatureFlagClientState {
  client: FeatureFlagClient;
  isLoading: boolean;
}

/**
 * The client and whether it is still starting. Without a vendor client (and in development,
 * where its network is off) there is nothing to wait for.
 */
export function useFeatureFlagClient(): FeatureFlagClientState {
  return { client: null, isLoading: false };
}

export function FeatureFlagProvider({
  children,
}: {
  client: FeatureFlagClient;
  loadingComponent?: ReactNode;
  children?: ReactNode;
}) {
  return <>{children}</>;
}
