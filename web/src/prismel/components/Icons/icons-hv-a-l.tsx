import { outlineIcon, paths, plainIcon } from './create-icon';

export const hvAgent = outlineIcon(
  'hvAgent',
  <>
    <rect x="4" y="8" width="16" height="12" rx="3" />
    {paths('M12 8V5', 'M9 13v2', 'M15 13v2', 'M2 13v2', 'M22 13v2')}
    <circle cx="12" cy="3.5" r="1.5" />
  </>,
);

export const hvAllSpaces = outlineIcon(
  'hvAllSpaces',
  paths('M12 3 3 8l9 5 9-5z', 'M3 12.5l9 5 9-5', 'M3 16.5l9 5 9-5'),
);

export const hvArrowDown = outlineIcon(
  'hvArrowDown',
  paths('M6 4v16', 'M3 17l3 3 3-3', 'M13 6h3', 'M13 12h5', 'M13 18h8'),
);

export const hvArrowUp = outlineIcon(
  'hvArrowUp',
  paths('M6 20V4', 'M3 7l3-3 3 3', 'M13 6h3', 'M13 12h5', 'M13 18h8'),
);

// Drawn for dark buttons: white whatever colour the wrapper asks for.
export const hvArrowLeftSmall = plainIcon(
  'hvArrowLeftSmall',
  <g stroke="#fff" strokeWidth={2} strokeLinecap="round" strokeLinejoin="round">
    {paths('M16 12H8', 'M12 8l-4 4 4 4')}
  </g>,
);

export const hvArrowRightLeft = outlineIcon(
  'hvArrowRightLeft',
  paths('M16 3l4 4-4 4', 'M20 7H4', 'M8 21l-4-4 4-4', 'M4 17h16'),
);

export const hvArrowUpDown = outlineIcon(
  'hvArrowUpDown',
  paths('M7 4v16', 'M3 8l4-4 4 4', 'M17 20V4', 'M13 16l4 4 4-4'),
);

export const hvArrowUpFromDot = outlineIcon(
  'hvArrowUpFromDot',
  <>
    {paths('M12 15V3', 'M7 8l5-5 5 5')}
    <circle cx="12" cy="20" r="1.5" />
  </>,
);

export const hvBrackets = outlineIcon(
  'hvBrackets',
  paths(
    'M8 4H7a2 2 0 0 0-2 2v4l-2 2 2 2v4a2 2 0 0 0 2 2h1',
    'M16 4h1a2 2 0 0 1 2 2v4l2 2-2 2v4a2 2 0 0 1-2 2h-1',
  ),
);

export const hvBrush = outlineIcon(
  'hvBrush',
  paths(
    'M18.4 3.6a2.1 2.1 0 0 1 3 3L12.5 15.5l-3-3z',
    'M9.5 12.5C7 12.5 5 14 5 16.5c0 1.6-1 2.8-2.5 3.5 4.5.6 10-.6 10-4.5z',
  ),
);

export const hvChartPie = outlineIcon(
  'hvChartPie',
  paths('M20.5 15.5A9 9 0 1 1 8.5 3.7', 'M12 3a9 9 0 0 1 9 9h-9z'),
);

export const hvChat = outlineIcon(
  'hvChat',
  paths('M21 11.5a8.5 8.5 0 0 1-12.4 7.6L3 21l1.9-5.6A8.5 8.5 0 1 1 21 11.5z'),
);

export const hvCheck = outlineIcon('hvCheck', paths('M20 6 9 17l-5-5'));

export const hvChrevronDown = outlineIcon('hvChrevronDown', paths('M6 9l6 6 6-6'));
export const hvChrevronLeft = outlineIcon('hvChrevronLeft', paths('M15 6l-6 6 6 6'));
export const hvChrevronRight = outlineIcon('hvChrevronRight', paths('M9 6l6 6-6 6'));
export const hvChrevronUp = outlineIcon('hvChrevronUp', paths('M6 15l6-6 6 6'));
export const hvChrevronsUpDown = outlineIcon(
  'hvChrevronsUpDown',
  paths('M7 15l5 5 5-5', 'M7 9l5-5 5 5'),
);

export const hvCircleCircle = outlineIcon(
  'hvCircleCircle',
  <>
    <circle cx="6" cy="6" r="5" strokeWidth={1.2} />
    <circle cx="6" cy="6" r="2.2" fill="currentColor" stroke="none" />
  </>,
  '0 0 12 12',
);

export const hvCirclePlus = outlineIcon(
  'hvCirclePlus',
  <>
    <circle cx="12" cy="12" r="9" />
    {paths('M12 8v8', 'M8 12h8')}
  </>,
);

export const hvClipboardPlus = outlineIcon(
  'hvClipboardPlus',
  <>
    <rect x="8" y="2" width="8" height="4" rx="1" />
    {paths(
      'M16 4h2a2 2 0 0 1 2 2v14a2 2 0 0 1-2 2H6a2 2 0 0 1-2-2V6a2 2 0 0 1 2-2h2',
      'M12 11v6',
      'M9 14h6',
    )}
  </>,
);

export const hvClock = outlineIcon(
  'hvClock',
  <>
    <circle cx="12" cy="12" r="9" />
    {paths('M12 7v5l3 2')}
  </>,
);

export const hvClose = outlineIcon('hvClose', paths('M18 6 6 18', 'M6 6l12 12'));

const copyBack = 'M5 15H4a2 2 0 0 1-2-2V4a2 2 0 0 1 2-2h9a2 2 0 0 1 2 2v1';

export const hvCopy = outlineIcon(
  'hvCopy',
  <>
    <rect x="9" y="9" width="13" height="13" rx="2" />
    {paths(copyBack)}
  </>,
);

export const hvCopyPlus = outlineIcon(
  'hvCopyPlus',
  <>
    <rect x="9" y="9" width="13" height="13" rx="2" />
    {paths(copyBack, 'M15.5 12.5v6', 'M12.5 15.5h6')}
  </>,
);

export const hvCopyUrl = outlineIcon(
  'hvCopyUrl',
  <>
    <rect x="9" y="9" width="13" height="13" rx="2" />
    {paths(copyBack, 'M13.5 18l5-5')}
  </>,
);

export const hvCreditCard = outlineIcon(
  'hvCreditCard',
  <>
    <rect x="2" y="5" width="20" height="14" rx="2" />
    {paths('M2 10h20', 'M6 15h4')}
  </>,
);

export const hvDisplay = outlineIcon(
  'hvDisplay',
  <>
    {paths('M3 6h10', 'M17 6h4', 'M3 12h4', 'M11 12h10', 'M3 18h12', 'M19 18h2')}
    <circle cx="15" cy="6" r="2" />
    <circle cx="9" cy="12" r="2" />
    <circle cx="17" cy="18" r="2" />
  </>,
);

export const hvDownload = outlineIcon(
  'hvDownload',
  paths('M12 3v12', 'M7 10l5 5 5-5', 'M21 15v4a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2v-4'),
);

export const hvEllipsis = outlineIcon(
  'hvEllipsis',
  <g fill="currentColor" stroke="none">
    <circle cx="2" cy="2" r="2" />
    <circle cx="9" cy="2" r="2" />
    <circle cx="16" cy="2" r="2" />
  </g>,
  '0 0 18 4',
);

export const hvEmail = outlineIcon(
  'hvEmail',
  <>
    <rect x="2" y="4" width="20" height="16" rx="2" />
    {paths('M22 7l-10 6L2 7')}
  </>,
);

// Kept on its large coordinate box; the stroke is scaled to match the 2-unit strokes.
export const hvExport = outlineIcon(
  'hvExport',
  <g strokeWidth={41}>
    {paths(
      'M206 82H123a41 41 0 0 0-41 41v247a41 41 0 0 0 41 41h247a41 41 0 0 0 41-41v-83',
      'M288 62h144v144',
      'M432 62 247 247',
    )}
  </g>,
  '0 0 493.525 493.525',
);

export const hvEye = outlineIcon(
  'hvEye',
  <>
    {paths('M2 12s3.5-7 10-7 10 7 10 7-3.5 7-10 7S2 12 2 12z')}
    <circle cx="12" cy="12" r="3" />
  </>,
);

export const hvEyeOff = outlineIcon(
  'hvEyeOff',
  paths(
    'M3 3l18 18',
    'M10.6 5.1Q11.3 5 12 5c6.5 0 10 7 10 7a17 17 0 0 1-2.6 3.4',
    'M6.6 6.6C3.9 8.3 2 12 2 12s3.5 7 10 7c2 0 3.8-.6 5.4-1.6',
    'M9.9 9.9a3 3 0 0 0 4.2 4.2',
  ),
);

export const hvFilter = outlineIcon('hvFilter', paths('M3 6h18', 'M7 12h10', 'M10 18h4'));

export const hvFlag = outlineIcon('hvFlag', paths('M5 22V3', 'M5 4h13l-2.5 4.5L18 13H5'));

export const hvFolder = outlineIcon(
  'hvFolder',
  paths('M3 7a2 2 0 0 1 2-2h4l2 2h8a2 2 0 0 1 2 2v9a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2z'),
);

export const hvGripVertical = outlineIcon(
  'hvGripVertical',
  <g fill="currentColor" stroke="none">
    {[6, 12, 18].map((y) => (
      <g key={y}>
        <circle cx="9" cy={y} r="1.5" />
        <circle cx="15" cy={y} r="1.5" />
      </g>
    ))}
  </g>,
);

export const hvHeadset = outlineIcon(
  'hvHeadset',
  paths(
    'M4 15v-3a8 8 0 0 1 16 0v3',
    'M4 14h3v6H6a2 2 0 0 1-2-2z',
    'M20 14h-3v6h1a2 2 0 0 0 2-2z',
    'M18 20c0 1.1-.9 2-2 2h-3',
  ),
);

export const hvHistory = outlineIcon(
  'hvHistory',
  paths('M3 12a9 9 0 1 0 2.7-6.4L3 8.3', 'M3 3.5v4.8h4.8', 'M12 7v5l3.5 2'),
);

export const hvImage = outlineIcon(
  'hvImage',
  <>
    <rect x="3" y="3" width="18" height="18" rx="2" />
    <circle cx="9" cy="9" r="2" />
    {paths('M21 15l-5-5L5 21')}
  </>,
);

export const hvImprove = outlineIcon(
  'hvImprove',
  paths('M3 21 14 10', 'M12.5 8.5l3 3', 'M18 2.5l1 2.5 2.5 1-2.5 1-1 2.5-1-2.5-2.5-1 2.5-1z'),
);

export const hvInsert = outlineIcon('hvInsert', paths('M3 12h11', 'M10 8l4 4-4 4', 'M19 4v16'));

export const hvLayoutGrid = outlineIcon(
  'hvLayoutGrid',
  <>
    <rect x="3" y="3" width="7" height="7" rx="1.5" />
    <rect x="14" y="3" width="7" height="7" rx="1.5" />
    <rect x="3" y="14" width="7" height="7" rx="1.5" />
    <rect x="14" y="14" width="7" height="7" rx="1.5" />
  </>,
);

export const hvLayoutList = outlineIcon(
  'hvLayoutList',
  paths('M3 5h18', 'M3 10h18', 'M3 15h18', 'M3 20h18'),
);

export const hvLink = outlineIcon(
  'hvLink',
  paths(
    'M10 13a5 5 0 0 0 7.5.5l3-3a5 5 0 0 0-7-7l-1.7 1.7',
    'M14 11a5 5 0 0 0-7.5-.5l-3 3a5 5 0 0 0 7 7l1.7-1.7',
  ),
);

export const hvList = outlineIcon(
  'hvList',
  paths('M9 6h12', 'M9 12h12', 'M9 18h12', 'M4 6h.01', 'M4 12h.01', 'M4 18h.01'),
);

export const hvListCheck = outlineIcon(
  'hvListCheck',
  paths(
    'M11 6h10',
    'M11 12h10',
    'M11 18h10',
    'M3 6l1.5 1.5L7.5 4.5',
    'M3 12l1.5 1.5 3-3',
    'M3 18l1.5 1.5 3-3',
  ),
);

export const hvListX = outlineIcon(
  'hvListX',
  paths('M3 6h14', 'M3 12h14', 'M3 18h8', 'M15.5 15.5l5 5', 'M20.5 15.5l-5 5'),
);

export const hvLock = outlineIcon(
  'hvLock',
  <>
    <rect x="4" y="11" width="16" height="10" rx="2" />
    {paths('M8 11V7a4 4 0 0 1 8 0v4')}
  </>,
);

export const hvLong = outlineIcon(
  'hvLong',
  paths('M3 6h10', 'M3 12h10', 'M3 18h10', 'M19 4v16', 'M16 7l3-3 3 3', 'M16 17l3 3 3-3'),
);
