export interface RouteInfo {
  spaceId?: string;
  category?: string;
}

/** The space id (the first segment, when it is 24 hexadecimal digits) and the category after it. */
export function parseRoute(pathname: string): RouteInfo {
  const match = /^\/([0-9a-fA-F]{24})(?=\/|$)(?:\/(\w+))?/.exec(pathname);
  if (!match) return {};
  return { spaceId: match[1], ...(match[2] ? { category: match[2] } : {}) };
}
