import { type APIRequestContext, type Page, expect } from '@playwright/test';

/** Sends one operation in the context's session; a refused one throws. */
export async function gql(
  request: APIRequestContext,
  baseURL: string,
  query: string,
  variables: Record<string, unknown> = {},
) {
  const response = await request.post(baseURL, { data: { query, variables } });
  const body = (await response.json()) as { data?: Record<string, unknown>; errors?: unknown[] };
  if (!response.ok() || body.errors?.length) {
    throw new Error(`${query.slice(0, 40)} failed: ${JSON.stringify(body)}`);
  }
  return body.data!;
}

/**
 * Signs a new account up and in through the sign-up, in the context's session, with the
 * welcome wizard seen; answers its own team.
 */
export async function freshAccount(request: APIRequestContext, baseURL: string, firstname: string) {
  return (await freshMember(request, baseURL, firstname)).team;
}

export const FRESH_PASSWORD = 'long enough';

/**
 * As `freshAccount`, and answers the address too, so that another browser context can sign
 * in as the same member.
 */
export async function freshMember(request: APIRequestContext, baseURL: string, firstname: string) {
  const email = `${firstname.toLowerCase()}-${Date.now()}@new.halvenrod.test`;
  await gql(
    request,
    baseURL,
    `mutation SetUserBasic($email: String, $password: String, $firstname: String, $lastname: String) {
      setUserBasic(email: $email, password: $password, firstname: $firstname, lastname: $lastname) { user { id } }
    }`,
    { email, password: FRESH_PASSWORD, firstname, lastname: 'Tester' },
  );
  const mails = (await (
    await request.get(new URL(`/__test/outbox?email=${encodeURIComponent(email)}`, baseURL).href)
  ).json()) as { text: string }[];
  const code = /code=(\d+)/.exec(mails.at(-1)!.text)![1]!;
  await gql(
    request,
    baseURL,
    `query VerifyAccountCode($email: String!, $code: String!) { verifyAccountCode(email: $email, code: $code) { token } }`,
    { email, code },
  );
  return { email, team: await welcomeSeen(request, baseURL) };
}

/**
 * Marks the welcome wizard of the session's current team as seen, since the tests are about
 * the screens behind it; answers the team.
 */
export async function welcomeSeen(request: APIRequestContext, baseURL: string) {
  const { getTeam } = (await gql(request, baseURL, 'query { getTeam { id name } }')) as {
    getTeam: { id: string; name: string };
  };
  await gql(
    request,
    baseURL,
    `mutation ($team: ID!) { configureWorkspace(team: $team, onboarding: { initialModal: true }) { id } }`,
    { team: getTeam.id },
  );
  return getTeam;
}

/**
 * Turns the account's dark setting on and reloads, so that the page draws dark the way a
 * member who chose it sees it (parts of the frame follow the setting, not only the theme
 * attribute). Only for an account of the test's own.
 */
export async function reloadDark(page: Page, baseURL: string) {
  await gql(
    page.request,
    baseURL,
    'mutation { setSetting(name: "darkmode", active: true) { id } }',
  );
  await page.reload();
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
}
