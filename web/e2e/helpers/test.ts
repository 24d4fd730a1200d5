import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { type Page, expect, test as base } from '@playwright/test';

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

/**
 * Waits for the boot splash to be gone and for every animation that ends (a dialog's
 * opening, a menu's closing) to have ended, so that a screenshot shows the settled page;
 * `pointerAway` first moves the pointer off whatever it would hover.
 */
export async function settled(page: Page, { pointerAway = false } = {}) {
  await expect(page.getByTestId('hv-loading')).toHaveCount(0);
  if (pointerAway) await page.mouse.move(5, 5);
  await page.waitForFunction(() =>
    document
      .getAnimations()
      .every(
        (animation) =>
          animation.playState !== 'running' ||
          animation.effect?.getTiming().iterations === Infinity,
      ),
  );
}
