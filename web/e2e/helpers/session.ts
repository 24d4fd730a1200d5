import type { BrowserContext } from '@playwright/test';

// Demo data of the devserver: every account has this password (not a secret).
export const DEMO_PASSWORD = 'halvenrod-demo';
export const ADA = 'ada@demo.halvenrod.test';
export const BEN = 'ben@demo.halvenrod.test';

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
