import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import type { HtmlTagDescriptor, Plugin } from 'vite';
import { OWN_FONT_BASE, OWN_FONT_STYLESHEET } from '../src/utils/startup/web-fonts.ts';
import type { WebFonts } from '../src/utils/startup/web-fonts.ts';

const FONT_PACKAGE = '@fontsource-variable/inter';

interface FontFile {
  readonly name: string;
  readonly bytes: Buffer;
}

export interface OwnFonts {
  /** The style sheet, relative to `OWN_FONT_BASE`, and its contents. */
  readonly styleSheet: string;
  /** Every font file the style sheet names, by its name under `OWN_FONT_BASE`. */
  readonly files: readonly FontFile[];
  readonly license: Buffer;
}

/**
 * The variable Inter of the npm package, under the family name "Inter" that the style
 * sheets use, as the public web-font service declares it too.
 */
export function readOwnFonts(): OwnFonts {
  const require = createRequire(import.meta.url);
  const packageDir = dirname(require.resolve(`${FONT_PACKAGE}/package.json`));
  const source = readFileSync(join(packageDir, 'index.css'), 'utf8');
  const names = [...source.matchAll(/url\(\.\/(files\/[\w.-]+\.woff2)\)/g)].map((m) => m[1]!);
  if (names.length === 0) throw new Error(`${FONT_PACKAGE}: its style sheet names no font file`);
  const family = /font-family:\s*(['"])Inter Variable\1/g;
  if (!family.test(source)) throw new Error(`${FONT_PACKAGE}: its style sheet declares no Inter`);
  return {
    styleSheet: source.replace(family, "font-family: 'Inter'"),
    files: [...new Set(names)].map((name) => ({
      name,
      bytes: readFileSync(join(packageDir, name)),
    })),
    license: readFileSync(join(packageDir, 'LICENSE')),
  };
}

function headTags(fonts: WebFonts): HtmlTagDescriptor[] {
  return [
    ...fonts.preconnect.map(({ href, crossOrigin }): HtmlTagDescriptor => ({
      tag: 'link',
      attrs: { rel: 'preconnect', href, ...(crossOrigin ? { crossorigin: true } : {}) },
      injectTo: 'head',
    })),
    { tag: 'link', attrs: { rel: 'stylesheet', href: fonts.styleSheet }, injectTo: 'head' },
  ];
}

/**
 * Links the entry page to the typeface and, when the fonts are our own, serves them in
 * development and writes them into the build under `OWN_FONT_BASE`.
 */
export function webFontsPlugin(fonts: WebFonts): Plugin {
  const own = fonts.styleSheet === OWN_FONT_STYLESHEET;
  let cached: OwnFonts | undefined;
  const ownFonts = () => (cached ??= readOwnFonts());
  return {
    name: 'halvenrod-web-fonts',
    transformIndexHtml: {
      handler: (html, context) =>
        // Only the application's entry page shows text in Inter from the start.
        context.path === '/index.html' ? { html, tags: headTags(fonts) } : html,
    },
    configureServer(server) {
      if (!own) return;
      server.middlewares.use(OWN_FONT_BASE, (request, response, next) => {
        const path = (request.url ?? '').split('?')[0]!.replace(/^\//, '');
        const { styleSheet, files } = ownFonts();
        if (path === 'inter.css') {
          response.setHeader('content-type', 'text/css; charset=utf-8');
          response.end(styleSheet);
          return;
        }
        const file = files.find(({ name }) => name === path);
        if (!file) return next();
        response.setHeader('content-type', 'font/woff2');
        response.end(file.bytes);
      });
    },
    generateBundle() {
      if (!own) return;
      const { styleSheet, files, license } = ownFonts();
      const base = OWN_FONT_BASE.replace(/^\//, '');
      this.emitFile({ type: 'asset', fileName: `${base}inter.css`, source: styleSheet });
      this.emitFile({ type: 'asset', fileName: `${base}LICENSE.txt`, source: license });
      for (const { name, bytes } of files) {
        this.emitFile({ type: 'asset', fileName: `${base}${name}`, source: bytes });
      }
    },
  };
}
