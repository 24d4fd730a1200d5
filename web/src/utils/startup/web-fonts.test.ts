import { describe, expect, it } from 'vitest';
import type { WebFontEnv } from './web-fonts';
import { OWN_FONT_STYLESHEET, readWebFonts } from './web-fonts';

describe('readWebFonts', () => {
  it('serves the typeface from the page origin when no service is set', () => {
    for (const env of [{}, { VITE_WEB_FONT_ORIGIN: ' ' }] as WebFontEnv[]) {
      const fonts = readWebFonts(env);
      expect(fonts.styleSheet).toBe(OWN_FONT_STYLESHEET);
      expect(fonts.preconnect).toEqual([]);
    }
  });

  it('preconnects to a service that is set, and to its font host with CORS', () => {
    const fonts = readWebFonts({
      VITE_WEB_FONT_ORIGIN: 'https://fonts.example.com/',
      VITE_WEB_FONT_FILES_ORIGIN: 'https://files.example.net',
    });
    expect(fonts.styleSheet).toBe(
      'https://fonts.example.com/css2?family=Inter:wght@100..900&display=swap',
    );
    expect(fonts.preconnect).toEqual([
      { href: 'https://fonts.example.com', crossOrigin: false },
      { href: 'https://files.example.net', crossOrigin: true },
    ]);
    // A font host that is the service itself needs no second connection.
    expect(
      readWebFonts({
        VITE_WEB_FONT_ORIGIN: 'https://fonts.example.com',
        VITE_WEB_FONT_FILES_ORIGIN: 'https://fonts.example.com',
      }).preconnect,
    ).toHaveLength(1);
  });

  const cacheCases: [string, WebFontEnv, string, boolean][] = [
    ['own style sheet', {}, 'https://app.example.com/fonts/inter/inter.css', true],
    ['own font file', {}, 'https://app.example.com/fonts/inter/files/x.woff2', true],
    ['other own files', {}, 'https://app.example.com/assets/index.css', false],
    // Cross-origin requests match a worker route only from the start of the address.
    ['another host', {}, 'https://cdn.example.org/fonts/inter/inter.css', false],
    [
      'the service',
      { VITE_WEB_FONT_ORIGIN: 'https://fonts.example.com' },
      'https://fonts.example.com/css2?family=Inter',
      true,
    ],
    [
      'a host that only begins like the service',
      { VITE_WEB_FONT_ORIGIN: 'https://fonts.example.com' },
      'https://fonts.example.com.evil.test/css2',
      false,
    ],
  ];
  it.each(cacheCases)('worker font rule: %s', (_name, env, url, cached) => {
    const match = readWebFonts(env).cachePattern.exec(url);
    const crossOrigin = new URL(url).host !== 'app.example.com';
    expect(match !== null && (!crossOrigin || match.index === 0)).toBe(cached);
  });

  it.each([
    ['fonts.example.com', 'is not an address'],
    ['ftp://fonts.example.com', 'must be an origin'],
    ['https://fonts.example.com/css2', 'must be an origin'],
  ])('refuses %s with the variable named', (value, message) => {
    expect(() => readWebFonts({ VITE_WEB_FONT_ORIGIN: value })).toThrow(
      new RegExp(`VITE_WEB_FONT_ORIGIN ${message}`),
    );
  });
});
