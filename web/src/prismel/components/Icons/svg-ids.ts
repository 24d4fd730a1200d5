import { useId } from 'react';

// React's ids carry characters (colons, guillemets) that break inside url(#…)
// references in some engines, so they are reduced to letters, digits and dashes.
export function safeIdPart(raw: string): string {
  return raw.replace(/[^A-Za-z0-9_-]/g, '');
}

/** Ids for one icon instance's gradients, masks and filters, unique on the page. */
export function useSvgIds<K extends string>(...names: K[]): Record<K, string> {
  const base = `hv${safeIdPart(useId())}`;
  const ids = {} as Record<K, string>;
  for (const name of names) ids[name] = `${base}-${name}`;
  return ids;
}
