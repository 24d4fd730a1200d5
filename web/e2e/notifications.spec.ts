import { request as playwrightRequest, type APIRequestContext, type Page } from '@playwright/test';
import { FRESH_PASSWORD, freshMember, gql, reloadDark } from './helpers/accounts';
import { seedSpace } from './helpers/tasks';
import { expect, settled, test } from './helpers/test';

// Each test works in an account of its own; its notifications are made by the service's
// test control, as the service would make them.

const TASK = 'Fix <b>the</b> lamp';

async function notify(
  request: APIRequestContext,
  baseURL: string,
  fields: Record<string, unknown>,
): Promise<string> {
  const response = await request.post(new URL('/__test/inject-event', baseURL).href, {
    data: { field: 'subNotification', ...fields },
  });
  expect(response.status()).toBe(200);
  return ((await response.json()) as { id: string }).id;
}

async function readOnService(request: APIRequestContext, baseURL: string) {
  const { getNotifications } = (await gql(
    request,
    baseURL,
    'query { getNotifications(first: 50) { id read marked } }',
  )) as { getNotifications: { id: string; read: boolean; marked: boolean }[] };
  return getNotifications;
}

/**
 * Invites a new address into the session's team and has it sign up, so that the member has
 * a teammate whose notifications reach them; answers the address.
 */
async function teammate(request: APIRequestContext, baseURL: string, firstname: string) {
  const email = `${firstname.toLowerCase()}-${Date.now()}@new.halvenrod.test`;
  await gql(request, baseURL, 'mutation ($email: String) { addUserTeam(email: $email) { id } }', {
    email,
  });
  const outside = await playwrightRequest.newContext();
  await gql(
    outside,
    baseURL,
    `mutation ($email: String, $password: String, $firstname: String, $lastname: String) {
      setUserBasic(email: $email, password: $password, firstname: $firstname, lastname: $lastname) { user { id } }
    }`,
    { email, password: FRESH_PASSWORD, firstname, lastname: 'Berg Olsen' },
  );
  await outside.dispose();
  return email;
}

function subscribedToNotifications(page: Page): Promise<void> {
  return new Promise((resolve) => {
    page.on('websocket', (socket) =>
      socket.on('framesent', (frame) => {
        if (String(frame.payload).includes('subscription SubNotification')) resolve();
      }),
    );
  });
}

test.describe('notifications', () => {
  test('the bell counts a task notification, opening reads all, a click opens the task', async ({
    page,
    context,
    baseURL,
    saveScreenshot,
  }) => {
    const { request } = context;
    const { email } = await freshMember(request, baseURL!, 'Nora');
    const space = await seedSpace(request, baseURL!, 'Workshop', [{ name: TASK, state: 0 }]);
    const taskId = space.tasks[TASK]!;
    const otto = await teammate(request, baseURL!, 'Otto');
    await notify(request, baseURL!, {
      to: email,
      type: 'task',
      task: taskId,
      description: 'Updated Fix the lamp 🔄',
    });

    await page.setViewportSize({ width: 1280, height: 800 });
    const subscribed = subscribedToNotifications(page);
    await page.goto(`/${space.id}/tasks`);
    const badge = page.getByTestId('notifications-badge');
    await expect(badge).toHaveText('1');
    await subscribed;
    // One from the teammate arrives while the page is open.
    const about = await notify(request, baseURL!, {
      from: otto,
      to: email,
      type: 'task',
      task: taskId,
      description: 'Assign you to <i>urgent</i> 🆕',
    });
    await expect(badge).toHaveText('2');

    await page.getByTestId('notifications-bell').click();
    const popover = page.getByTestId('notifications-popover');
    await expect(popover).toBeVisible();
    await expect(badge).toBeHidden();
    await expect
      .poll(async () => (await readOnService(request, baseURL!)).map((n) => n.read))
      .toEqual([true, true]);
    await expect(popover.getByTestId('notifications-unopened')).toHaveText('2');

    // Markup from the service is shown as the text it is.
    const rows = popover.getByTestId('notification-row');
    await expect(rows).toHaveCount(2);
    const newest = rows.first();
    await expect(newest).toContainText('Otto Berg Assign you to <i>urgent</i> 🆕');
    await expect(newest.getByText(TASK, { exact: true })).toBeVisible();
    await expect(newest.locator('i, b')).toHaveCount(0);
    // Without a picture the author's initial stands in.
    await expect(newest.getByText('O', { exact: true })).toBeVisible();
    await settled(page);
    await saveScreenshot('notifications-popover-light');
    await reloadDark(page, baseURL!);
    await page.getByTestId('notifications-bell').click();
    await expect(newest.getByText('O', { exact: true })).toBeVisible();
    await settled(page);
    await saveScreenshot('notifications-popover-dark');

    // The task dialog opens as every other in-app link to a task opens it.
    await newest.click();
    await expect(page.getByRole('dialog').getByTestId('task-name')).toHaveValue(TASK);
    await expect
      .poll(async () =>
        (await readOnService(request, baseURL!)).map((n) => [n.id === about, n.marked]),
      )
      .toEqual([
        [true, true],
        [false, false],
      ]);
  });
});
