import { circle, roundedPolygon, roundedRect, rotate } from './geometry';
import type { Polygon } from './geometry';

export type Detail =
  | { kind: 'shape'; outline: Polygon; fill: string }
  | { kind: 'stroke'; d: string; stroke: string; width: number };

export interface IconState {
  label: string;
  color: string;
  accent: Polygon;
  main: Polygon;
  accentFill?: string;
  mainFill?: string;
  details?: Detail[];
  isLogo?: boolean;
}

const white = (alpha: number) => `rgba(255,255,255,${alpha})`;

const logoSquare = roundedRect(3, 3, 18, 18, 5);

/** The loop's states, in order: the logo, then the product's main areas. */
export const ICON_STATES: readonly IconState[] = [
  { label: 'Halvenrod', color: '#FCB504', accent: logoSquare, main: logoSquare, isLogo: true },
  {
    label: 'Tasks',
    color: '#FCB504',
    accent: rotate(roundedRect(7.5, 2, 13, 15, 3), 14),
    main: roundedRect(5, 5.5, 14, 16, 3),
    details: [{ kind: 'stroke', d: 'M8.5 13.8l2.6 2.6 4.6-5.2', stroke: white(0.5), width: 2 }],
  },
  {
    label: 'Docs',
    color: '#0AC9EF',
    accent: roundedPolygon(
      [
        [14, 2],
        [19.5, 7.5],
        [14, 7.5],
      ],
      1,
    ),
    main: roundedPolygon(
      [
        [4.5, 2],
        [14, 2],
        [19.5, 7.5],
        [19.5, 22],
        [4.5, 22],
      ],
      2,
    ),
    details: [
      { kind: 'shape', outline: roundedRect(8, 11, 8, 1.8, 0.9), fill: white(0.4) },
      { kind: 'shape', outline: roundedRect(8, 14.5, 8, 1.8, 0.9), fill: white(0.4) },
      { kind: 'shape', outline: roundedRect(8, 18, 5, 1.8, 0.9), fill: white(0.3) },
    ],
  },
  {
    label: 'Chats',
    color: '#05D6A2',
    accent: roundedPolygon(
      [
        [8, 2.5],
        [21.5, 2.5],
        [21.5, 13],
        [19, 13],
        [19, 16],
        [16, 13],
        [8, 13],
      ],
      2.2,
    ),
    main: roundedPolygon(
      [
        [2.5, 8],
        [16, 8],
        [16, 18.5],
        [9, 18.5],
        [5.5, 21.5],
        [5.5, 18.5],
        [2.5, 18.5],
      ],
      2.2,
    ),
  },
  {
    label: 'Files',
    color: '#FD3F67',
    accent: roundedPolygon(
      [
        [2, 4],
        [9, 4],
        [11, 6.5],
        [20.5, 6.5],
        [20.5, 19],
        [2, 19],
      ],
      2,
    ),
    main: roundedPolygon(
      [
        [5.5, 10],
        [22.5, 10],
        [19.5, 20],
        [2, 20],
      ],
      1.6,
    ),
  },
  {
    label: 'Meets',
    color: '#0AC9EF',
    accent: roundedPolygon(
      [
        [16.5, 10],
        [22, 6.5],
        [22, 17.5],
        [16.5, 14],
      ],
      1.2,
    ),
    main: roundedRect(2, 5.5, 14, 13, 3.2),
    details: [
      { kind: 'shape', outline: circle(9, 12, 3.4), fill: white(0.3) },
      { kind: 'shape', outline: circle(9, 12, 1.6), fill: white(0.5) },
    ],
  },
  {
    label: 'AI',
    color: '#FD3F67',
    accent: circle(7.5, 7.5, 4.5),
    main: circle(16.5, 16.5, 4.5),
    accentFill: '#FCB504',
    mainFill: '#FD3F67',
    details: [
      { kind: 'shape', outline: circle(16.5, 7.5, 4.5), fill: '#05D6A2' },
      { kind: 'shape', outline: circle(7.5, 16.5, 4.5), fill: '#0AC9EF' },
    ],
  },
];

/** The logo's petals, in the 24-unit box, before the overlay's rotation. */
export const LOGO_PETALS: ReadonlyArray<{ d: string; fill: string }> = [
  { d: 'M11 11H5.5A4.5 4.5 0 0 1 1 6.5V6a5 5 0 0 1 5-5h.5A4.5 4.5 0 0 1 11 5.5Z', fill: '#FCB504' },
  {
    d: 'M13 11V5.5A4.5 4.5 0 0 1 17.5 1h.5a5 5 0 0 1 5 5v.5a4.5 4.5 0 0 1-4.5 4.5Z',
    fill: '#0AC9EF',
  },
  {
    d: 'M13 13h5.5a4.5 4.5 0 0 1 4.5 4.5v.5a5 5 0 0 1-5 5h-.5a4.5 4.5 0 0 1-4.5-4.5Z',
    fill: '#05D6A2',
  },
  {
    d: 'M11 13v5.5A4.5 4.5 0 0 1 6.5 23H6a5 5 0 0 1-5-5v-.5A4.5 4.5 0 0 1 5.5 13Z',
    fill: '#FD3F67',
  },
];
