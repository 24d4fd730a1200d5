import { expect, test } from './helpers/test';

test.use({ serviceWorkers: 'allow' });

test('the caching worker serves the application when the network is gone', async ({
  page,
  context,
}) => {
  await page.goto('/signin');
  await expect(page.getByRole('heading', { name: 'Sign in' })).toBeVisible();
  const scope = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    return registration.scope;
  });
  expect(new URL(scope).pathname).toBe('/');
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  // The first load came before the worker; the next one fetches the typeface through it.
  await page.reload();
  await expect(page.getByRole('heading', { name: 'Sign in' })).toBeVisible();
  await expect
    .poll(() =>
      page.evaluate(async () => {
        const cache = await caches.open('google-fonts-cache');
        return (await cache.keys()).map((request) => new URL(request.url).pathname);
      }),
    )
    .toContain('/fonts/inter/files/inter-latin-wght-normal.woff2');

  await context.setOffline(true);
  // A navigation to any application path is answered with the precached entry page.
  await page.goto('/signup/user/');
  await expect(page.getByRole('heading', { name: 'Create a new account' })).toBeVisible();
  const cached = await page.evaluate(() => caches.keys());
  expect(cached.some((name) => name.includes('precache'))).toBe(true);
  await context.setOffline(false);
});
