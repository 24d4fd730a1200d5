import type { BeamColorVariant, BeamSize } from './beam-model';

export interface BeamEllipse {
  rgb: readonly [number, number, number];
  /** Centre, as a CSS position. */
  at: string;
  /** Ellipse radii in pixels. */
  size: readonly [number, number];
}

type Rgb = readonly [number, number, number];

const LARGE_LAYOUT: readonly { at: string; size: readonly [number, number] }[] = [
  { at: '33% -7.4%', size: [70, 40] },
  { at: '12% -5%', size: [60, 35] },
  { at: '2.1% 68.3%', size: [40, 70] },
  { at: '2.1% 68.3%', size: [20, 35] },
  { at: '74.4% 100%', size: [180, 32] },
  { at: '55% 100%', size: [85, 26] },
  { at: '93.9% 0%', size: [74, 32] },
  { at: '100% 27.1%', size: [26, 42] },
  { at: '100% 27.1%', size: [52, 48] },
];

const SMALL_LAYOUT: readonly { at: string; size: readonly [number, number] }[] = [
  { at: '2% 68%', size: [9, 18] },
  { at: '2% 68%', size: [4, 8] },
  { at: '72% -3%', size: [59, 9] },
  { at: '74% 100%', size: [42, 7] },
  { at: '100% 27%', size: [10, 17] },
  { at: '100% 27%', size: [10, 18] },
  { at: '100% 27%', size: [5, 10] },
  { at: '100% 27%', size: [11, 12] },
];

const LARGE_COLORS: Record<BeamColorVariant, readonly Rgb[]> = {
  colorful: [
    [255, 50, 100],
    [40, 140, 255],
    [50, 200, 80],
    [30, 185, 170],
    [100, 70, 255],
    [40, 140, 255],
    [255, 120, 40],
    [240, 50, 180],
    [180, 40, 240],
  ],
  mono: [
    [190, 190, 190],
    [150, 150, 150],
    [170, 170, 170],
    [140, 140, 140],
    [180, 180, 180],
    [160, 160, 160],
    [130, 130, 130],
    [185, 185, 185],
    [145, 145, 145],
  ],
  ocean: [
    [80, 120, 255],
    [40, 160, 255],
    [60, 200, 230],
    [30, 170, 200],
    [110, 80, 255],
    [50, 130, 255],
    [90, 110, 240],
    [140, 90, 255],
    [120, 60, 230],
  ],
  sunset: [
    [255, 90, 60],
    [255, 140, 50],
    [255, 180, 70],
    [240, 110, 60],
    [255, 70, 90],
    [255, 120, 40],
    [255, 160, 60],
    [240, 60, 110],
    [220, 70, 60],
  ],
};

const SMALL_COLORS: Record<BeamColorVariant, readonly Rgb[]> = {
  colorful: [
    [50, 200, 80],
    [30, 185, 170],
    [255, 120, 40],
    [100, 70, 255],
    [240, 50, 180],
    [180, 40, 240],
    [40, 140, 255],
    [255, 50, 100],
  ],
  mono: [
    [170, 170, 170],
    [140, 140, 140],
    [190, 190, 190],
    [160, 160, 160],
    [130, 130, 130],
    [180, 180, 180],
    [150, 150, 150],
    [185, 185, 185],
  ],
  ocean: [
    [60, 200, 230],
    [30, 170, 200],
    [40, 160, 255],
    [110, 80, 255],
    [140, 90, 255],
    [120, 60, 230],
    [50, 130, 255],
    [80, 120, 255],
  ],
  sunset: [
    [255, 180, 70],
    [240, 110, 60],
    [255, 140, 50],
    [255, 70, 90],
    [240, 60, 110],
    [220, 70, 60],
    [255, 160, 60],
    [255, 90, 60],
  ],
};

// The small beam's glow keeps each ring colour at its own strength, 30 to 50 %.
const SMALL_GLOW_ALPHA = [0.5, 0.4, 0.45, 0.35, 0.5, 0.4, 0.3, 0.45];

function zip(colors: readonly Rgb[], layout: typeof LARGE_LAYOUT): BeamEllipse[] {
  return layout.map((place, i) => ({ rgb: colors[i] ?? [0, 0, 0], ...place }));
}

export function ringPalette(size: BeamSize, variant: BeamColorVariant): BeamEllipse[] {
  return size === 'sm'
    ? zip(SMALL_COLORS[variant], SMALL_LAYOUT)
    : zip(LARGE_COLORS[variant], LARGE_LAYOUT);
}

export interface GlowEllipse extends BeamEllipse {
  alpha: number;
}

/** The glow: the ring's colours, fainter, in slightly smaller ellipses for md and line. */
export function glowPalette(size: BeamSize, variant: BeamColorVariant): GlowEllipse[] {
  const mono = variant === 'mono' ? 0.5 : 1;
  if (size === 'sm') {
    return ringPalette(size, variant).map((e, i) => ({
      ...e,
      alpha: (SMALL_GLOW_ALPHA[i] ?? 0.4) * mono,
    }));
  }
  return ringPalette(size, variant).map((e) => ({
    ...e,
    size: [Math.round(e.size[0] * 0.9), Math.round(e.size[1] * 0.9)] as const,
    alpha: 0.45 * mono,
  }));
}
