import type { ReactNode } from 'react';
import { plainIcon } from './create-icon';

const SHEET =
  'M6.5 2H14l6 6v11.5A2.5 2.5 0 0 1 17.5 22h-11A2.5 2.5 0 0 1 4 19.5v-15A2.5 2.5 0 0 1 6.5 2z';
const FOLD = 'M14 2v3.5A2.5 2.5 0 0 0 16.5 8H20z';

// A coloured sheet with a folded corner and a white mark of the kind.
function fileIcon(name: string, color: string, fold: string, mark: ReactNode) {
  return plainIcon(
    name,
    <>
      <path d={SHEET} fill={color} />
      <path d={FOLD} fill={fold} />
      <g fill="#fff" stroke="#fff" strokeLinecap="round" strokeLinejoin="round">
        {mark}
      </g>
    </>,
  );
}

const label = (text: string) => (
  <text
    x="12"
    y="17.4"
    stroke="none"
    fontSize="5.2"
    fontWeight={800}
    textAnchor="middle"
    fontFamily="Inter, ui-sans-serif, system-ui, sans-serif"
  >
    {text}
  </text>
);

export const hvMuFileImage = fileIcon(
  'hvMuFileImage',
  '#12B5CB',
  '#8BDDE7',
  <>
    <circle cx="9.3" cy="12" r="1.4" stroke="none" />
    <path d="M7 18.5l3.2-3.6 2.2 2.1 1.6-1.5 3 3z" strokeWidth={0.6} />
  </>,
);

export const hvMuFilePdf = fileIcon('hvMuFilePdf', '#E5484D', '#F3A7A9', label('PDF'));

export const hvMuFileSlide = fileIcon(
  'hvMuFileSlide',
  '#F2994A',
  '#F9CFA8',
  <>
    <rect x="7.5" y="11.5" width="9" height="6" rx="1" fill="none" strokeWidth={1.4} />
    <path d="M12 17.5v1.8" fill="none" strokeWidth={1.4} />
  </>,
);

export const hvMuFileStandard = fileIcon(
  'hvMuFileStandard',
  '#839499',
  '#C3CCCE',
  <g fill="none" strokeWidth={1.4}>
    <path d="M8 12h8M8 15h8M8 18h5" />
  </g>,
);

export const hvMuFileUnknown = fileIcon(
  'hvMuFileUnknown',
  '#ABB9BC',
  '#D7DFE0',
  <g fill="none" strokeWidth={1.5}>
    <path d="M10.2 12.3a1.9 1.9 0 1 1 2.8 1.7c-.6.3-1 .8-1 1.5v.3" />
    <path d="M12 18.6h.01" strokeWidth={1.9} />
  </g>,
);

export const hvMuFileVideo = fileIcon(
  'hvMuFileVideo',
  '#8E5CF7',
  '#C9B1FB',
  <path d="M10.3 11.8v5.4l4.4-2.7z" strokeWidth={0.8} />,
);

export const hvMuFileWord = fileIcon(
  'hvMuFileWord',
  '#2F6FEB',
  '#A3C0F6',
  <path d="M7.5 12l1.5 6 3-4.6 3 4.6 1.5-6" fill="none" strokeWidth={1.4} />,
);

export const hvMuFileXls = fileIcon(
  'hvMuFileXls',
  '#1E9E5A',
  '#93D2B0',
  <g fill="none" strokeWidth={1.2}>
    <rect x="7.5" y="11.5" width="9" height="7" rx="0.8" />
    <path d="M7.5 15h9M12 11.5v7" />
  </g>,
);

export const hvMuGoogleDoc = fileIcon(
  'hvMuGoogleDoc',
  '#4285F4',
  '#A1C2FA',
  <g fill="none" strokeWidth={1.4}>
    <path d="M8 12h8M8 15h8M8 18h5" />
  </g>,
);

export const hvMuGoogleExcel = fileIcon(
  'hvMuGoogleExcel',
  '#0F9D58',
  '#87CEAC',
  <g fill="none" strokeWidth={1.2}>
    <rect x="7.5" y="11" width="9" height="8" rx="0.8" />
    <path d="M7.5 13.7h9M7.5 16.3h9M11 11v8" />
  </g>,
);

export const hvMuGoogleSlide = fileIcon(
  'hvMuGoogleSlide',
  '#F4B400',
  '#FADA80',
  <rect x="7.5" y="11.5" width="9" height="6.5" rx="1" fill="none" strokeWidth={1.5} />,
);
