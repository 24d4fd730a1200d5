import type { ReactElement } from 'react';
import { colourHex, decodeIcon } from './state-icons';

const STROKE = 1.5;

/** Rounds to hundredths, so the drawing's numbers stay short and exact in tests. */
const n = (value: number) => Math.round(value * 100) / 100;

/**
 * A state's icon as a square vector image of `size` px: the decoded shape drawn in its
 * colour on a circle of radius size / 2 - 1.5 around the centre, strokes 1.5 wide.
 */
export function stateIcon(icon: number | null | undefined, size = 16): ReactElement {
  const { shape, colour } = decodeIcon(icon);
  const hex = colourHex(colour);
  const c = size / 2;
  const r = size / 2 - STROKE;
  const ring = (
    <circle cx={n(c)} cy={n(c)} r={n(r)} fill="none" stroke={hex} strokeWidth={STROKE} />
  );
  // The disc carries a stroke too, so that every shape has the ring's outer edge.
  const disc = <circle cx={n(c)} cy={n(c)} r={n(r)} fill={hex} stroke={hex} strokeWidth={STROKE} />;
  let drawing: ReactElement;
  switch (shape) {
    case 'half':
      drawing = (
        <>
          {ring}
          <path
            d={`M ${n(c)} ${n(c - r)} A ${n(r)} ${n(r)} 0 0 1 ${n(c)} ${n(c + r)} Z`}
            fill={hex}
          />
        </>
      );
      break;
    case 'filled':
      drawing = disc;
      break;
    case 'check':
      drawing = (
        <>
          {disc}
          <polyline
            points={[
              [c - 0.35 * r, c],
              [c - 0.05 * r, c + 0.3 * r],
              [c + 0.4 * r, c - 0.25 * r],
            ]
              .map(([x, y]) => `${n(x!)},${n(y!)}`)
              .join(' ')}
            fill="none"
            stroke="#ffffff"
            strokeWidth={STROKE}
            strokeLinecap="round"
            strokeLinejoin="round"
          />
        </>
      );
      break;
    case 'cancel': {
      const d = 0.35 * r;
      drawing = (
        <>
          {ring}
          <path
            d={`M ${n(c - d)} ${n(c - d)} L ${n(c + d)} ${n(c + d)} M ${n(c + d)} ${n(c - d)} L ${n(c - d)} ${n(c + d)}`}
            fill="none"
            stroke={hex}
            strokeWidth={STROKE}
            strokeLinecap="round"
          />
        </>
      );
      break;
    }
    default:
      drawing = ring;
  }
  return (
    <svg
      width={size}
      height={size}
      viewBox={`0 0 ${size} ${size}`}
      fill="none"
      aria-hidden
      focusable="false"
      data-shape={shape}
      data-colour={colour}
      style={{ flexShrink: 0 }}
    >
      {drawing}
    </svg>
  );
}
