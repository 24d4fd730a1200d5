import type { BrowserContext } from '@playwright/test';

import { ADA, DEMO_PASSWORD } from '../../src/test/demo-accounts';

export { ADA, BEN, DEMO_PASSWORD } from '../../src/test/demo-accounts';

/** Signs the context in through the devserver, which sets the session cookies on it. */
export async function signInAs(context: BrowserContext, baseURL: string, email = ADA) {
  const response = await context.request.post(baseURL, {
    data: {
      operationName: 'Login',
      query:
        'mutation Login($email: String!, $password: String) { login(email: $email, password: $password) { token } }',
      variables: { email, password: DEMO_PASSWORD },
    },
  });
  const body = (await response.json()) as { data?: { login?: { token?: string } } };
  if (!response.ok() || !body.data?.login?.token) {
    throw new Error(`sign-in as ${email} failed: ${response.status()} ${JSON.stringify(body)}`);
  }
}
