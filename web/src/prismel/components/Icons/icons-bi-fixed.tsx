import { plainIcon } from './create-icon';

// Pale grey-blue illustrations for empty states and pickers; their colours are fixed.

export const hvBiCard = plainIcon(
  'hvBiCard',
  <>
    <rect x="2" y="5" width="20" height="14" rx="3" fill="#ccd4d6" />
    <rect x="2" y="8.5" width="20" height="3" fill="#B4C4C7" />
    <rect x="5" y="14.5" width="7" height="2" rx="1" fill="#e0e5e6" />
    <rect x="14" y="14.5" width="3" height="2" rx="1" fill="#e0e5e6" />
  </>,
);

export const hvBiFolder = plainIcon(
  'hvBiFolder',
  <>
    <path
      d="M2 7a2.5 2.5 0 0 1 2.5-2.5h4.3l2.2 2.2h8.5A2.5 2.5 0 0 1 22 9.2V18a2.5 2.5 0 0 1-2.5 2.5h-15A2.5 2.5 0 0 1 2 18z"
      fill="#B4C4C7"
    />
    <path
      d="M2 11a2.5 2.5 0 0 1 2.5-2.5h15A2.5 2.5 0 0 1 22 11v7a2.5 2.5 0 0 1-2.5 2.5h-15A2.5 2.5 0 0 1 2 18z"
      fill="#D8E0E2"
    />
  </>,
);

export const hvBiUsers = plainIcon(
  'hvBiUsers',
  <>
    <circle cx="16" cy="7.5" r="3.5" fill="#B4C4C7" />
    <path d="M10.5 19a5.5 5.5 0 0 1 11 0v.5a1 1 0 0 1-1 1h-9a1 1 0 0 1-1-1z" fill="#B4C4C7" />
    <circle cx="9" cy="8.5" r="4" fill="#D8E0E2" />
    <path d="M2 20a7 7 0 0 1 14 0v.5a1 1 0 0 1-1 1H3a1 1 0 0 1-1-1z" fill="#ccd4d6" />
  </>,
);
