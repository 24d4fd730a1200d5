import type { JSX } from 'react';

/** The right slide panel; nothing is drawn here yet. */
export function SlideBar(): JSX.Element {
  return <></>;
}
