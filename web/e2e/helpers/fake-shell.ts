import type { Page } from '@playwright/test';
import {
  installFakeShell,
  type FakeShellOptions,
  type FakeShellRecord,
} from '../../src/test/fake-shell';

export type { FakeImage, FakeShellOptions, FakeShellRecord } from '../../src/test/fake-shell';

/**
 * Makes every page the test opens from now on look like a page in the desktop shell:
 * a recording `__DESKTOP_SHELL__` is installed before the page's own scripts run.
 */
export async function installFakeShellInPage(
  page: Page,
  options: FakeShellOptions = {},
): Promise<void> {
  await page.addInitScript(installFakeShell, options);
}

/** What the page has done to the fake shell so far. */
export async function fakeShellRecord(page: Page): Promise<FakeShellRecord> {
  return page.evaluate(() => {
    if (!window.__FAKE_SHELL__) throw new Error('no fake shell on this page');
    return window.__FAKE_SHELL__.record();
  });
}

/** Sends a shell event to the page, as the shell does when a window opens or gains the focus. */
export async function emitShellEvent(
  page: Page,
  event: string,
  target?: string,
  payload?: unknown,
): Promise<void> {
  await page.evaluate(([name, to, data]) => window.__FAKE_SHELL__?.emit(name, to, data), [
    event,
    target,
    payload,
  ] as const);
}
