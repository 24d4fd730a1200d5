import { Component } from 'react';
import type { ErrorInfo, ReactNode } from 'react';

/**
 * Starts error reporting. Reports go out from production builds only, and this build carries
 * no reporting client yet, so nothing is sent from any build.
 */
export function initializeSentry(): void {}

export interface FallbackProps {
  error: unknown;
  resetError: () => void;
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
