import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'vite';
import type { Page } from '@playwright/test';

const CONFIG = fileURLToPath(new URL('../auth-page/vite.config.ts', import.meta.url));

/** Builds the sign-in pages' mount (e2e/auth-page) into a directory of this worker's own. */
export async function buildAuthPage(): Promise<string> {
  const outDir = mkdtempSync(join(tmpdir(), 'hv-auth-page-'));
  await build({ configFile: CONFIG, build: { outDir } });
  return outDir;
}

const TYPES: Record<string, string> = {
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.html': 'text/html',
};

// A stand-in drawing for the pages' illustrations, which the repository does not hold.
const ILLUSTRATION =
  '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 140"><circle cx="70" cy="70" r="50" fill="#47a1ed" opacity=".5"/><circle cx="130" cy="70" r="50" fill="#fb8c72" opacity=".5"/></svg>';

/**
 * Serves the mount on the devserver's origin: page loads and its scripts come from the
 * build, everything else (GraphQL, the OAuth start, the test controls) goes to the devserver.
 */
export async function serveAuthPage(page: Page, dir: string, origin: string): Promise<void> {
  await page.route(
    (url) => url.origin === new URL(origin).origin,
    async (route) => {
      const request = route.request();
      const { pathname } = new URL(request.url());
      if (
        request.method() !== 'GET' ||
        pathname.startsWith('/api/') ||
        pathname.startsWith('/__test/')
      ) {
        await route.continue();
        return;
      }
      if (pathname.startsWith('/images/')) {
        await route.fulfill({ contentType: 'image/svg+xml', body: ILLUSTRATION });
        return;
      }
      const file = pathname.startsWith('/e2e-assets/')
        ? join(dir, pathname)
        : join(dir, 'index.html');
      await route.fulfill({
        contentType: TYPES[extname(file)] ?? 'application/octet-stream',
        body: readFileSync(file),
      });
    },
  );
}
