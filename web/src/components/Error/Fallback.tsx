import type { FallbackProps } from '../../utils/telemetry/sentry';
import { errorMessage, isChunkLoadError } from '../../utils/startup/chunk-recovery';
import { Error as ErrorPanel } from './Error';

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
