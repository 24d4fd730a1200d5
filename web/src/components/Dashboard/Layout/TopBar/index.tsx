import type { JSX } from 'react';

/** The bar above every dashboard screen; nothing is drawn here yet. */
export function TopBar(): JSX.Element {
  return <></>;
}
