/** The colours of state icons, in code order (the code's last digit). */
export const STATE_COLOURS = [
  { name: 'grey', hex: '#9aafb4', label: 'Grey' },
  { name: 'blue', hex: '#47a1ed', label: 'Blue' },
  { name: 'green', hex: '#05d677', label: 'Green' },
  { name: 'yellow', hex: '#fcb504', label: 'Yellow' },
  { name: 'red', hex: '#ff3d67', label: 'Red' },
] as const;

export type StateColour = (typeof STATE_COLOURS)[number]['name'];

/** The shapes of state icons, in code order (the code's tens digit), with their own colour. */
export const STATE_SHAPES = [
  { name: 'empty', label: 'Empty', colour: 'grey' },
  { name: 'half', label: 'In progress', colour: 'yellow' },
  { name: 'filled', label: 'Filled', colour: 'green' },
  { name: 'check', label: 'Done', colour: 'green' },
  { name: 'cancel', label: 'Canceled', colour: 'grey' },
] as const satisfies readonly { name: string; label: string; colour: StateColour }[];

export type StateShape = (typeof STATE_SHAPES)[number]['name'];

export interface DecodedIcon {
  shape: StateShape;
  colour: StateColour;
}

/** Icon numbers from before the shape-and-colour code, kept with their look. */
export const LEGACY_ICONS: Readonly<Record<number, DecodedIcon>> = {
  1: { shape: 'empty', colour: 'grey' },
  2: { shape: 'half', colour: 'blue' },
  3: { shape: 'half', colour: 'yellow' },
  4: { shape: 'check', colour: 'green' },
  5: { shape: 'check', colour: 'blue' },
  6: { shape: 'empty', colour: 'grey' },
  7: { shape: 'filled', colour: 'green' },
  8: { shape: 'filled', colour: 'blue' },
  9: { shape: 'cancel', colour: 'grey' },
  10: { shape: 'filled', colour: 'red' },
  11: { shape: 'check', colour: 'yellow' },
  12: { shape: 'check', colour: 'blue' },
};

/** What a missing or unreadable icon shows: an empty grey ring. */
export const FALLBACK_ICON = 6;

const FALLBACK: DecodedIcon = LEGACY_ICONS[FALLBACK_ICON]!;

/** The code of a shape in a colour: 100 + shape × 10 + colour. */
export function encodeIcon(shape: StateShape, colour: StateColour): number {
  const s = STATE_SHAPES.findIndex((entry) => entry.name === shape);
  const c = STATE_COLOURS.findIndex((entry) => entry.name === colour);
  return 100 + s * 10 + c;
}

/**
 * The shape and colour an icon number shows. Only whole numbers 100–144 whose two last
 * digits each name an entry are codes (so 150 or 132.5 name no shape), 1–12 are the older
 * numbers, and anything else, missing included, shows the fallback.
 */
export function decodeIcon(icon: number | null | undefined): DecodedIcon {
  if (typeof icon !== 'number' || !Number.isInteger(icon)) return FALLBACK;
  if (icon >= 100 && icon <= 144) {
    const shape = STATE_SHAPES[Math.floor((icon - 100) / 10)];
    const colour = STATE_COLOURS[icon % 10];
    return shape && colour ? { shape: shape.name, colour: colour.name } : FALLBACK;
  }
  return LEGACY_ICONS[icon] ?? FALLBACK;
}

/** Whether the icon shows the check mark of a finished state. */
export function isDoneIcon(icon: number | null | undefined): boolean {
  return decodeIcon(icon).shape === 'check';
}

export function colourHex(colour: StateColour): string {
  return STATE_COLOURS.find((entry) => entry.name === colour)!.hex;
}
