import { isSpaceId } from './space-id';

export interface RouteInfo {
  spaceId?: string;
  category?: string;
}

/**
 * The space id (the first segment, when it is one) and the category after it: the leading word
 * characters of the second segment.
 */
export function parseRoute(pathname: string): RouteInfo {
  if (!pathname.startsWith('/')) return {};
  const [first = '', second = ''] = pathname.slice(1).split('/');
  if (!isSpaceId(first)) return {};
  const category = /^\w+/.exec(second)?.[0];
  return { spaceId: first, ...(category ? { category } : {}) };
}
