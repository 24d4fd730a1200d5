/**
 * Where the page takes its typeface from, fixed when the application is built. Read by the
 * build (vite.config.ts), which writes the links into the entry page and the font rule into
 * the caching worker; the page's own code never needs it.
 */
import { escapeRegExp } from '../helpers/text-helpers';

export interface WebFonts {
  /** Address of the style sheet that declares "Inter", weights 100 to 900. */
  readonly styleSheet: string;
  /** Origins the entry page connects to early; none when the fonts are our own. */
  readonly preconnect: readonly { readonly href: string; readonly crossOrigin: boolean }[];
  /** Requests the caching worker answers from its font cache first. */
  readonly cachePattern: RegExp;
}

export type WebFontEnv = Partial<
  Record<'VITE_WEB_FONT_ORIGIN' | 'VITE_WEB_FONT_FILES_ORIGIN', string | undefined>
>;

/** Where the build puts the typeface taken from its npm package, on the page's own origin. */
export const OWN_FONT_BASE = '/fonts/inter/';
export const OWN_FONT_STYLESHEET = `${OWN_FONT_BASE}inter.css`;

// A public service answers the same request as the one the application always made of it.
const SERVICE_STYLESHEET = 'css2?family=Inter:wght@100..900&display=swap';

function parseOrigin(variable: keyof WebFontEnv, value: string | undefined): string {
  const text = value?.trim();
  if (!text) return '';
  let url: URL;
  try {
    url = new URL(text);
  } catch {
    throw new Error(`${variable} is not an address: ${text}`);
  }
  if (
    (url.protocol !== 'https:' && url.protocol !== 'http:') ||
    url.origin !== text.replace(/\/$/, '')
  ) {
    throw new Error(`${variable} must be an origin (scheme and host only): ${text}`);
  }
  return url.origin;
}

export function readWebFonts(env: WebFontEnv): WebFonts {
  const origin = parseOrigin('VITE_WEB_FONT_ORIGIN', env.VITE_WEB_FONT_ORIGIN);
  const filesOrigin = parseOrigin('VITE_WEB_FONT_FILES_ORIGIN', env.VITE_WEB_FONT_FILES_ORIGIN);
  if (!origin) {
    // Served from the build: the same origin as the page, so no early connection is needed.
    // Cross-origin requests only match a worker route from their start, so this pattern
    // stays on our own origin.
    return Object.freeze({
      styleSheet: OWN_FONT_STYLESHEET,
      preconnect: Object.freeze([]),
      cachePattern: new RegExp(escapeRegExp(OWN_FONT_BASE)),
    });
  }
  const preconnect = [{ href: origin, crossOrigin: false }];
  // Font files fetched by a style sheet are CORS requests and need a connection of their own.
  if (filesOrigin && filesOrigin !== origin)
    preconnect.push({ href: filesOrigin, crossOrigin: true });
  return Object.freeze({
    styleSheet: `${origin}/${SERVICE_STYLESHEET}`,
    preconnect: Object.freeze(preconnect),
    cachePattern: new RegExp(`^${escapeRegExp(origin)}/`, 'i'),
  });
}
