import { expect, test } from './helpers/test';

test.use({ serviceWorkers: 'allow' });

test('the caching worker serves the application when the network is gone', async ({
  page,
  context,
}) => {
  // The worker fetches the web-font style sheet itself, outside the page's routes.
  await context.route(/^https:\/\/fonts\.(googleapis|gstatic)\.com\//, (route) =>
    route.fulfill({ status: 200, contentType: 'text/css', body: '' }),
  );
  await page.goto('/signin');
  await expect(page.getByRole('heading', { name: 'Sign in' })).toBeVisible();
  const scope = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    return registration.scope;
  });
  expect(new URL(scope).pathname).toBe('/');
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);

  await context.setOffline(true);
  // A navigation to any application path is answered with the precached entry page.
  await page.goto('/signup/user/');
  await expect(page.getByRole('heading', { name: 'Create a new account' })).toBeVisible();
  const cached = await page.evaluate(() => caches.keys());
  expect(cached.some((name) => name.includes('precache'))).toBe(true);
  await context.setOffline(false);
});
