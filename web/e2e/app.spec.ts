import { expect, test } from './helpers/test';

test.describe('the built application served by the devserver', () => {
  test('serves the entry page and starts the application from it', async ({
    page,
    baseURL,
    saveScreenshot,
  }) => {
    const response = await page.goto('/');
    expect(response?.status()).toBe(200);
    expect(response?.headers()['content-type']).toMatch(/^text\/html/);
    await expect(page).toHaveTitle('Halvenrod - All in one platform for your team and your work');
    await expect(page.locator('html')).toHaveAttribute('translate', 'no');

    // Signed out, the entry page ends on the sign-in page, rendered into #root by the bundle.
    await expect(page).toHaveURL(/\/signin$/);
    const main = page.getByRole('main');
    await expect(main.getByRole('heading', { name: 'Sign in to your account' })).toBeVisible();
    expect(await main.evaluate((node) => node.closest('#root') !== null)).toBe(true);

    // Every script the page loaded came from the devserver's own build.
    const scripts = await page.$$eval('script[src]', (nodes) =>
      nodes.map((node) => (node as HTMLScriptElement).src),
    );
    expect(scripts.length).toBeGreaterThan(1);
    for (const src of scripts) expect(new URL(src).origin).toBe(new URL(baseURL!).origin);

    await saveScreenshot('entry-page');
  });

  test('answers a client-side route deep below the entry page with the application', async ({
    page,
  }) => {
    const response = await page.goto('/demo/projects/launch/board');
    expect(response?.status()).toBe(200);
    await expect(page).toHaveURL(/\/signin$/);
    await expect(page.getByRole('heading', { name: 'Sign in' })).toBeVisible();
  });
});
