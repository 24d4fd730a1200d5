import type { Page } from '@playwright/test';
import { ADA, BEN, DEMO_PASSWORD as PASSWORD, expectSignedInAs, signInAs } from './helpers/session';
import { expect, test } from './helpers/test';

// The sign-in pages of the application's test build in chromium, against the devserver
// that serves it.

interface Mail {
  link?: string;
  code?: string;
}

async function lastMail(page: Page, email: string): Promise<Mail> {
  const response = await page.request.get(`/__test/last-mail?email=${encodeURIComponent(email)}`);
  expect(response.status()).toBe(200);
  return (await response.json()) as Mail;
}

async function gql<T>(page: Page, query: string, variables: Record<string, unknown> = {}) {
  const response = await page.request.post('/', { data: { query, variables } });
  return (await response.json()) as { data?: T; errors?: { message: string }[] };
}

// Leaving a page cuts its image loads short, which the run counts as refused requests.
async function imagesLoaded(page: Page) {
  await page.waitForFunction(() => [...document.images].every((image) => image.complete));
}

async function signInThroughPage(page: Page, email: string, password: string) {
  await imagesLoaded(page);
  await page.goto('/signin');
  await page.getByPlaceholder('Enter your email').fill(email);
  await page.getByPlaceholder('Enter your password').fill(password);
  await page.getByRole('button', { name: 'Sign In' }).click();
}

test('sign-up, the mailed code, then the dashboard', async ({ page }) => {
  const email = `newcomer-${Date.now()}@demo.halvenrod.test`;
  await page.goto('/signup/user');
  await page.getByPlaceholder('Enter your email').fill(email);
  await page.getByPlaceholder('Enter your full name').fill('nova quinn');
  await expect(page.getByPlaceholder('Enter your full name')).toHaveValue('Nova Quinn');
  await page.getByPlaceholder('Enter your password').fill('long enough');
  await page.getByRole('button', { name: 'Register New Account' }).click();

  await expect(page).toHaveURL(`/signup/finish?email=${encodeURIComponent(email)}`);
  await expect(page.getByRole('heading', { name: 'Check your email' })).toBeVisible();
  const { code } = await lastMail(page, email);
  await page.getByPlaceholder('Enter your 6-digit code').fill(code!);
  await page.getByRole('button', { name: 'Verify code' }).click();

  await expectSignedInAs(page, email);
  expect((await page.context().cookies()).map((c) => c.name)).toEqual(
    expect.arrayContaining(['user', 'ws-access-token']),
  );
});

test.describe('sign-in', () => {
  test('with the right password reaches the dashboard', async ({ page }) => {
    await signInThroughPage(page, ADA, PASSWORD);
    await expectSignedInAs(page, ADA);
  });

  for (const [name, email, message] of [
    ['a wrong password', ADA, 'Invalid password'],
    ['an unknown address', 'nobody@demo.halvenrod.test', 'Invalid email'],
  ] as const) {
    test(`with ${name} says "${message}" and stays`, async ({ page }) => {
      await signInThroughPage(
        page,
        email,
        name === 'a wrong password' ? 'not the password' : PASSWORD,
      );
      await expect(page.getByText(message, { exact: true })).toBeVisible();
      await expect(page).toHaveURL('/signin');
      await expect(page.getByPlaceholder('Enter your email')).toHaveValue(email);
    });
  }
});

test('forgot password, the mailed link, a new password, then sign-in with it', async ({ page }) => {
  const email = 'cleo@other.halvenrod.test';
  await page.goto('/signup/forgot');
  await page.getByPlaceholder('Enter your email').fill(email);
  await page.getByRole('button', { name: 'Send Reset Link' }).click();
  await expect(page.getByRole('heading', { name: 'Check Your Email' })).toBeVisible();

  const { link } = await lastMail(page, email);
  await imagesLoaded(page);
  await page.goto(link!);
  await page.getByPlaceholder('Create a new password').fill('cleo new secret');
  await page.getByPlaceholder('Confirm the new password').fill('cleo new secret');
  await page.getByRole('button', { name: 'Update Password' }).click();
  await expect(page.getByRole('heading', { name: 'Password Updated!' })).toBeVisible();
  expect(new URL(page.url()).searchParams.has('token')).toBe(false);

  await page.getByRole('button', { name: 'Back to Sign In' }).click();
  await expect(page).toHaveURL('/signin');
  await signInThroughPage(page, email, 'cleo new secret');
  await expectSignedInAs(page, email);
});

test('an invitation link with a session joins the space', async ({ page, browser, baseURL }) => {
  const owner = await browser.newContext({ baseURL });
  await signInAs(owner, baseURL!, ADA);
  const created = await owner.request.post('/', {
    data: { query: 'mutation { setProject(name: "Invited space") { id } }' },
  });
  const space = ((await created.json()) as { data: { setProject: { id: string } } }).data.setProject
    .id;
  await owner.close();

  await signInThroughPage(page, BEN, PASSWORD);
  await expectSignedInAs(page, BEN);
  // Leaving while the dashboard still loads would cut its requests short.
  await page.waitForLoadState('networkidle');
  await page.goto(`/signup/invite/${space}`);
  await expect(page).toHaveURL(`/${space}`);
  const spaces = await gql<{ getProjects: { id: string }[] }>(page, 'query { getProjects { id } }');
  expect(spaces.data!.getProjects).toContainEqual({ id: space });
});

test('sign-out clears the cookies and the cache snapshot and lands on /signin', async ({
  page,
}) => {
  await signInThroughPage(page, BEN, PASSWORD);
  await expectSignedInAs(page, BEN);
  await page.evaluate(() => localStorage.setItem('halvenrod-cache-snapshot', '{"ROOT_QUERY":{}}'));
  // No screen offers the sign-out yet; the test build hands the page's own to the test.
  await page.waitForFunction(() => Boolean(window.__HV_SIGN_OUT__));
  await page.evaluate(() => window.__HV_SIGN_OUT__!());
  await expect(page).toHaveURL('/signin');
  const names = (await page.context().cookies()).map((c) => c.name);
  expect(names).not.toContain('user');
  expect(names).not.toContain('ws-access-token');
  expect(await page.evaluate(() => localStorage.getItem('halvenrod-cache-snapshot'))).toBeNull();
});

// The sign-in pages are always light, whatever the stored dark-mode setting says.
for (const setting of ['light', 'dark'] as const) {
  test(`the sign-in and sign-up pages in light with the ${setting} setting stored`, async ({
    page,
    saveScreenshot,
  }) => {
    await page.addInitScript(
      (dark) => localStorage.setItem('darkmode', dark),
      String(setting === 'dark'),
    );
    const theme = () => page.evaluate(() => document.documentElement.dataset.theme);
    await page.goto('/signin');
    await expect(page.getByRole('heading', { name: 'Sign in to your account' })).toBeVisible();
    expect(await theme()).toBe('light');
    await saveScreenshot(`signin-${setting}`);
    await page.goto('/signup/user');
    await expect(page.getByRole('heading', { name: 'Create a new account' })).toBeVisible();
    expect(await theme()).toBe('light');
    await saveScreenshot(`signup-${setting}`);
  });
}

test('Google sign-in goes through the service and comes back signed in by the hand-off page', async ({
  page,
  baseURL,
}) => {
  // The test build asks this devserver for the start address; the way back is the
  // service's redirect to the hand-off page.
  const apiStarts: string[] = [];
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.pathname.startsWith('/api/oauth/')) apiStarts.push(url.pathname);
  });
  const backAt: string[] = [];
  page.on('framenavigated', (frame) => {
    if (frame === page.mainFrame()) backAt.push(frame.url());
  });
  await page.goto('/signin?ref=%C3%BCber');
  await page.getByRole('button', { name: 'Google' }).click();
  await expectSignedInAs(page, 'google-user@oauth.halvenrod.test');
  expect(apiStarts).toEqual(['/api/oauth/google/start']);
  expect(backAt).toContain(new URL('/redirect?ref=%C3%BCber', baseURL).href);
});
