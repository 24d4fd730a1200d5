import type { ReactNode } from 'react';
import { useSubscriptions } from '../../../hooks/use-subscriptions';

/**
 * The signed-in frame around every dashboard screen; mounting it starts the realtime hub
 * for the session. Placeholder until the sidebar and top bar land: the children alone.
 */
export function Layout({ children }: { children?: ReactNode }) {
  useSubscriptions();
  return <div className="flex h-screen w-full overflow-hidden bg-primary">{children}</div>;
}

export default Layout;
