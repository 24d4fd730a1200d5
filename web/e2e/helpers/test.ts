import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { expect, test as base } from '@playwright/test';

// Screenshots are kept after the run, in a directory of their own beside Playwright's.
export const ARTIFACTS_DIR = fileURLToPath(new URL('../artifacts/', import.meta.url));
export const SCREENSHOTS_DIR = join(ARTIFACTS_DIR, 'screenshots');

interface Fixtures {
  // Errors the page threw or logged and requests the server refused; a test fails when
  // any are left at its end.
  pageErrors: string[];
  // Saves a full-page screenshot as <name>.png and answers its path.
  saveScreenshot: (name: string) => Promise<string>;
}

export const test = base.extend<Fixtures>({
  pageErrors: [
    async ({ page }, provide) => {
      const errors: string[] = [];
      page.on('pageerror', (error) => errors.push(error.message));
      page.on('console', (message) => {
        // Refused requests are reported below with their address.
        if (message.type() === 'error' && !message.text().startsWith('Failed to load resource')) {
          errors.push(message.text());
        }
      });
      page.on('requestfailed', (request) => {
        errors.push(`${request.url()}: ${request.failure()?.errorText ?? 'failed'}`);
      });
      page.on('response', (response) => {
        // The browser asks for an icon the application does not have yet.
        if (response.status() >= 400 && new URL(response.url()).pathname !== '/favicon.ico') {
          errors.push(`${response.url()}: ${response.status()}`);
        }
      });
      await provide(errors);
      expect(errors, 'errors on the page').toEqual([]);
    },
    { auto: true },
  ],
  saveScreenshot: async ({ page }, provide) => {
    mkdirSync(SCREENSHOTS_DIR, { recursive: true });
    await provide(async (name) => {
      const path = join(SCREENSHOTS_DIR, `${name}.png`);
      await page.screenshot({ path, fullPage: true });
      return path;
    });
  },
});

export { expect };
