export const INTERNAL_LINK_TYPES = ['task', 'doc', 'file', 'meeting', 'event', 'space'] as const;

export type InternalLinkType = (typeof INTERNAL_LINK_TYPES)[number];

/** A link to one of the workspace's own objects. */
export interface InternalLink {
  type: InternalLinkType;
  id: string;
}

const SPACE_ID = /^[0-9a-f]{24}$/i;
const SHARED_MEDIA = /\/share\/media\/([^/]+)/;
const MEETING_ROOM = /\/meetingroom\/([^/]+)/;

function parse(href: string, origin: string): URL | undefined {
  try {
    return new URL(href, origin);
  } catch {
    return undefined;
  }
}

/** The object an address points at, by the first rule that matches; relative to `origin`. */
export function parseInternalLink(
  href: string,
  origin: string = window.location.origin,
): InternalLink | undefined {
  const url = parse(href, origin);
  if (!url) return undefined;
  const query = url.searchParams;
  const task = query.get('t');
  if (task) return { type: 'task', id: task };
  const file = query.get('f');
  if (file) return { type: 'file', id: file };
  const event = query.get('e');
  if (event) return { type: 'event', id: event };
  const segments = url.pathname.split('/').filter(Boolean);
  const d = segments.indexOf('d');
  if (d >= 0 && segments[d + 1]) return { type: 'doc', id: segments[d + 1]! };
  const media = SHARED_MEDIA.exec(url.pathname);
  if (media) return { type: 'file', id: media[1]! };
  const room = MEETING_ROOM.exec(url.pathname);
  if (room) return { type: 'meeting', id: room[1]! };
  if (segments[0] && SPACE_ID.test(segments[0])) return { type: 'space', id: segments[0] };
  return undefined;
}

/** Where the page runs and which domain is the service's own. */
export interface LinkContext {
  /** The page's origin, e.g. "https://acme.halvenrod.com" or "hvapp://localhost". */
  origin: string;
  /** The service's domain; its sub-domains count as its own. */
  serviceDomain: string;
}

export type LinkTarget =
  /** Not a link at all: a script, data or other address that must never be followed. */
  | { kind: 'plain' }
  /** Inside the application: `to` is the path, query and fragment to navigate to. */
  | { kind: 'internal'; to: string; link?: InternalLink }
  /** Another site, opened in a new tab; `host` is its host name. */
  | { kind: 'external'; url: string; host: string }
  /** A mail address, handed to the mail program as it is. */
  | { kind: 'mail'; url: string };

const FOLLOWED_SCHEMES = new Set(['http:', 'https:', 'mailto:']);
const SCHEME = /^([a-z][a-z0-9+.-]*):/i;
// Blanks and control characters, which some readers drop from inside a scheme.
// eslint-disable-next-line no-control-regex -- control characters are what it looks for
const BLANKS = /[\u0000-\u0020\u007f-\u00a0\u1680\u2000-\u200f\u2028-\u202f\u205f\u3000\ufeff]+/g;

// A scheme that appears once the blanks are gone ("java script:") counts as written.
function hiddenScheme(href: string): string | undefined {
  return SCHEME.exec(href.replace(BLANKS, ''))?.[1]?.toLowerCase();
}

function pageUrl(origin: string): URL | undefined {
  return parse(origin, 'http://invalid.invalid');
}

function sameOrigin(url: URL, page: URL | undefined): boolean {
  // Compared by scheme and host, as the embedded build's own scheme has an opaque origin.
  return page !== undefined && url.protocol === page.protocol && url.host === page.host;
}

/** Whether `host` is the service's domain or one of its sub-domains, by parsed host names. */
export function isServiceHost(host: string, serviceDomain: string): boolean {
  const domain = serviceDomain
    .trim()
    .toLowerCase()
    .replace(/^\.+|\.+$/g, '');
  const name = host.toLowerCase().replace(/\.+$/, '');
  return domain !== '' && (name === domain || name.endsWith(`.${domain}`));
}

/**
 * What a link in rendered text leads to. The address is parsed the way the browser would
 * follow it, so blanks, entities and letter case cannot smuggle a script past the check:
 * only http, https, mailto and the application's own pages are followed.
 */
export function classifyLink(href: string | undefined | null, context: LinkContext): LinkTarget {
  if (!href) return { kind: 'plain' };
  const page = pageUrl(context.origin);
  const url = parse(href, context.origin);
  if (!url) return { kind: 'plain' };
  const own = sameOrigin(url, page);
  if (!own && !FOLLOWED_SCHEMES.has(url.protocol)) return { kind: 'plain' };
  const scheme = hiddenScheme(href);
  if (scheme && !FOLLOWED_SCHEMES.has(`${scheme}:`) && `${scheme}:` !== page?.protocol) {
    return { kind: 'plain' };
  }
  if (url.protocol === 'mailto:') return { kind: 'mail', url: url.href };
  const to = `${url.pathname}${url.search}${url.hash}`;
  // Relative addresses ("/…", "?…") resolve onto the page's origin; "//host/…" does not.
  if (own) {
    return { kind: 'internal', to, link: parseInternalLink(url.href, context.origin) };
  }
  if (isServiceHost(url.hostname, context.serviceDomain)) {
    const link = parseInternalLink(url.href, context.origin);
    if (link) return { kind: 'internal', to, link };
  }
  return { kind: 'external', url: url.href, host: url.hostname };
}

/** A host name as the external card shows it: without a leading "www.". */
export function displayHost(host: string): string {
  return host.replace(/^www\./i, '');
}
