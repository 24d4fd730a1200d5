import type { Page } from '@playwright/test';
import { buildAuthPage, serveAuthPage } from './helpers/auth-page';
import { DEMO_PASSWORD as PASSWORD } from './helpers/session';
import { expect, test } from './helpers/test';

// The sign-in pages in chromium against the devserver, on a mount of their own whose
// stand-in dashboard can sign out (the application's dashboard has no user menu yet).
let dir = '';

test.beforeAll(async () => {
  dir = await buildAuthPage();
});

test.beforeEach(async ({ page, baseURL }) => {
  await serveAuthPage(page, dir, baseURL!);
});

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

async function signInThroughPage(page: Page, email: string, password: string) {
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

  await expect(page.getByTestId('signed-in-as')).toHaveText(email);
  expect((await page.context().cookies()).map((c) => c.name)).toEqual(
    expect.arrayContaining(['user', 'ws-access-token']),
  );
});

test.describe('sign-in', () => {
  test('with the right password reaches the dashboard', async ({ page }) => {
    await signInThroughPage(page, 'ada@demo.halvenrod.test', PASSWORD);
    await expect(page.getByTestId('signed-in-as')).toHaveText('ada@demo.halvenrod.test');
  });

  for (const [name, email, message] of [
    ['a wrong password', 'ada@demo.halvenrod.test', 'Invalid password'],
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
  await page.goto(link!);
  await page.getByPlaceholder('Create a new password').fill('cleo new secret');
  await page.getByPlaceholder('Confirm the new password').fill('cleo new secret');
  await page.getByRole('button', { name: 'Update Password' }).click();
  await expect(page.getByRole('heading', { name: 'Password Updated!' })).toBeVisible();
  expect(new URL(page.url()).searchParams.has('token')).toBe(false);

  await page.getByRole('button', { name: 'Back to Sign In' }).click();
  await expect(page).toHaveURL('/signin');
  await signInThroughPage(page, email, 'cleo new secret');
  await expect(page.getByTestId('signed-in-as')).toHaveText(email);
});

test('an invitation link with a session joins the space', async ({ page, browser, baseURL }) => {
  const owner = await browser.newContext({ baseURL });
  await owner.request.post('/', {
    data: {
      query:
        'mutation Login($email: String!, $password: String) { login(email: $email, password: $password) { token } }',
      variables: { email: 'ada@demo.halvenrod.test', password: PASSWORD },
    },
  });
  const created = await owner.request.post('/', {
    data: { query: 'mutation { setProject(name: "Invited space") { id } }' },
  });
  const space = ((await created.json()) as { data: { setProject: { id: string } } }).data.setProject
    .id;
  await owner.close();

  await signInThroughPage(page, 'ben@demo.halvenrod.test', PASSWORD);
  await expect(page.getByTestId('signed-in-as')).toHaveText('ben@demo.halvenrod.test');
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
  await signInThroughPage(page, 'ben@demo.halvenrod.test', PASSWORD);
  await expect(page.getByTestId('signed-in-as')).toHaveText('ben@demo.halvenrod.test');
  await page.evaluate(() => localStorage.setItem('halvenrod-cache-snapshot', '{"ROOT_QUERY":{}}'));
  await page.getByRole('button', { name: 'Sign out' }).click();
  await expect(page).toHaveURL('/signin');
  const names = (await page.context().cookies()).map((c) => c.name);
  expect(names).not.toContain('user');
  expect(names).not.toContain('ws-access-token');
  expect(await page.evaluate(() => localStorage.getItem('halvenrod-cache-snapshot'))).toBeNull();
});

for (const theme of ['light', 'dark'] as const) {
  test(`the sign-in and sign-up pages in the ${theme} theme`, async ({ page, saveScreenshot }) => {
    await page.addInitScript(
      (dark) => localStorage.setItem('darkmode', dark),
      String(theme === 'dark'),
    );
    await page.goto('/signin');
    await expect(page.getByRole('heading', { name: 'Sign in to your account' })).toBeVisible();
    expect(await page.evaluate(() => document.documentElement.dataset.theme)).toBe(theme);
    await saveScreenshot(`signin-${theme}`);
    await page.goto('/signup/user');
    await expect(page.getByRole('heading', { name: 'Create a new account' })).toBeVisible();
    await saveScreenshot(`signup-${theme}`);
  });
}

test('Google sign-in goes through the service and comes back signed in by the hand-off page', async ({
  page,
  baseURL,
}) => {
  // The mount is built for the default API origin; its start address is asked of this
  // devserver instead, through the context's own request client, which keeps the cookies
  // the service sets. The way back is then loaded as a page of its own.
  const apiStarts: string[] = [];
  await page.route('https://localhost:3000/api/oauth/**', async (route) => {
    const url = new URL(route.request().url());
    apiStarts.push(url.pathname);
    const answer = await page.request.get(new URL(`${url.pathname}${url.search}`, baseURL).href, {
      maxRedirects: 0,
    });
    expect(answer.status()).toBe(302);
    const back = JSON.stringify(answer.headers()['location']);
    await route.fulfill({
      contentType: 'text/html',
      body: `<script>location.replace(${back})</script>`,
    });
  });
  const backAt: string[] = [];
  page.on('framenavigated', (frame) => {
    if (frame === page.mainFrame()) backAt.push(frame.url());
  });
  await page.goto('/signin?ref=%C3%BCber');
  await page.getByRole('button', { name: 'Google' }).click();
  await expect(page.getByTestId('signed-in-as')).toHaveText('google-user@oauth.halvenrod.test');
  expect(apiStarts).toEqual(['/api/oauth/google/start']);
  expect(backAt).toContain(new URL('/redirect?ref=%C3%BCber', baseURL).href);
});
