import { Component } from 'react';
import type { ErrorInfo, ReactNode } from 'react';
import { Error as ErrorPanel } from '../../components/Error/Error';
import { errorMessage, isChunkLoadError } from '../startup/chunk-recovery';

/**
 * Starts error reporting. Reports go out from production builds only, and this build carries
 * no reporting client yet, so nothing is sent from any build.
 */
export function initializeSentry(): void {}

export interface FallbackProps {
  error: unknown;
  resetError: () => void;
}

function messageOf(error: unknown): string {
  const message = error === null || error === undefined ? '' : errorMessage(error);
  return message && message !== '[object Object]' ? message : 'Unknown error';
}

/** What the error boundary shows instead of the tree that threw. */
export function FallbackComponent({ error, resetError }: FallbackProps) {
  // A chunk that stays missing after the one reload allowed per tab: the user decides when
  // to try again, so a lost network never turns into a reload loop.
  if (isChunkLoadError(error)) return <ErrorPanel onRetry={() => window.location.reload()} />;
  const message = messageOf(error);
  const stale = message.includes('Failed to fetch dynamically imported module');
  return (
    <div role="alert" className="hv-fallback">
      <p>An error occurred: {message}</p>
      {stale ? (
        <button type="button" onClick={() => window.location.reload()}>
          Reload
        </button>
      ) : (
        <button type="button" onClick={resetError}>
          Try again
        </button>
      )}
    </div>
  );
}

interface BoundaryProps {
  fallback: (props: FallbackProps) => ReactNode;
  /** Offers the user-feedback dialog of the reporting client, where one is present. */
  showDialog?: boolean;
  children?: ReactNode;
}

interface BoundaryState {
  error: unknown;
  failed: boolean;
}

/** The outermost provider: a render error shows the fallback instead of a blank window. */
export class SentryErrorBoundary extends Component<BoundaryProps, BoundaryState> {
  state: BoundaryState = { error: null, failed: false };

  static getDerivedStateFromError(error: unknown): BoundaryState {
    return { error, failed: true };
  }

  componentDidCatch(error: unknown, info: ErrorInfo): void {
    console.error('Render error caught by the error boundary:', error, info.componentStack);
  }

  resetError = (): void => this.setState({ error: null, failed: false });

  render(): ReactNode {
    if (this.state.failed) {
      return this.props.fallback({ error: this.state.error, resetError: this.resetError });
    }
    return this.props.children;
  }
}
