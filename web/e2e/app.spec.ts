import { expect, test } from './helpers/test';

test.describe('the built application served by the devserver', () => {
  test('renders its root on the entry page', async ({ page, baseURL, saveScreenshot }) => {
    const response = await page.goto('/');
    expect(response?.status()).toBe(200);
    expect(response?.headers()['content-type']).toMatch(/^text\/html/);
    await expect(page).toHaveTitle('Halvenrod');

    // The landmark exists only once the bundle ran: the served index.html has an empty #root.
    const root = page.getByTestId('app-root');
    await expect(root).toBeVisible();
    await expect(root.getByRole('heading', { level: 1, name: 'Halvenrod' })).toBeVisible();
    expect(await root.evaluate((node) => node.parentElement?.id)).toBe('root');

    // Every script the page loaded came from the devserver's own build.
    const scripts = await page.$$eval('script[src]', (nodes) =>
      nodes.map((node) => (node as HTMLScriptElement).src),
    );
    expect(scripts.length).toBeGreaterThan(0);
    for (const src of scripts) expect(src.startsWith(new URL('/assets/', baseURL).href)).toBe(true);

    await saveScreenshot('entry-page');
  });

  test('renders its root on a client-side route deep below the entry page', async ({ page }) => {
    const response = await page.goto('/demo/projects/launch/board');
    expect(response?.status()).toBe(200);
    await expect(page.getByTestId('app-root')).toBeVisible();
    await expect(page.getByRole('heading', { level: 1, name: 'Halvenrod' })).toBeVisible();
  });
});
