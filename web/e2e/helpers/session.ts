import type { BrowserContext, Page } from '@playwright/test';
import { expect } from '@playwright/test';

import { ADA, DEMO_PASSWORD } from '../../src/test/demo-accounts';

export { ADA, BEN, DEMO_PASSWORD } from '../../src/test/demo-accounts';

/** Signs the context in through the devserver, which sets the session cookies on it. */
export async function signInAs(
  context: BrowserContext,
  baseURL: string,
  email = ADA,
  password = DEMO_PASSWORD,
) {
  const response = await context.request.post(baseURL, {
    data: {
      operationName: 'Login',
      query:
        'mutation Login($email: String!, $password: String) { login(email: $email, password: $password) { token } }',
      variables: { email, password },
    },
  });
  const body = (await response.json()) as { data?: { login?: { token?: string } } };
  if (!response.ok() || !body.data?.login?.token) {
    throw new Error(`sign-in as ${email} failed: ${response.status()} ${JSON.stringify(body)}`);
  }
}

/**
 * The page shows the dashboard, and the user its own GraphQL cache holds (the test build
 * exposes the page's client) is `email`.
 */
export async function expectSignedInAs(page: Page, email: string) {
  await expect(page.locator('main[data-page="Dashboard"]')).toBeVisible();
  await expect
    .poll(() =>
      page.evaluate(() => {
        const client = window.__HV_APOLLO__;
        if (!client || !window.__HV_GQL__) return null;
        const data = client.readQuery<{ getUser: { email: string } | null }>({
          query: window.__HV_GQL__('query GetUser { getUser { id email } }'),
        });
        return data?.getUser?.email ?? null;
      }),
    )
    .toBe(email);
}
