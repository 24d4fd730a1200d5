// The figures the benchmark prints, from the samples of its pages.

export interface Summary {
  median: number;
  p95: number;
  max: number;
}

/** The value at quantile `q` of the samples, interpolated between the two nearest ranks. */
export function quantile(samples: readonly number[], q: number): number {
  if (samples.length === 0) throw new Error('no samples');
  const sorted = [...samples].sort((a, b) => a - b);
  const at = (sorted.length - 1) * q;
  const below = Math.floor(at);
  const above = Math.ceil(at);
  return sorted[below]! + (sorted[above]! - sorted[below]!) * (at - below);
}

export function median(samples: readonly number[]): number {
  return quantile(samples, 0.5);
}

export function summarize(samples: readonly number[]): Summary {
  return { median: median(samples), p95: quantile(samples, 0.95), max: Math.max(...samples) };
}

/**
 * The share of moves painted no more than one frame after the same move on the floor page:
 * each move against the floor's move at the same place on the path.
 */
export function shareWithinFloor(
  moves: readonly { index: number; lagMs: number }[],
  floor: readonly number[],
  frameMs: number,
): number {
  if (moves.length === 0) throw new Error('no moves');
  const within = moves.filter(({ index, lagMs }) => {
    const base = floor[index];
    if (base === undefined) throw new Error(`the floor made no move ${index}`);
    return lagMs <= base + frameMs;
  }).length;
  return within / moves.length;
}
