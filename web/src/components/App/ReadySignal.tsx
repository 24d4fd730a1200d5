import { useEffect, useRef } from 'react';

/** Renders nothing; tells the start-up code once that the content above it has been committed. */
export function ReadySignal({ onReady }: { onReady?: () => void }) {
  const signalled = useRef(false);
  useEffect(() => {
    if (signalled.current) return;
    signalled.current = true;
    onReady?.();
  }, [onReady]);
  return null;
}
