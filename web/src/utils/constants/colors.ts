/** Colours a new space picks from. */
export const SPACE_COLORS = [
  '#FB8C72',
  '#34D7F8',
  '#D867C7',
  '#FBD067',
  '#47A1ED',
  '#4ED297',
  '#D5E1E4',
] as const;

/** Tag backgrounds, each paired by position with its text colour. */
export const TAG_COLORS = [
  { background: '#EEEBFF', text: '#3251DF' },
  { background: '#EBF6FF', text: '#3290DF' },
  { background: '#E6F7E6', text: '#388E3C' },
  { background: '#FFE6E6', text: '#DF3290' },
  { background: '#FFEDE6', text: '#DF325D' },
  { background: '#FFFFE6', text: '#DF9032' },
  { background: '#F2E6FF', text: '#9032DF' },
  { background: '#FFE6F2', text: '#DF3290' },
  { background: '#E6E6E6', text: '#5DDF32' },
  { background: '#E6F2FF', text: '#3290DF' },
  { background: '#E6FFE6', text: '#1B5E20' },
  { background: '#FFF5E6', text: '#DF5D32' },
] as const;

/** Text colour of a tag whose background is none of ours (a dark teal with alpha). */
export const DEFAULT_TAG_TEXT = '#09323Ade';

/** The colours of the legacy state and list icons, numbered from 1. */
export const LEGACY_ICON_COLORS = [
  '#fb8c72',
  '#0ac9ef',
  '#fcb504',
  '#05d677',
  '#d867c7',
  '#d5e1e4',
  '#05d6a2',
  '#47a1ed',
  '#9aafb4',
  '#ff3d67',
  '#ffcc4c',
  '#1b79df',
] as const;

/** The last digit of an encoded state icon picks one of these; other digits are grey. */
export const STATE_ICON_COLORS = ['#9aafb4', '#47a1ed', '#05d677', '#fcb504', '#ff3d67'] as const;

const FALLBACK_ICON_COLOR = LEGACY_ICON_COLORS[5];
const GREY = STATE_ICON_COLORS[0];

function pick<T>(list: readonly T[], random: () => number): T {
  return list[Math.min(list.length - 1, Math.floor(random() * list.length))]!;
}

/** A space colour chosen uniformly. */
export function rcolor(random: () => number = Math.random): string {
  return pick(SPACE_COLORS, random);
}

/** A tag background chosen uniformly. */
export function rcolorTags(random: () => number = Math.random): string {
  return pick(TAG_COLORS, random).background;
}

/** The text colour paired with a tag background. */
export function getTagColor(background: string | null | undefined): string {
  const wanted = background?.toUpperCase();
  return TAG_COLORS.find((entry) => entry.background === wanted)?.text ?? DEFAULT_TAG_TEXT;
}

/**
 * The colour of a state or list icon: numbers 1 to 12 are the legacy icons, 100 and above
 * are encoded state icons whose last digit carries the colour.
 */
export function colorsIcon(icon: number | null | undefined): string {
  if (icon == null || !Number.isFinite(icon)) return FALLBACK_ICON_COLOR;
  if (icon >= 100) return STATE_ICON_COLORS[Math.trunc(icon) % 10] ?? GREY;
  if (Number.isInteger(icon) && icon >= 1 && icon <= LEGACY_ICON_COLORS.length) {
    return LEGACY_ICON_COLORS[icon - 1]!;
  }
  return FALLBACK_ICON_COLOR;
}
