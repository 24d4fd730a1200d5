import { motion } from 'motion/react';
import { useEffect, useSyncExternalStore } from 'react';
import { useCelebration } from '../../stores/use-celebration';

/** How long a burst stays set. */
export const BURST_MS = 560;
const SIZE = 22;
const GREEN = '#30A46C';

const REDUCED_MOTION = '(prefers-reduced-motion: reduce)';

function subscribeReducedMotion(onChange: () => void): () => void {
  const query = window.matchMedia?.(REDUCED_MOTION);
  query?.addEventListener('change', onChange);
  return () => query?.removeEventListener('change', onChange);
}

/** The user's reduced-motion preference, read when it is needed and followed when it changes. */
function usePrefersReducedMotion(): boolean {
  return useSyncExternalStore(
    subscribeReducedMotion,
    () => window.matchMedia?.(REDUCED_MOTION).matches ?? false,
    () => false,
  );
}

/**
 * Draws the celebration of a completed task where the pointer last went down or up, so a card
 * dropped into the done column bursts where it was released. Draws nothing under reduced motion.
 */
export function CompletionBurst() {
  const burst = useCelebration((s) => s.burst);
  const reduced = usePrefersReducedMotion();

  useEffect(() => {
    const remember = (event: PointerEvent) => useCelebration.getState().rememberPointer(event);
    const options = { capture: true, passive: true } as const;
    window.addEventListener('pointerdown', remember, options);
    window.addEventListener('pointerup', remember, options);
    return () => {
      window.removeEventListener('pointerdown', remember, options);
      window.removeEventListener('pointerup', remember, options);
    };
  }, []);

  const burstId = burst?.id;
  useEffect(() => {
    if (burstId === undefined) return;
    const timer = setTimeout(() => {
      // A later burst replaces this one and keeps its own time.
      if (useCelebration.getState().burst?.id === burstId) useCelebration.getState().dismiss();
    }, BURST_MS);
    return () => clearTimeout(timer);
  }, [burstId]);

  if (!burst || reduced) return null;
  const at = { left: burst.x - SIZE / 2, top: burst.y - SIZE / 2, width: SIZE, height: SIZE };
  return (
    <div
      data-testid="completion-burst"
      aria-hidden
      className="pointer-events-none fixed inset-0 z-[6000]"
    >
      <motion.span
        key={`ring-${burst.id}`}
        className="absolute rounded-full border-2"
        style={{ ...at, borderColor: GREEN }}
        initial={{ scale: 0.5, opacity: 0.5 }}
        animate={{ scale: 2.2, opacity: 0 }}
        transition={{ duration: 0.3, ease: 'easeOut' }}
      />
      <motion.span
        key={`disc-${burst.id}`}
        className="absolute flex items-center justify-center rounded-full"
        style={{ ...at, backgroundColor: GREEN }}
        initial={{ scale: 0, opacity: 0 }}
        animate={{ scale: [0, 1.12, 1, 0.94], opacity: [0, 1, 1, 0] }}
        transition={{ duration: 0.46, times: [0, 0.28, 0.66, 1], ease: [0.16, 1, 0.3, 1] }}
      >
        <svg width="12" height="12" viewBox="0 0 12 12" fill="none">
          <path
            d="M2.5 6.2 5 8.5l4.5-5"
            stroke="#fff"
            strokeWidth="1.8"
            strokeLinecap="round"
            strokeLinejoin="round"
          />
        </svg>
      </motion.span>
    </div>
  );
}

export default CompletionBurst;
