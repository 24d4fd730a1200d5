import { gearPath, starPath } from './geometry';
import { outlineIcon, paths, plainIcon, svgRootProps } from './create-icon';
import { useSvgIds } from './svg-ids';
import type { IconComponent, IconProps } from './types';

export const hvMaximize = outlineIcon(
  'hvMaximize',
  paths('M15 3h6v6', 'M9 21H3v-6', 'M21 3l-7 7', 'M3 21l7-7'),
);

export const hvMic = outlineIcon(
  'hvMic',
  <>
    <rect x="9" y="2" width="6" height="12" rx="3" />
    {paths('M19 10v1a7 7 0 0 1-14 0v-1', 'M12 18v4')}
  </>,
);

export const hvMicOff = outlineIcon(
  'hvMicOff',
  paths(
    'M2 2l20 20',
    'M15 9.5V5a3 3 0 0 0-5.7-1.3',
    'M9 9v2a3 3 0 0 0 5.1 2.1',
    'M19 10v1a7 7 0 0 1-1.1 3.8',
    'M5 10v1a7 7 0 0 0 11.4 5.4',
    'M12 18v4',
  ),
);

export const hvPanelLeft = outlineIcon(
  'hvPanelLeft',
  <>
    <rect x="3" y="3" width="18" height="18" rx="2" />
    {paths('M9 3v18')}
  </>,
);

export const hvPaperclip = outlineIcon(
  'hvPaperclip',
  paths(
    'M20.5 11.5 12.4 19.6a5.5 5.5 0 0 1-7.8-7.8l8.3-8.3a3.7 3.7 0 0 1 5.2 5.2l-8.3 8.3a1.8 1.8 0 0 1-2.6-2.6l7.7-7.7',
  ),
);

export const hvPause = outlineIcon(
  'hvPause',
  <>
    <rect x="6" y="4" width="4" height="16" rx="1" />
    <rect x="14" y="4" width="4" height="16" rx="1" />
  </>,
);

export const hvPen = outlineIcon(
  'hvPen',
  <>
    {paths('M12 19l7-7 3 3-7 7z', 'M18 13l-1.5-7.5L2 2l3.5 14.5L13 18z', 'M2 2l7.6 7.6')}
    <circle cx="11" cy="11" r="2" />
  </>,
);

export const hvPencil = outlineIcon(
  'hvPencil',
  paths('M16.5 3.5a2.8 2.8 0 0 1 4 4L7.5 20.5 2 22l1.5-5.5z', 'M14.5 5.5l4 4'),
);

export const hvPhone = outlineIcon(
  'hvPhone',
  paths(
    'M5 3h3l2 5-2.5 1.5a11 11 0 0 0 6 6L15 13l5 2v3a2 2 0 0 1-2 2A16 16 0 0 1 3 5a2 2 0 0 1 2-2z',
  ),
);

export const hvPictureInPicture2 = outlineIcon(
  'hvPictureInPicture2',
  <>
    {paths('M21 10V6a2 2 0 0 0-2-2H5a2 2 0 0 0-2 2v12a2 2 0 0 0 2 2h5')}
    <rect x="13" y="13" width="9" height="7" rx="1.5" />
  </>,
);

export const hvPlay = outlineIcon('hvPlay', paths('M7 4.5v15l12.5-7.5z'));

export const hvPlus = outlineIcon(
  'hvPlus',
  <g strokeWidth={1.5}>{paths('M6 1.5v9', 'M1.5 6h9')}</g>,
  '0 0 12 12',
);

export const hvPower = outlineIcon('hvPower', paths('M12 2v10', 'M18.4 6.6a9 9 0 1 1-12.8 0'));

export const hvRefresh = outlineIcon(
  'hvRefresh',
  paths(
    'M3 12a9 9 0 0 1 15.5-6.2L21 8',
    'M21 3v5h-5',
    'M21 12a9 9 0 0 1-15.5 6.2L3 16',
    'M8 16H3v5',
  ),
);

export const hvRocket = outlineIcon(
  'hvRocket',
  <>
    {paths(
      'M12 2c3 2 5 5.5 5 9.5V16H7v-4.5C7 7.5 9 4 12 2z',
      'M7 11.5l-3 3v4l3-1.5',
      'M17 11.5l3 3v4l-3-1.5',
      'M10 19c0 1.3.8 2.3 2 3 1.2-.7 2-1.7 2-3',
    )}
    <circle cx="12" cy="9" r="1.5" />
  </>,
);

export const hvScreenShare = outlineIcon(
  'hvScreenShare',
  paths(
    'M13 3H4a2 2 0 0 0-2 2v10a2 2 0 0 0 2 2h16a2 2 0 0 0 2-2v-3',
    'M8 21h8',
    'M12 17v4',
    'M16 8l5-5',
    'M16.5 3H21v4.5',
  ),
);

// Drawn for dark buttons: a white screen with the share arrow cut out of it.
function ScreenShareFill(props: IconProps) {
  const ids = useSvgIds('cut');
  return (
    <svg
      xmlns="http://www.w3.org/2000/svg"
      viewBox="0 0 24 24"
      fill="none"
      aria-hidden={props['aria-label'] ? undefined : true}
      {...svgRootProps(props)}
    >
      <mask id={ids.cut} maskUnits="userSpaceOnUse" x="0" y="0" width="24" height="24">
        <rect width="24" height="24" fill="#fff" />
        <g stroke="#000" strokeWidth={2} strokeLinecap="round" strokeLinejoin="round">
          {paths('M12 14V7', 'M9 10l3-3 3 3')}
        </g>
      </mask>
      <rect x="2" y="3" width="20" height="14" rx="2.5" fill="#fff" mask={`url(#${ids.cut})`} />
      <g stroke="#fff" strokeWidth={2} strokeLinecap="round">
        {paths('M8 21h8', 'M12 17v4')}
      </g>
    </svg>
  );
}

ScreenShareFill.displayName = 'hvScreenShareFill';
export const hvScreenShareFill: IconComponent = ScreenShareFill;

export const hvSearch = outlineIcon(
  'hvSearch',
  <>
    <circle cx="11" cy="11" r="7" />
    {paths('M21 21l-5-5')}
  </>,
);

const planePath = 'M21 3 14 21l-3.5-7.5L3 10z';

function Send(props: IconProps) {
  const filled = props.filled ?? true;
  return (
    <svg
      xmlns="http://www.w3.org/2000/svg"
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      strokeWidth={2}
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden={props['aria-label'] ? undefined : true}
      {...svgRootProps(props)}
    >
      <path d={planePath} fill={filled ? 'currentColor' : 'none'} />
      {!filled && <path d="M21 3 10.5 13.5" />}
      {paths('M3 21l4.5-4.5', 'M3 16l2-2')}
    </svg>
  );
}

Send.displayName = 'hvSend';
export const hvSend: IconComponent = Send;

export const hvSettings = outlineIcon(
  'hvSettings',
  <>
    <path d={gearPath(12, 12, 10, 7.5, 8)} />
    <circle cx="12" cy="12" r="3" />
  </>,
);

export const hvSettings2 = outlineIcon(
  'hvSettings2',
  paths(
    'M4 21v-7',
    'M4 10V3',
    'M12 21v-9',
    'M12 8V3',
    'M20 21v-5',
    'M20 12V3',
    'M2 14h4',
    'M10 8h4',
    'M18 16h4',
  ),
);

export const hvShare = outlineIcon(
  'hvShare',
  <>
    <circle cx="18" cy="5" r="3" />
    <circle cx="6" cy="12" r="3" />
    <circle cx="18" cy="19" r="3" />
    {paths('M8.6 13.5l6.8 4', 'M15.4 6.5l-6.8 4')}
  </>,
);

export const hvShort = outlineIcon(
  'hvShort',
  paths('M3 9h10', 'M3 15h6', 'M19 3v6', 'M16 6l3 3 3-3', 'M19 21v-6', 'M16 18l3-3 3 3'),
);

export const hvSimplify = outlineIcon(
  'hvSimplify',
  paths(
    'M3 6c1.5-2 3-2 4.5 0s3 2 4.5 0 3-2 4.5 0 3 2 4.5 0',
    'M12 9.5v5',
    'M9.5 12.5l2.5 2.5 2.5-2.5',
    'M3 19h18',
  ),
);

export const hvSmartphone = outlineIcon(
  'hvSmartphone',
  <>
    <rect x="6" y="2" width="12" height="20" rx="2.5" />
    {paths('M11 18h2')}
  </>,
);

export const hvSmile = outlineIcon(
  'hvSmile',
  <>
    <circle cx="12" cy="12" r="9" />
    {paths('M8 14.5s1.5 2 4 2 4-2 4-2', 'M9 9.5h.01', 'M15 9.5h.01')}
  </>,
);

export const hvSpell = outlineIcon(
  'hvSpell',
  paths('M3 17 7 6l4 11', 'M4.5 13h5', 'M13 15.5l3 3 6-7'),
);

export const hvSpinner = outlineIcon(
  'hvSpinner',
  <>
    <circle cx="12" cy="12" r="9" opacity={0.25} />
    <path d="M12 3a9 9 0 0 1 9 9" opacity={0.75} />
  </>,
);

// Legacy task-state marks: white outlines on coloured state chips.
export const hvStateIcon7 = plainIcon(
  'hvStateIcon7',
  <g stroke="#fff" strokeWidth={2} strokeLinecap="round" strokeLinejoin="round">
    {paths(
      'M9 18h6',
      'M10 21h4',
      'M12 3a6 6 0 0 0-3.6 10.8c.7.5 1.1 1.3 1.1 2.2h5c0-.9.4-1.7 1.1-2.2A6 6 0 0 0 12 3z',
    )}
  </g>,
);

export const hvStateIcon11 = plainIcon(
  'hvStateIcon11',
  <path d={starPath(12, 12.6, 9.5, 4.2)} stroke="#fff" strokeWidth={2} strokeLinejoin="round" />,
);

export const hvStop = outlineIcon('hvStop', <rect x="5" y="5" width="14" height="14" rx="2" />);

const storyPlay = 'M10 8.5v7l5.5-3.5z';
const storyArcs = [
  ['M12 3a9 9 0 0 1 9 9', '#FCB504'],
  ['M21 12a9 9 0 0 1-9 9', '#0AC9EF'],
  ['M12 21a9 9 0 0 1-9-9', '#05D6A2'],
  ['M3 12a9 9 0 0 1 9-9', '#FD3F67'],
] as const;

// A story ring in the four brand colours around the pale play mark.
export const hvStory = plainIcon(
  'hvStory',
  <g strokeWidth={2} strokeLinecap="round" strokeLinejoin="round">
    {storyArcs.map(([d, color]) => (
      <path key={d} d={d} stroke={color} strokeDasharray="11 3.2" />
    ))}
    <path d={storyPlay} fill="#C9DEE2" stroke="#C9DEE2" />
  </g>,
);

export const hvStoryWhite = plainIcon(
  'hvStoryWhite',
  <g stroke="#C9DEE2" strokeWidth={2} strokeLinecap="round" strokeLinejoin="round">
    <circle cx="12" cy="12" r="9" strokeDasharray="11.1 3" />
    <path d={storyPlay} fill="#C9DEE2" />
  </g>,
);

export const hvSubtask = outlineIcon(
  'hvSubtask',
  <>
    {paths('M5 3v11a4 4 0 0 0 4 4h5', 'M5 8h9')}
    <rect x="14" y="5" width="6" height="6" rx="1.5" />
    <rect x="14" y="15" width="6" height="6" rx="1.5" />
  </>,
);

export const hvSummarize = outlineIcon('hvSummarize', paths('M18 4H6l6.5 8L6 20h12'));

export const hvTag = outlineIcon(
  'hvTag',
  <>
    {paths(
      'M12.6 2.6A2 2 0 0 0 11.2 2H4a2 2 0 0 0-2 2v7.2a2 2 0 0 0 .6 1.4l8.7 8.7a2.4 2.4 0 0 0 3.4 0l6.6-6.6a2.4 2.4 0 0 0 0-3.4z',
    )}
    <circle cx="7.5" cy="7.5" r="1.5" />
  </>,
);

export const hvTask = outlineIcon(
  'hvTask',
  <>
    <rect x="3" y="3" width="18" height="18" rx="5" />
    {paths('M8 12l3 3 5-6')}
  </>,
);

const thumb =
  'M7 10v11 M15 5.9 14 10h5.8a2 2 0 0 1 2 2.3l-1.4 7a2 2 0 0 1-2 1.7H4a2 2 0 0 1-2-2v-7a2 2 0 0 1 2-2h2.8a2 2 0 0 0 1.8-1.1L12 2a3.1 3.1 0 0 1 3 3.9z';

export const hvThumbUp = outlineIcon('hvThumbUp', <path d={thumb} />);

export const hvThumbDown = outlineIcon(
  'hvThumbDown',
  <path d={thumb} transform="matrix(1 0 0 -1 0 24)" />,
);

export const hvTone = outlineIcon(
  'hvTone',
  paths('M2 12h1', 'M6.5 8v8', 'M11 4v16', 'M15.5 7v10', 'M20 10v4'),
);

export const hvTrash = outlineIcon(
  'hvTrash',
  paths(
    'M3 6h18',
    'M8 6V4a2 2 0 0 1 2-2h4a2 2 0 0 1 2 2v2',
    'M19 6l-1 14a2 2 0 0 1-2 2H8a2 2 0 0 1-2-2L5 6',
    'M10 11v6',
    'M14 11v6',
  ),
);

export const hvUpload = outlineIcon(
  'hvUpload',
  paths('M12 15V3', 'M7 8l5-5 5 5', 'M21 15v4a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2v-4'),
);

export const hvUploadStory = plainIcon(
  'hvUploadStory',
  <g stroke="#fff" strokeWidth={2} strokeLinecap="round" strokeLinejoin="round">
    <circle cx="12" cy="12" r="9" strokeDasharray="11.1 3" />
    {paths('M12 16V8', 'M8.5 11.5 12 8l3.5 3.5')}
  </g>,
);

export const hvUser = outlineIcon(
  'hvUser',
  <>
    <circle cx="12" cy="8" r="4" />
    {paths('M4 21v-1a7 7 0 0 1 7-7h2a7 7 0 0 1 7 7v1')}
  </>,
);

export const hvUserPlus = outlineIcon(
  'hvUserPlus',
  <>
    <circle cx="9" cy="8" r="4" />
    {paths('M2 21v-1a6 6 0 0 1 6-6h2a6 6 0 0 1 6 6v1', 'M19 8v6', 'M16 11h6')}
  </>,
);

export const hvUsers = outlineIcon(
  'hvUsers',
  <>
    <circle cx="9" cy="8" r="4" />
    {paths(
      'M2 21v-1a6 6 0 0 1 6-6h2a6 6 0 0 1 6 6v1',
      'M16 3.1a4 4 0 0 1 0 7.8',
      'M22 21v-1a6 6 0 0 0-4-5.6',
    )}
  </>,
);

export const hvVideo = outlineIcon(
  'hvVideo',
  <>
    <rect x="2" y="6" width="14" height="12" rx="2" />
    {paths('M16 10l6-3.5v11L16 14')}
  </>,
);

export const hvVideoOff = outlineIcon(
  'hvVideoOff',
  paths(
    'M2 2l20 20',
    'M10.5 6H14a2 2 0 0 1 2 2v3.5l6-3.5v9',
    'M16 16a2 2 0 0 1-2 2H4a2 2 0 0 1-2-2V8a2 2 0 0 1 2-2h2',
  ),
);

// The team mark keeps its own grey whatever colour the wrapper asks for.
export const hvWorkspace = plainIcon(
  'hvWorkspace',
  <>
    <rect x="2" y="2" width="20" height="20" rx="6" fill="#ADBABD" />
    <g stroke="#fff" strokeWidth={1.6} strokeLinecap="round" strokeLinejoin="round">
      {paths('M7.5 17V9l4.5-2.5L16.5 9v8', 'M6 17h12', 'M10.5 17v-3h3v3')}
    </g>
  </>,
);

export const hvWorld = outlineIcon(
  'hvWorld',
  <>
    <circle cx="12" cy="12" r="9" />
    {paths('M3 12h18', 'M12 3a14 14 0 0 1 0 18 14 14 0 0 1 0-18')}
  </>,
);
