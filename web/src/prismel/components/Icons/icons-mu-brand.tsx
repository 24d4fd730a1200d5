import { plainIcon, svgRootProps } from './create-icon';
import { BRAND_PETALS, LEAF, SPARK_ARM } from './shapes';
import { useSvgIds } from './svg-ids';
import type { IconComponent, IconProps } from './types';

const LEAF_ANGLES = [-45, 45, 135, 225];

function leaves(colors: readonly string[]) {
  return LEAF_ANGLES.map((angle, i) => (
    <path key={angle} d={LEAF} transform={`rotate(${angle} 12 12)`} fill={colors[i]} />
  ));
}

export const hvMuLogo = plainIcon('hvMuLogo', <>{leaves(BRAND_PETALS)}</>);

export const hvMuLogoGrey = plainIcon(
  'hvMuLogoGrey',
  <>{leaves(['#8A9DA1', '#82A4AB', '#657F84', '#587B82'])}</>,
);

function LogoPersonal(props: IconProps) {
  const ids = useSvgIds('yellow', 'red');
  const colors = [`url(#${ids.yellow})`, '#1DD3F7', '#11E0AC', `url(#${ids.red})`];
  return (
    <svg
      xmlns="http://www.w3.org/2000/svg"
      viewBox="0 0 24 24"
      fill="none"
      aria-hidden={props['aria-label'] ? undefined : true}
      {...svgRootProps(props)}
    >
      <defs>
        <linearGradient id={ids.yellow} x1="0" y1="0" x2="0" y2="1">
          <stop offset="0" stopColor="#FFC022" />
          <stop offset="1" stopColor="#FCB504" />
        </linearGradient>
        <linearGradient id={ids.red} x1="0" y1="0" x2="0" y2="1">
          <stop offset="0" stopColor="#FF597C" />
          <stop offset="1" stopColor="#FD3F67" />
        </linearGradient>
      </defs>
      {leaves(colors)}
      <circle cx="12" cy="12" r="2.2" fill="#fff" />
    </svg>
  );
}

LogoPersonal.displayName = 'hvMuLogoPersonal';
export const hvMuLogoPersonal: IconComponent = LogoPersonal;

export const hvMuLogoBrain = plainIcon(
  'hvMuLogoBrain',
  <>
    {[0, 90, 180, 270].map((angle, i) => (
      <path key={angle} d={SPARK_ARM} transform={`rotate(${angle} 12 12)`} fill={BRAND_PETALS[i]} />
    ))}
    {[45, 135, 225, 315].map((angle, i) => (
      <circle
        key={angle}
        cx={12 + 6.4 * Math.cos((angle * Math.PI) / 180)}
        cy={12 + 6.4 * Math.sin((angle * Math.PI) / 180)}
        r="1.3"
        fill={BRAND_PETALS[(i + 1) % 4]}
      />
    ))}
  </>,
);

export const hvMuPlus = plainIcon(
  'hvMuPlus',
  <>
    {[0, 90, 180, 270].map((angle, i) => (
      <rect
        key={angle}
        x="10.5"
        y="2.5"
        width="3"
        height="9.5"
        rx="1.5"
        transform={`rotate(${angle} 12 12)`}
        fill={BRAND_PETALS[i]}
      />
    ))}
  </>,
);

export const hvMuTask = plainIcon(
  'hvMuTask',
  <>
    <rect x="3" y="3" width="18" height="18" rx="5" fill="#FF7130" />
    <path
      d="M8 12.3l2.8 2.8L16 9.5"
      stroke="#FFD365"
      strokeWidth={2.2}
      strokeLinecap="round"
      strokeLinejoin="round"
    />
  </>,
);

export const hvMuLaptop = plainIcon(
  'hvMuLaptop',
  <>
    <rect x="4" y="4.5" width="16" height="11.5" rx="1.5" fill="#1F2A2E" />
    <rect x="5.3" y="5.8" width="13.4" height="8.9" rx="0.6" fill="#0fc8ef" />
    <path d="M5.3 14.7 14 5.8h4.7v1.2l-7.7 7.7z" fill="#fff" fillOpacity={0.22} />
    <path d="M1.5 17h21l-1.3 2.3a1.5 1.5 0 0 1-1.3.7H4.1a1.5 1.5 0 0 1-1.3-.7z" fill="#ABB9BC" />
    <rect x="10" y="17" width="4" height="0.9" rx="0.45" fill="#839499" />
  </>,
);

// A hand-drawn apple: round body, a bite on the right, a leaf above.
export const hvMuApple = plainIcon(
  'hvMuApple',
  <g fill="#000">
    <path d="M12 8.2c-1.3-.9-2.4-1.2-3.6-1.2C5.9 7 4 9.2 4 12.4 4 16.6 7 21 9.2 21c1.1 0 1.7-.6 2.8-.6s1.7.6 2.8.6c1.9 0 4-3 4.9-5.6-1.7-.7-2.7-2.2-2.7-3.9 0-1.5.8-2.8 2-3.6-.9-1.2-2.3-1.9-3.8-1.9-1.2 0-2.1.3-3.2 1.2z" />
    <path d="M12.2 6.5c0-1.9 1.3-3.5 3.1-3.8.2 2-1.2 3.6-3.1 3.8z" />
  </g>,
);

const point = (angle: number, r = 7) => {
  const a = (angle * Math.PI) / 180;
  return `${Math.round((12 + r * Math.cos(a)) * 100) / 100} ${Math.round((12 + r * Math.sin(a)) * 100) / 100}`;
};
const arc = (from: number, to: number) =>
  `M${point(from)}A7 7 0 ${to - from > 180 ? 1 : 0} 1 ${point(to)}`;

// The four-colour G: arcs round an opening on the upper right, with the blue bar.
export const hvMuGoogle = plainIcon(
  'hvMuGoogle',
  <g strokeWidth={3.6}>
    <path d={arc(198, 318)} stroke="#EA4335" />
    <path d={arc(142, 198)} stroke="#FBBC05" />
    <path d={arc(45, 142)} stroke="#34A853" />
    <path d={`${arc(0, 45)}M12 12h8.8`} stroke="#4285F4" />
  </g>,
);

export const hvMuFigma = plainIcon(
  'hvMuFigma',
  <>
    <path d="M9 3h3v6H9a3 3 0 0 1 0-6z" fill="#F24E1E" />
    <path d="M12 3h3a3 3 0 0 1 0 6h-3z" fill="#FF7262" />
    <path d="M9 9h3v6H9a3 3 0 0 1 0-6z" fill="#A259FF" />
    <circle cx="15" cy="12" r="3" fill="#1ABCFE" />
    <path d="M9 15h3v3a3 3 0 1 1-3-3z" fill="#0ACF83" />
  </>,
);

export const hvMuGoogleCalendar = plainIcon(
  'hvMuGoogleCalendar',
  <>
    <rect
      x="3"
      y="3"
      width="18"
      height="18"
      rx="3"
      fill="#fff"
      stroke="#DADCE0"
      strokeWidth={0.8}
    />
    <path d="M3 8V6a3 3 0 0 1 3-3h12a3 3 0 0 1 3 3v2z" fill="#4285F4" />
    <path d="M3 16h4v5H6a3 3 0 0 1-3-3z" fill="#34A853" />
    <path d="M17 21l4-4h-4z" fill="#EA4335" />
    <path d="M21 17v1a3 3 0 0 1-3 3h-1z" fill="#FBBC05" />
    <text
      x="12"
      y="17"
      fill="#4285F4"
      fontSize="7.5"
      fontWeight={800}
      textAnchor="middle"
      fontFamily="Inter, ui-sans-serif, system-ui, sans-serif"
    >
      31
    </text>
  </>,
);
