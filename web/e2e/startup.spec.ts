import type { Page } from '@playwright/test';
import { expect, test } from './helpers/test';
import { signInAs } from './helpers/session';

const SPACE = '5f8a1c2b3d4e5f6a7b8c9d0e';
const chunk = (name: string) => new RegExp(`/assets/${name}-[\\w-]+\\.js$`);

/** Holds the named chunk's requests until `release` is called. */
async function holdChunk(page: Page, name: string): Promise<() => void> {
  let release!: () => void;
  const released = new Promise<void>((resolve) => (release = resolve));
  await page.route(chunk(name), async (route) => {
    await released;
    await route.continue();
  });
  return release;
}

/** Fails the named chunk's first `times` requests as a lost connection would. */
async function failChunk(page: Page, name: string, times: number): Promise<() => number> {
  let requests = 0;
  await page.route(chunk(name), async (route) => {
    requests++;
    if (requests <= times) await route.abort('internetdisconnected');
    else await route.continue();
  });
  return () => requests;
}

function countDocumentLoads(page: Page): () => number {
  let loads = 0;
  page.on('request', (request) => {
    if (request.resourceType() === 'document' && request.frame() === page.mainFrame()) loads++;
  });
  return () => loads;
}

/** Drops the errors a test causes on purpose, so that any other error still fails it. */
function expectOnly(errors: string[], expected: RegExp[]) {
  const rest = errors.filter((error) => !expected.some((pattern) => pattern.test(error)));
  errors.splice(0, errors.length, ...rest);
}

test.describe('boot splash', () => {
  for (const theme of ['light', 'dark'] as const) {
    test(`shows in the ${theme} theme and fades to the sign-in page`, async ({
      page,
      saveScreenshot,
    }) => {
      if (theme === 'dark') {
        await page.addInitScript(() => window.localStorage.setItem('darkmode', 'true'));
      }
      // The splash waits for the dashboard's code on "/": holding it keeps the splash up.
      const release = await holdChunk(page, 'Dashboard');
      await page.goto('/');
      const splash = page.getByTestId('hv-loading');
      await expect(splash).toBeVisible();
      await expect(splash).toHaveAttribute('data-theme-cover', theme);
      await expect(splash.getByText('Halvenrod', { exact: true })).toBeVisible();
      const background = await splash.evaluate((node) => getComputedStyle(node).backgroundColor);
      expect(background).toBe(theme === 'dark' ? 'rgb(13, 16, 20)' : 'rgb(247, 247, 248)');
      await page.waitForTimeout(500);
      await saveScreenshot(`splash-${theme}-logo`);
      // Into the morph from the logo to the first area icon.
      await expect(splash.getByText('Tasks', { exact: true })).toBeVisible({ timeout: 3000 });
      await page.waitForTimeout(250);
      await saveScreenshot(`splash-${theme}-tasks`);

      release();
      await expect(page).toHaveURL(/\/signin$/);
      await expect(page.getByRole('heading', { name: 'Sign in' })).toBeVisible();
      await expect(splash).toHaveCount(0);
      await saveScreenshot(`splash-${theme}-after`);
    });
  }
});

test.describe('route guards', () => {
  test('a signed-out visit to a space ends on the sign-in page with its query', async ({
    page,
  }) => {
    await page.goto(`/${SPACE}/tasks?a=1`);
    await expect(page).toHaveURL(/\/signin\?a=1$/);
    await expect(page.getByRole('heading', { name: 'Sign in' })).toBeVisible();
  });

  test('a signed-in visit to the sign-in page ends on the overview with its query', async ({
    page,
    context,
    baseURL,
  }) => {
    await signInAs(context, baseURL!);
    await page.goto('/signin?a=1');
    await expect(page).toHaveURL(/\/overview\?a=1$/);
    await expectDashboard(page);
    await expect(page.getByTestId('hv-loading')).toHaveCount(0);
  });
});

test('starts when the browser refuses local and session storage', async ({ page }) => {
  await page.addInitScript(() => {
    for (const name of ['localStorage', 'sessionStorage']) {
      Object.defineProperty(window, name, {
        get() {
          throw new DOMException('The operation is insecure.', 'SecurityError');
        },
      });
    }
  });
  await page.goto('/overview');
  await expect(page).toHaveURL(/\/signin$/);
  await expect(page.getByRole('heading', { name: 'Sign in' })).toBeVisible();
  await expect(page.getByTestId('hv-loading')).toHaveCount(0);
});

test.describe('chunk recovery', () => {
  test('a chunk that fails once loads on the retry a second later, without a reload', async ({
    page,
    pageErrors,
  }) => {
    // Every request for the chunk fails until the first import has failed and announced its
    // retry (the bundler may also preload the chunk, so requests are not counted).
    let failing = true;
    const warnings: string[] = [];
    page.on('console', (message) => {
      if (message.type() !== 'warning') return;
      warnings.push(message.text());
      if (message.text().startsWith('Chunk loading failed, retrying')) failing = false;
    });
    let failed = 0;
    await page.route(chunk('Signin'), async (route) => {
      if (failing) {
        failed++;
        await route.abort('internetdisconnected');
      } else await route.continue();
    });
    const loads = countDocumentLoads(page);
    const started = Date.now();
    await page.goto('/signin');
    await expect(page.getByRole('heading', { name: 'Sign in' })).toBeVisible();
    expect(Date.now() - started).toBeGreaterThanOrEqual(1000);
    expect(failed).toBeGreaterThan(0);
    expect(loads()).toBe(1);
    expect(warnings).toContain('Chunk loading failed, retrying... (1 attempts left)');
    expect(warnings.filter((w) => w.includes('Reloading'))).toEqual([]);
    expectOnly(pageErrors, [/Signin-[\w-]+\.js: net::ERR_INTERNET_DISCONNECTED/]);
  });

  test('a chunk that always fails ends on the error panel after one reload, and recovers on "Try again"', async ({
    page,
    context,
    baseURL,
    pageErrors,
  }) => {
    await signInAs(context, baseURL!);
    const loads = countDocumentLoads(page);
    await failChunk(page, 'Dashboard', Infinity);
    await page.goto('/overview');
    const panel = page.getByTestId('error-panel');
    await expect(panel.getByText('Oops! Something went wrong.')).toBeVisible({ timeout: 15_000 });
    await expect(page.getByTestId('hv-loading')).toHaveCount(0);
    // Stays there: no further reloads.
    await page.waitForTimeout(3000);
    expect(loads()).toBe(2);
    await expect(panel).toBeVisible();
    await saveErrorPanel(page);

    // With the chunk back, "Try again" brings the dashboard.
    await page.unroute(chunk('Dashboard'));
    await panel.getByRole('button', { name: 'Try again' }).click();
    await expectDashboard(page);
    expect(loads()).toBe(3);
    expect(await page.evaluate(() => sessionStorage.getItem('app-reload-attempted'))).toBeNull();
    expectOnly(pageErrors, [
      /Dashboard-[\w-]+\.js: net::ERR_INTERNET_DISCONNECTED/,
      /Failed to fetch dynamically imported module/,
      /error boundary/i,
    ]);
  });
});

/** The dashboard's main screen for the overview: the home screen. */
async function expectDashboard(page: Page) {
  const main = page.locator('main[data-page="Dashboard"]');
  await expect(main).toHaveAttribute('data-screen', 'home');
  await expect(main.getByTestId('home-greeting')).toBeVisible();
}

async function saveErrorPanel(page: Page) {
  await page.screenshot({ path: 'e2e/artifacts/screenshots/error-panel.png', fullPage: true });
}
