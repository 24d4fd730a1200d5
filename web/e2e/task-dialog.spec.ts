import type { Locator, Page } from '@playwright/test';
import { FRESH_PASSWORD, freshMember, gql } from './helpers/accounts';
import { signInAs } from './helpers/session';
import { columnNamed, namesIn, operation, seedSpace } from './helpers/tasks';
import { expect, settled, test } from './helpers/test';

// Each test works in an account and a space of its own, so that the demo data stays as it was.

const dialogOf = (page: Page) =>
  page.getByRole('dialog').filter({ has: page.getByTestId('task-name') });
const nameIn = (dialog: Locator) => dialog.getByTestId('task-name');

// "New Task" from the create menu of a list's tasks screen.
async function newTaskInList(page: Page, spaceId: string, listId: string) {
  await page.setViewportSize({ width: 1440, height: 900 });
  await page.goto(`/${spaceId}/tasks/${listId}`);
  await page
    .getByTestId('tasks-screen')
    .getByRole('button', { name: 'Create', exact: true })
    .click();
  await page.getByRole('menuitem', { name: 'New Task' }).click();
}

function subscribedToTasks(page: Page): Promise<void> {
  return new Promise((resolve) => {
    page.on('websocket', (socket) =>
      socket.on('framesent', (frame) => {
        if (String(frame.payload).includes('subscription SubTask')) resolve();
      }),
    );
  });
}

async function taskOnService(page: Page, baseURL: string, id: string) {
  const { getTask } = (await gql(
    page.context().request,
    baseURL,
    'query ($id: ID!) { getTask(id: $id) { name priority sprint { id } project { id } } }',
    { id },
  )) as { getTask: { name: string; priority: number | null; sprint: { id: string } | null } };
  return getTask;
}

interface SavedFields {
  stateProject: { value: string } | null;
  users: { id: string }[] | null;
  deadline: string | null;
  length: { minutes: number | null; hours: number | null } | null;
  tags: { name: string }[] | null;
  trackingTimes: { duration: number | null }[] | null;
}

async function fieldsOnService(page: Page, baseURL: string, id: string) {
  const { getTask } = (await gql(
    page.context().request,
    baseURL,
    `query ($id: ID!) { getTask(id: $id) { stateProject { value } users { id } deadline
      length { minutes hours } tags { name } trackingTimes { duration } } }`,
    { id },
  )) as { getTask: SavedFields };
  return getTask;
}

/** Runs a change and waits for the service to accept the write it sends. */
async function savedBy(page: Page, name: string, change: () => Promise<void>) {
  const answer = operation(page, name);
  await change();
  const response = await answer;
  expect(response.ok()).toBe(true);
  const { errors } = (await response.json()) as { errors?: unknown[] };
  expect(errors).toBeUndefined();
}

test.describe('the task dialog', () => {
  test('a link opens the task, and a changed name and priority survive a reload', async ({
    page,
    context,
    baseURL,
    saveScreenshot,
  }) => {
    await freshMember(context.request, baseURL!, 'Lena');
    const space = await seedSpace(context.request, baseURL!, 'Trip', [
      { name: 'Pack the tent', state: 0, mine: true, dueDays: 2 },
    ]);
    const id = space.tasks['Pack the tent']!;
    // Wide enough for the subtasks panel.
    await page.setViewportSize({ width: 1440, height: 900 });
    await page.goto(`/${space.id}/tasks?t=${id}`);
    const dialog = dialogOf(page);
    await expect(nameIn(dialog)).toHaveValue('Pack the tent');
    await expect(page).toHaveURL(new RegExp(`/${space.id}/tasks$`));

    let saved = operation(page, 'EdiTask');
    await nameIn(dialog).fill('Pack the big tent');
    await nameIn(dialog).press('Enter');
    expect((await saved).ok()).toBe(true);

    saved = operation(page, 'EdiTask');
    await dialog.getByRole('button', { name: 'No priority set' }).click();
    await page.getByRole('menuitem', { name: 'High' }).click();
    expect((await saved).ok()).toBe(true);
    await expect
      .poll(() => taskOnService(page, baseURL!, id))
      .toMatchObject({ name: 'Pack the big tent', priority: 2 });

    await page.goto(`/${space.id}/tasks?t=${id}`);
    await expect(nameIn(dialog)).toHaveValue('Pack the big tent');
    await expect(dialog.getByRole('button', { name: 'High' })).toBeVisible();
    await expect(page.getByTestId('subtasks-panel')).toBeVisible();
    await settled(page, { pointerAway: true });
    await saveScreenshot('task-dialog-saved-light');

    await page.setViewportSize({ width: 1200, height: 800 });
    await expect(page.getByTestId('subtasks-panel')).toBeHidden();
    await settled(page, { pointerAway: true });
    await saveScreenshot('task-dialog-narrow-light');
  });

  test("state, assignees, due date, estimate and tags set in the dialog's pickers survive a reload", async ({
    page,
    context,
    baseURL,
  }) => {
    await freshMember(context.request, baseURL!, 'Tess');
    const space = await seedSpace(context.request, baseURL!, 'Cabin', [
      { name: 'Chop the wood', state: 0 },
    ]);
    const id = space.tasks['Chop the wood']!;
    const tomorrow = new Date();
    tomorrow.setDate(tomorrow.getDate() + 1);
    await page.goto(`/${space.id}/tasks?t=${id}`);
    const dialog = dialogOf(page);
    await expect(nameIn(dialog)).toHaveValue('Chop the wood');

    await savedBy(page, 'EdiTask', async () => {
      await dialog.getByRole('button', { name: 'To do', exact: true }).click();
      await page.getByRole('menuitem', { name: 'In progress' }).click();
    });
    await savedBy(page, 'EdiTask', async () => {
      await dialog.getByRole('button', { name: 'No users assigned' }).click();
      await page.getByRole('menuitemcheckbox', { name: 'Tess Tester' }).click();
    });
    await page.keyboard.press('Escape');
    await savedBy(page, 'EdiTask', async () => {
      await dialog.getByRole('button', { name: /Due date/ }).click();
      await page
        .getByRole('group', { name: 'Quick select' })
        .getByRole('button', { name: /Tomorrow/ })
        .click();
    });
    await page.keyboard.press('Escape');
    await savedBy(page, 'EdiTask', async () => {
      await dialog.getByRole('button', { name: /Estimated/ }).click();
      await page.getByRole('textbox', { name: 'Estimated' }).fill('2h');
      await page.getByRole('textbox', { name: 'Estimated' }).press('Enter');
    });
    await savedBy(page, 'EdiTask', async () => {
      await dialog.getByRole('button', { name: 'Tag', exact: true }).click();
      await page.getByRole('menuitem', { name: 'Create New Tag' }).click();
      const prompt = page.getByRole('dialog', { name: 'Create Tag' });
      await prompt.getByRole('textbox').fill('firewood');
      await prompt.getByRole('button', { name: 'Create' }).click();
    });

    const saved = await fieldsOnService(page, baseURL!, id);
    expect(saved).toMatchObject({
      stateProject: { value: 'In progress' },
      users: [{ id: space.userId }],
      tags: [{ name: 'firewood' }],
    });
    expect(new Date(saved.deadline!).toDateString()).toBe(tomorrow.toDateString());
    expect((saved.length?.hours ?? 0) * 60 + (saved.length?.minutes ?? 0)).toBe(120);

    await page.goto(`/${space.id}/tasks?t=${id}`);
    await expect(nameIn(dialog)).toHaveValue('Chop the wood');
    await expect(dialog.getByRole('button', { name: 'In progress', exact: true })).toBeVisible();
    await expect(dialog.getByRole('img', { name: 'Tess Tester' })).toBeVisible();
    await expect(dialog.getByRole('button', { name: /Due date/ })).toHaveText(
      `Due date${tomorrow.toLocaleDateString('en-US', { month: 'short', day: 'numeric', year: 'numeric' })}`,
    );
    await expect(dialog.getByRole('button', { name: /Estimated/ })).toHaveText(
      'Estimated: 2 hours',
    );
    await expect(dialog.getByRole('button', { name: 'Tag', exact: true })).toHaveText('firewood');
  });

  test('the stopwatch keeps running through a reload, and stopping it saves the entry', async ({
    page,
    context,
    baseURL,
  }) => {
    await freshMember(context.request, baseURL!, 'Ugo');
    const space = await seedSpace(context.request, baseURL!, 'Desk', [
      { name: 'Write the report', state: 0 },
    ]);
    const id = space.tasks['Write the report']!;
    await page.goto(`/${space.id}/tasks?t=${id}`);
    const dialog = dialogOf(page);
    const trackTime = dialog.getByTestId('track-time');
    await expect(trackTime).toContainText('No time tracked');
    await trackTime.click();
    await page.getByRole('button', { name: 'Start Timer' }).click();
    await expect(page.getByTestId('track-time-stopwatch')).toBeVisible();
    await page.keyboard.press('Escape');
    const widget = page.getByTestId('global-timer');
    await expect(widget).toContainText('Write the report');

    await page.goto(`/${space.id}/tasks?t=${id}`);
    await expect(nameIn(dialog)).toHaveValue('Write the report');
    await expect(widget).toContainText('Write the report');
    await expect(page.getByTestId('global-timer-pause')).toBeVisible();
    // A whole second on the clock, so that the entry is not empty.
    await expect(page.getByTestId('global-timer-time')).not.toHaveText('00:00', {
      timeout: 5000,
    });

    await trackTime.click();
    await savedBy(page, 'AddTimeEntry', () => page.getByRole('button', { name: 'Stop' }).click());
    await page.keyboard.press('Escape');
    await expect(widget).toHaveCount(0);
    const [entry] = (await fieldsOnService(page, baseURL!, id)).trackingTimes ?? [];
    expect(entry?.duration).toBeGreaterThanOrEqual(1);
    expect(entry!.duration).toBeLessThan(60);
    const shown = `${entry!.duration}s`;
    await expect(trackTime).toHaveText(`Track Time: ${shown}`);

    await page.goto(`/${space.id}/tasks?t=${id}`);
    await expect(nameIn(dialog)).toHaveValue('Write the report');
    await expect(trackTime).toHaveText(`Track Time: ${shown}`);
    await expect(widget).toHaveCount(0);
    expect((await fieldsOnService(page, baseURL!, id)).trackingTimes).toHaveLength(1);
  });

  test("another session's rename shows in the open dialog, but not into a name being typed", async ({
    page,
    context,
    browser,
    baseURL,
  }) => {
    const { email } = await freshMember(context.request, baseURL!, 'Omar');
    const space = await seedSpace(context.request, baseURL!, 'Home', [
      { name: 'Fix the shelf', state: 0 },
    ]);
    const id = space.tasks['Fix the shelf']!;
    const second = await browser.newContext({ baseURL: baseURL! });
    try {
      await signInAs(second, baseURL!, email, FRESH_PASSWORD);
      const rename = (name: string) =>
        gql(
          second.request,
          baseURL!,
          'mutation ($id: ID!, $name: String) { ediTask(id: $id, name: $name) { id } }',
          {
            id,
            name,
          },
        );
      const received: string[] = [];
      page.on('websocket', (socket) =>
        socket.on('framereceived', (frame) => received.push(String(frame.payload))),
      );
      const listening = subscribedToTasks(page);
      await page.goto(`/${space.id}/tasks?t=${id}`);
      await listening;
      const dialog = dialogOf(page);
      await expect(nameIn(dialog)).toHaveValue('Fix the shelf');

      await rename('Fix the shelf today');
      await expect(nameIn(dialog)).toHaveValue('Fix the shelf today');

      await nameIn(dialog).click();
      await page.keyboard.press('End');
      await page.keyboard.type(' and');
      await rename('Renamed meanwhile');
      // The event has reached the page, and a frame later the field still holds what is typed.
      await expect.poll(() => received.some((f) => f.includes('Renamed meanwhile'))).toBe(true);
      await page.evaluate(
        () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
      );
      await expect(nameIn(dialog)).toHaveValue('Fix the shelf today and');
      await expect(nameIn(dialog)).toBeFocused();
    } finally {
      await second.close();
    }
  });

  test('"New Task" in a list starts with that list, and closes once the service took it', async ({
    page,
    context,
    baseURL,
    saveScreenshot,
  }) => {
    await freshMember(context.request, baseURL!, 'Pia');
    const space = await seedSpace(context.request, baseURL!, 'Garden', [
      { name: 'Water the beans', state: 0 },
    ]);
    const { setTag } = (await gql(
      context.request,
      baseURL!,
      'mutation ($p: ID!) { setTag(name: "Spring", project: $p, isSprint: true) { id } }',
      { p: space.id },
    )) as { setTag: { id: string } };
    await newTaskInList(page, space.id, setTag.id);
    const dialog = dialogOf(page);
    await expect(dialog.getByRole('button', { name: 'List' })).toContainText('Spring');
    await expect(dialog.getByText('To do', { exact: true })).toBeVisible();
    await nameIn(dialog).fill('Sow the peas');
    await settled(page, { pointerAway: true });
    await saveScreenshot('task-dialog-new-light');

    const created = operation(page, 'SetTask');
    await dialog.getByRole('button', { name: 'New Task' }).click();
    const answer = await created;
    expect(answer.ok()).toBe(true);
    await expect(dialog).toHaveCount(0);
    const { data } = (await answer.json()) as { data: { setTask: { id: string } } };
    expect(await taskOnService(page, baseURL!, data.setTask.id)).toMatchObject({
      name: 'Sow the peas',
      sprint: { id: setTag.id },
    });
  });

  test('a refused create keeps the dialog, the draft and the reason', async ({
    page,
    context,
    baseURL,
  }) => {
    await freshMember(context.request, baseURL!, 'Quinn');
    const space = await seedSpace(context.request, baseURL!, 'Barn', []);
    const { setTag } = (await gql(
      context.request,
      baseURL!,
      'mutation ($p: ID!) { setTag(name: "Autumn", project: $p, isSprint: true) { id } }',
      { p: space.id },
    )) as { setTag: { id: string } };
    await newTaskInList(page, space.id, setTag.id);
    const dialog = dialogOf(page);
    await nameIn(dialog).fill('Stack the hay');
    // The list goes away elsewhere before the task is sent.
    await gql(context.request, baseURL!, 'mutation ($id: ID!) { delTag(id: $id) { id } }', {
      id: setTag.id,
    });
    const created = operation(page, 'SetTask');
    await dialog.getByRole('button', { name: 'New Task' }).click();
    const { errors } = (await (await created).json()) as { errors?: { message: string }[] };
    expect(errors?.length).toBeGreaterThan(0);
    await expect(dialog.getByRole('alert')).toContainText(errors![0]!.message);
    await expect(nameIn(dialog)).toHaveValue('Stack the hay');
    await expect(dialog.getByRole('button', { name: 'New Task' })).toBeEnabled();
  });

  test('the chevrons go through the board and wrap around at its ends', async ({
    page,
    context,
    baseURL,
  }) => {
    await freshMember(context.request, baseURL!, 'Rui');
    const space = await seedSpace(context.request, baseURL!, 'Shop', [
      { name: 'Order paint', state: 0 },
      { name: 'Sand the door', state: 0 },
      { name: 'Hang the door', state: 2 },
    ]);
    await page.goto(`/${space.id}/tasks`);
    await expect.poll(() => namesIn(columnNamed(page, 'Done'))).toEqual(['Hang the door']);
    await page.getByText('Hang the door', { exact: true }).click();
    const dialog = dialogOf(page);
    await expect(nameIn(dialog)).toHaveValue('Hang the door');
    await dialog.getByRole('button', { name: 'Next task' }).click();
    await expect(nameIn(dialog)).toHaveValue('Order paint');
    await dialog.getByRole('button', { name: 'Previous task' }).click();
    await expect(nameIn(dialog)).toHaveValue('Hang the door');
    await dialog.getByRole('button', { name: 'Previous task' }).click();
    await expect(nameIn(dialog)).toHaveValue('Sand the door');
  });

  test('the dark theme, and a narrow window without the subtasks panel', async ({
    page,
    context,
    baseURL,
    saveScreenshot,
  }) => {
    await freshMember(context.request, baseURL!, 'Sol');
    await gql(
      context.request,
      baseURL!,
      'mutation { setSetting(name: "darkmode", active: true) { id } }',
    );
    const space = await seedSpace(context.request, baseURL!, 'Studio', [
      { name: 'Record the intro', state: 1, mine: true, dueDays: 1, priority: 3 },
    ]);
    const id = space.tasks['Record the intro']!;
    await page.setViewportSize({ width: 1440, height: 900 });
    await page.goto(`/${space.id}/tasks?t=${id}`);
    await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
    const dialog = dialogOf(page);
    await expect(nameIn(dialog)).toHaveValue('Record the intro');
    await expect(page.getByTestId('subtasks-panel')).toBeVisible();
    await settled(page, { pointerAway: true });
    await saveScreenshot('task-dialog-saved-dark');

    await page.setViewportSize({ width: 1200, height: 800 });
    await expect(page.getByTestId('subtasks-panel')).toBeHidden();
    await expect(dialog.getByRole('button', { name: 'Subtasks panel' })).toBeHidden();
    await settled(page, { pointerAway: true });
    await saveScreenshot('task-dialog-narrow-dark');

    await page.setViewportSize({ width: 1440, height: 900 });
    await dialog.getByRole('button', { name: 'Close' }).click();
    await expect(dialog).toHaveCount(0);
    await page
      .getByTestId('tasks-screen')
      .getByRole('button', { name: 'Create', exact: true })
      .click();
    await page.getByRole('menuitem', { name: 'New Task' }).click();
    await nameIn(dialogOf(page)).fill('Mix the track');
    await settled(page, { pointerAway: true });
    await saveScreenshot('task-dialog-new-dark');
  });
});
