import type { Page } from '@playwright/test';
import { FRESH_PASSWORD, freshMember, gql } from './helpers/accounts';
import { signInAs } from './helpers/session';
import {
  chooseGroup,
  chooseView,
  columnNamed,
  columnTitles,
  countAnswers,
  dragTo,
  itemOf,
  namesIn,
  operation,
  pointIn,
  seedSpace,
} from './helpers/tasks';
import { expect, test } from './helpers/test';

// Each test that changes anything works in an account and a space of its own, made through
// the sign-up, so that the demo data the other tests read stays as it was.

test.describe('changes on the Tasks screen', () => {
  test('drags between columns and within one survive a reload and reach a second session', async ({
    page,
    context,
    browser,
    baseURL,
    saveScreenshot,
  }) => {
    // The same member signed in twice: the service leaves out of its task events only the
    // session that wrote, so the second session hears them as another member would; a
    // second member would need the invitation flow, which is not what is tested here.
    const { email } = await freshMember(context.request, baseURL!, 'Ivo');
    const space = await seedSpace(context.request, baseURL!, 'Moves', [
      { name: 'Pack the tent', state: 0 },
      { name: 'Buy the maps', state: 0 },
      { name: 'Charge the lamps', state: 0 },
      { name: 'Book the train', state: 1 },
    ]);
    const second = await browser.newContext({ baseURL: baseURL! });
    try {
      await signInAs(second, baseURL!, email, FRESH_PASSWORD);
      const other = await second.newPage();
      const listening = subscribedToTasks(other);
      await other.goto(`/${space.id}/tasks`);
      await listening;
      await page.goto(`/${space.id}/tasks`);

      const todo = (p: Page) => columnNamed(p, 'To do');
      const doing = (p: Page) => columnNamed(p, 'In progress');
      for (const p of [page, other]) {
        await expect
          .poll(() => namesIn(todo(p)))
          .toEqual(['Pack the tent', 'Buy the maps', 'Charge the lamps']);
        await expect.poll(() => namesIn(doing(p))).toEqual(['Book the train']);
      }
      // A mark on the second session's page, gone if that page were loaded again.
      await other.evaluate(() => Object.assign(window, { sameDocument: true }));
      const nameOf = (task: string) => page.locator(`#text-dashboard-${space.tasks[task]}`);

      // Into the other column, below its card; a picture while the card is carried.
      let saved = operation(page, 'EdiTask');
      const below = await pointIn(doing(page).locator('[data-item-id]').first(), 70);
      await dragTo(page, nameOf('Pack the tent'), below, { drop: false });
      await expect(page.getByTestId('drag-overlay').locator('[data-item-id]')).toBeVisible();
      await saveScreenshot('tasks-card-mid-drag');
      await page.mouse.up();
      expect((await saved).ok()).toBe(true);
      await expect.poll(() => namesIn(doing(page))).toEqual(['Book the train', 'Pack the tent']);
      await expect.poll(() => namesIn(todo(page))).toEqual(['Buy the maps', 'Charge the lamps']);

      // Within the column: the last card onto the first one's place.
      saved = operation(page, 'EdiTask');
      await dragTo(page, nameOf('Charge the lamps'), await pointIn(nameOf('Buy the maps')));
      expect((await saved).ok()).toBe(true);
      await expect.poll(() => namesIn(todo(page))).toEqual(['Charge the lamps', 'Buy the maps']);
      // The first click after a drag opens a menu.
      await todo(page).getByTestId('state-header').getByRole('button', { name: 'More' }).click();
      await expect(page.getByRole('menuitem', { name: 'Edit Name' })).toBeVisible();
      await page.keyboard.press('Escape');
      await expect(page.getByRole('menu')).toHaveCount(0);

      // The second session follows without a reload, and both survive one.
      for (const p of [other, page]) {
        if (p === page) await page.reload();
        await expect.poll(() => namesIn(todo(p))).toEqual(['Charge the lamps', 'Buy the maps']);
        await expect.poll(() => namesIn(doing(p))).toEqual(['Book the train', 'Pack the tent']);
      }
      expect(await other.evaluate(() => 'sameDocument' in window)).toBe(true);
    } finally {
      await second.close();
    }
  });

  test('a row dragged in the list by due date takes the deadline of its new column', async ({
    page,
    context,
    baseURL,
  }) => {
    await freshMember(context.request, baseURL!, 'Ole');
    const space = await seedSpace(context.request, baseURL!, 'Dates', [
      { name: 'Renew the passport', state: 0, dueDays: 0 },
      { name: 'Return the books', state: 0, dueDays: 3 },
    ]);
    await page.goto(`/${space.id}/tasks`);
    await chooseView(page, 'List');
    await chooseGroup(page, 'Due Date');
    await expect.poll(() => namesIn(columnNamed(page, 'Today'))).toEqual(['Renew the passport']);
    const undated = columnNamed(page, 'No Due Date');
    await expect(undated.getByTestId('column-empty')).toBeVisible();

    const saved = operation(page, 'EdiTask');
    const name = page.locator(`#text-dashboard-${space.tasks['Renew the passport']}`);
    await dragTo(page, name, await pointIn(undated.getByTestId('column-empty')));
    expect((await saved).ok()).toBe(true);
    await expect.poll(() => namesIn(undated)).toEqual(['Renew the passport']);
    await expect(columnNamed(page, 'Today').getByTestId('column-empty')).toBeVisible();
    const { getTask } = (await gql(
      context.request,
      baseURL!,
      'query ($id: ID!) { getTask(id: $id) { deadline } }',
      { id: space.tasks['Renew the passport'] },
    )) as { getTask: { deadline: string | null } };
    expect(getTask.deadline).toBeNull();
    await page.reload();
    await expect
      .poll(() => namesIn(columnNamed(page, 'No Due Date')))
      .toEqual(['Renew the passport']);
    await expect
      .poll(() => namesIn(columnNamed(page, 'Next 7 Days')))
      .toEqual(['Return the books']);
  });

  test('quick add makes two tasks in a row, one for a double Enter, all kept', async ({
    page,
    context,
    baseURL,
  }) => {
    await freshMember(context.request, baseURL!, 'Kai');
    const space = await seedSpace(context.request, baseURL!, 'Garden', [
      { name: 'Water the roses', state: 0 },
    ]);
    // The first task's answer is held back until the second name is sent, as for someone
    // who types faster than the service answers.
    let release!: () => void;
    const held = new Promise<void>((resolve) => (release = resolve));
    let creates = 0;
    await page.route('/', async (route) => {
      if (route.request().postData()?.includes('"operationName":"SetTask"') && creates++ === 0) {
        await held;
      }
      await route.continue();
    });
    const answers = countAnswers(page, 'SetTask');
    await page.goto(`/${space.id}/tasks`);
    const todo = columnNamed(page, 'To do');
    await expect.poll(() => namesIn(todo)).toEqual(['Water the roses']);

    // The add row under the tasks (the header's plus opens the same).
    await todo.getByRole('button', { name: 'Quick Task', exact: true }).last().click();
    const field = todo.getByRole('textbox', { name: 'Task name...' });
    await expect(field).toBeFocused();
    await field.fill('Rake the leaves');
    await field.press('Enter');
    await expect(field).toHaveValue('');
    await field.fill('Mow the lawn');
    await field.press('Enter');
    await expect(field).toHaveValue('');
    release();
    await expect
      .poll(() => namesIn(todo))
      .toEqual(['Mow the lawn', 'Rake the leaves', 'Water the roses']);
    await expect.poll(() => answers).toEqual({ ok: 2, refused: 0 });

    // Two Enters on one name make one task.
    await field.fill('Trim the hedge');
    await field.press('Enter');
    await field.press('Enter');
    const all = ['Trim the hedge', 'Mow the lawn', 'Rake the leaves', 'Water the roses'];
    await expect.poll(() => namesIn(todo)).toEqual(all);
    await expect.poll(() => answers).toEqual({ ok: 3, refused: 0 });
    // Three creates went out, the first of them held back: one for the double Enter.
    expect(creates).toBe(3);

    await page.reload();
    await expect.poll(() => namesIn(columnNamed(page, 'To do'))).toEqual(all);
  });

  test('sections are added, renamed, given an icon, reordered and deleted, each kept', async ({
    page,
    context,
    baseURL,
  }) => {
    await freshMember(context.request, baseURL!, 'Lea');
    const space = await seedSpace(context.request, baseURL!, 'Bakery', [
      { name: 'Order flour', state: 0 },
      { name: 'Fix the oven', state: 1 },
    ]);
    await page.goto(`/${space.id}/tasks`);
    await expect.poll(() => columnTitles(page)).toEqual(['To do', 'In progress', 'Done']);
    const header = (title: string) => columnNamed(page, title).getByTestId('state-header');

    // A new section, last.
    await page.getByRole('button', { name: 'New Section' }).click();
    const prompt = page.getByRole('dialog', { name: 'New Section' });
    await prompt.getByRole('textbox').fill('Review');
    let saved = operation(page, 'CreateState');
    await prompt.getByRole('button', { name: 'Create' }).click();
    expect((await saved).ok()).toBe(true);
    const four = ['To do', 'In progress', 'Done', 'Review'];
    await expect.poll(() => columnTitles(page)).toEqual(four);
    await page.reload();
    await expect.poll(() => columnTitles(page)).toEqual(four);

    // Renamed in place from the column menu.
    await header('Review').getByRole('button', { name: 'More' }).click();
    await page.getByRole('menuitem', { name: 'Edit Name' }).click();
    const title = header('Review').locator('[id^="text-dashboard-"]');
    await expect(title).toHaveAttribute('contenteditable', 'true');
    await expect(title).toBeFocused();
    await page.keyboard.press('ControlOrMeta+a');
    await page.keyboard.type('Tasting');
    saved = operation(page, 'UpdateState');
    await page.keyboard.press('Enter');
    expect((await saved).ok()).toBe(true);
    const renamed = ['To do', 'In progress', 'Done', 'Tasting'];
    await expect.poll(() => columnTitles(page)).toEqual(renamed);
    await page.reload();
    await expect.poll(() => columnTitles(page)).toEqual(renamed);

    // A new icon from the icon button.
    const icon = header('Tasting').locator('svg[data-shape]').first();
    await expect(icon).not.toHaveAttribute('data-shape', 'check');
    await header('Tasting').getByRole('button', { name: 'Edit Icon' }).click();
    saved = operation(page, 'UpdateState');
    await page.getByRole('menuitem', { name: 'Done', exact: true }).click();
    expect((await saved).ok()).toBe(true);
    await expect(icon).toHaveAttribute('data-shape', 'check');
    await page.reload();
    await expect(header('Tasting').locator('svg[data-shape]').first()).toHaveAttribute(
      'data-shape',
      'check',
    );

    // Dragged by its header to the front.
    saved = operation(page, 'UpdateStates');
    await dragTo(
      page,
      header('Tasting').locator('[id^="text-dashboard-"]'),
      await pointIn(header('To do'), 4),
    );
    expect((await saved).ok()).toBe(true);
    const reordered = ['Tasting', 'To do', 'In progress', 'Done'];
    await expect.poll(() => columnTitles(page)).toEqual(reordered);
    await page.reload();
    await expect.poll(() => columnTitles(page)).toEqual(reordered);

    // Deleted after a question; its task goes to the first remaining section.
    await header('In progress').getByRole('button', { name: 'More' }).click();
    await page.getByRole('menuitem', { name: 'Delete' }).click();
    const confirm = page.getByRole('dialog', { name: 'In progress' });
    await expect(confirm).toContainText('Are you sure you want to delete this State?');
    saved = operation(page, 'DeleteState');
    await confirm.getByRole('button', { name: 'Delete' }).click();
    expect((await saved).ok()).toBe(true);
    const left = ['Tasting', 'To do', 'Done'];
    await expect.poll(() => columnTitles(page)).toEqual(left);
    await expect.poll(() => namesIn(columnNamed(page, 'Tasting'))).toEqual(['Fix the oven']);
    await page.reload();
    await expect.poll(() => columnTitles(page)).toEqual(left);
    await expect.poll(() => namesIn(columnNamed(page, 'Tasting'))).toEqual(['Fix the oven']);
    await expect.poll(() => namesIn(columnNamed(page, 'To do'))).toEqual(['Order flour']);
  });

  test('the list acts on three selected tasks at once: a tag, then a delete', async ({
    page,
    context,
    baseURL,
  }) => {
    await freshMember(context.request, baseURL!, 'Mia');
    const space = await seedSpace(context.request, baseURL!, 'Studio', [
      { name: 'Sand the frame', state: 0 },
      { name: 'Oil the hinges', state: 0 },
      { name: 'Glue the legs', state: 1 },
      { name: 'Sweep the floor', state: 1 },
    ]);
    const { setTag } = (await gql(
      context.request,
      baseURL!,
      'mutation ($project: ID!) { setTag(name: "wood", project: $project, color: "#8E4EC6") { id } }',
      { project: space.id },
    )) as { setTag: { id: string } };
    // One of the three has the tag already.
    await gql(
      context.request,
      baseURL!,
      'mutation ($id: ID!, $tags: [ID]) { ediTask(id: $id, tags: $tags) { id } }',
      {
        id: space.tasks['Oil the hinges'],
        tags: [setTag.id],
      },
    );
    const chosen = ['Sand the frame', 'Oil the hinges', 'Glue the legs'];
    await page.goto(`/${space.id}/tasks`);
    await chooseView(page, 'List');
    const select = async () => {
      for (const name of chosen) {
        // The drawn box over the hidden native checkbox.
        const row = itemOf(page, space.tasks[name]!);
        await row.getByTestId('simple-checkbox-box').click();
        await expect(row.getByRole('checkbox', { name: 'Select' })).toBeChecked();
      }
      const bar = page.getByRole('toolbar', { name: 'Selected tasks' });
      await expect(bar.getByTestId('bulk-count')).toHaveText('3');
      return bar;
    };
    const toast = (title: string, description: string) =>
      page.getByTestId('toast').filter({ hasText: title }).filter({ hasText: description });

    // The tag: two updates, the task that had it left alone; the summary counts all three.
    const edits = countAnswers(page, 'EdiTask');
    let bar = await select();
    await bar.getByRole('button', { name: 'Tags' }).click();
    await page.getByRole('menuitem', { name: 'wood' }).click();
    await expect(toast('3 Tasks', 'Tags updated')).toBeVisible();
    await expect(bar).toHaveCount(0);
    await expect.poll(() => edits).toEqual({ ok: 2, refused: 0 });
    const tagged = (await gql(
      context.request,
      baseURL!,
      'query ($project: ID) { getTasksNew(project: $project) { name tags { id } } }',
      { project: space.id },
    )) as { getTasksNew: { name: string; tags: { id: string }[] }[] };
    expect(
      tagged.getTasksNew
        .filter((task) => task.tags.some((tag) => tag.id === setTag.id))
        .map((task) => task.name)
        .sort(),
    ).toEqual([...chosen].sort());

    // The delete: asked first, the rows turn to sand, then they go.
    await page.evaluate(() => {
      const sand = { count: 0 };
      Object.assign(window, { sand });
      new MutationObserver((changes) => {
        for (const change of changes)
          for (const node of change.addedNodes)
            if (node instanceof HTMLCanvasElement) sand.count += 1;
      }).observe(document.body, { childList: true });
    });
    const deletes = countAnswers(page, 'DelTask');
    bar = await select();
    await bar.getByRole('button', { name: 'Delete' }).click();
    const confirm = page.getByRole('dialog', { name: 'Delete' });
    await expect(confirm).toContainText('Are you sure you want to delete these tasks?');
    expect(deletes).toEqual({ ok: 0, refused: 0 });
    await confirm.getByRole('button', { name: 'Delete' }).click();
    await expect(toast('3 Tasks', 'Deleted')).toBeVisible();
    await expect.poll(() => deletes).toEqual({ ok: 3, refused: 0 });
    expect(
      await page.evaluate(() => (window as unknown as { sand: { count: number } }).sand.count),
    ).toBe(3);
    const left = async () => [
      ...(await namesIn(columnNamed(page, 'To do'))),
      ...(await namesIn(columnNamed(page, 'In progress'))),
    ];
    await expect.poll(left).toEqual(['Sweep the floor']);
    await page.reload();
    await expect(page.getByTestId('board')).toHaveAttribute('data-view', 'list');
    await expect.poll(left).toEqual(['Sweep the floor']);
  });
});

/** Settles once the page has asked the service for the task events. */
function subscribedToTasks(page: Page): Promise<void> {
  return new Promise((resolve) => {
    page.on('websocket', (socket) =>
      socket.on('framesent', (frame) => {
        if (String(frame.payload).includes('subscription SubTask')) resolve();
      }),
    );
  });
}
