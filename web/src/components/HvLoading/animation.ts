/** A CSS cubic-bezier timing function: progress in, eased progress out. */
export function cubicBezier(x1: number, y1: number, x2: number, y2: number): (t: number) => number {
  const coord = (t: number, a: number, b: number) =>
    3 * a * t * (1 - t) * (1 - t) + 3 * b * t * t * (1 - t) + t * t * t;
  return (x) => {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    // Bisection on the curve's x, which rises monotonically for these control points.
    let lo = 0;
    let hi = 1;
    for (let i = 0; i < 30; i++) {
      const mid = (lo + hi) / 2;
      if (coord(mid, x1, x2) < x) lo = mid;
      else hi = mid;
    }
    return coord((lo + hi) / 2, y1, y2);
  };
}

export const morphEasing = cubicBezier(0.65, 0, 0.35, 1);

const LETTERS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';
export const SCRAMBLE_FRAMES = 9;
export const SCRAMBLE_FRAME_MS = 32;

/**
 * The label at one frame (1 to 9) of the scramble into `target`: position k is final once the
 * progress reaches k / length × 0.5 + 0.45, spaces always; the rest show random letters.
 */
export function scrambleFrame(target: string, frame: number, random: () => number): string {
  const progress = frame / SCRAMBLE_FRAMES;
  const length = target.length;
  let out = '';
  for (let k = 0; k < length; k++) {
    const char = target[k]!;
    if (char === ' ' || progress >= (k / length) * 0.5 + 0.45) out += char;
    else out += LETTERS[Math.min(LETTERS.length - 1, Math.floor(random() * LETTERS.length))];
  }
  return out;
}

function channels(hex: string): [number, number, number] {
  const value = hex.replace('#', '');
  return [0, 2, 4].map((i) => parseInt(value.slice(i, i + 2), 16)) as [number, number, number];
}

/** A colour between two "#rrggbb" colours, straight through RGB, each channel rounded. */
export function lerpColor(from: string, to: string, t: number): string {
  const a = channels(from);
  const b = channels(to);
  const [r, g, bl] = a.map((c, i) => Math.round(c + (b[i]! - c) * t));
  return `rgb(${r}, ${g}, ${bl})`;
}
