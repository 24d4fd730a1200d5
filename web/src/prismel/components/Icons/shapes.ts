// The rear and front shapes shared by the glass and the mono drawings of one kind,
// so that a kind looks the same in both families.

export interface Shape {
  d: string;
  transform?: string;
}

export interface KindShapes {
  rear: Shape;
  front: Shape;
  /** Strokes drawn on the front shape (a check, lines of text). */
  details: string[];
}

const roundedRect = (x: number, y: number, w: number, h: number, r: number) =>
  `M${x + r} ${y}h${w - 2 * r}a${r} ${r} 0 0 1 ${r} ${r}v${h - 2 * r}a${r} ${r} 0 0 1-${r} ${r}h-${w - 2 * r}a${r} ${r} 0 0 1-${r}-${r}v-${h - 2 * r}a${r} ${r} 0 0 1 ${r}-${r}z`;

export const kindShapes = {
  task: {
    rear: { d: roundedRect(9, 2.5, 12.5, 12.5, 3.5), transform: 'rotate(12 15.25 8.75)' },
    front: { d: roundedRect(2.5, 8, 13.5, 13.5, 4) },
    details: ['M6 14.8l2.3 2.3 4.2-4.4'],
  },
  rocket: {
    rear: {
      d: 'M12 1.5c4 2.6 6 7 6 11.5v2.5H6V13c0-4.5 2-8.9 6-11.5z M6 11.5l-3 3.5v4.5l3-1.5z M18 11.5l3 3.5v4.5l-3-1.5z',
    },
    front: { d: roundedRect(4.5, 12.5, 15, 9.5, 4.75) },
    details: ['M12 15.5v3'],
  },
  chat: {
    rear: {
      d: 'M12 2h6a4 4 0 0 1 4 4v4a4 4 0 0 1-4 4h-.5v2.8L14.8 14H12a4 4 0 0 1-4-4V6a4 4 0 0 1 4-4z',
    },
    front: {
      d: 'M6 8h6a4 4 0 0 1 4 4v4a4 4 0 0 1-4 4H9.2l-3.7 2.6V20H6a4 4 0 0 1-4-4v-4a4 4 0 0 1 4-4z',
    },
    details: ['M6 13h6', 'M6 16h3.5'],
  },
  file: {
    rear: { d: roundedRect(9, 1.5, 12, 16, 3), transform: 'rotate(10 15 9.5)' },
    front: {
      d: 'M5.5 6H11l4.5 4.5v9A2.5 2.5 0 0 1 13 22H5.5A2.5 2.5 0 0 1 3 19.5v-11A2.5 2.5 0 0 1 5.5 6z',
    },
    details: ['M11 6.5v4h4'],
  },
  doc: {
    rear: { d: roundedRect(8.5, 1.5, 12.5, 16.5, 3), transform: 'rotate(8 14.75 9.75)' },
    front: { d: roundedRect(3, 6, 13, 16, 3) },
    details: ['M6.5 11h6', 'M6.5 14h6', 'M6.5 17h3.5'],
  },
  meet: {
    rear: {
      d: 'M12 8.5l8.6-4.6a1 1 0 0 1 1.4.9v14.4a1 1 0 0 1-1.4.9L12 15.5z',
    },
    front: { d: roundedRect(2, 5, 15, 14, 4) },
    details: ['M6.5 10h3'],
  },
  calendar: {
    rear: { d: roundedRect(2.5, 2.5, 19, 19, 4.5) },
    front: { d: roundedRect(4.5, 8.5, 15, 11, 2.5) },
    details: ['M8 12.5h.01', 'M12 12.5h.01', 'M16 12.5h.01', 'M8 16h.01', 'M12 16h.01'],
  },
  home: {
    rear: { d: 'M12 2.5l9.5 7.6a1 1 0 0 1-.6 1.8H3.1a1 1 0 0 1-.6-1.8z' },
    front: { d: 'M5 10.5h14V19a2.5 2.5 0 0 1-2.5 2.5h-9A2.5 2.5 0 0 1 5 19z' },
    details: ['M10 21.5v-4.5h4v4.5'],
  },
} satisfies Record<string, KindShapes>;

// The four petals of the product mark and the AI mark, each pointing out from the centre.
export const LEAF = 'M12 12C8.6 9.6 7.8 4.8 12 2c4.2 2.8 3.4 7.6 0 10z';
export const SPARK_ARM = 'M12 12C9.7 8.6 10.3 4.6 12 2c1.7 2.6 2.3 6.6 0 10z';

export const BRAND_PETALS = ['#FCB504', '#0AC9EF', '#05D6A2', '#FD3F67'] as const;
