import type { APIRequestContext, Locator, Page } from '@playwright/test';
import { freshMember, gql } from './helpers/accounts';
import { dragTo, operation, pointIn, seedSpace } from './helpers/tasks';
import { expect, test } from './helpers/test';

// Wide enough for the dialog to show its subtasks panel.
test.use({ viewport: { width: 1440, height: 900 } });

const panelOf = (page: Page) => page.getByRole('complementary', { name: 'Subtasks' });
const rowsOf = (panel: Locator) => panel.getByTestId('subtask-row');
const namesOf = (panel: Locator) =>
  rowsOf(panel).evaluateAll((rows) => rows.map((row) => row.textContent?.trim() ?? ''));

/** A new member's space with "Plan the trip" and its three subtasks, in this order. */
async function seedFamily(request: APIRequestContext, baseURL: string, firstname: string) {
  await freshMember(request, baseURL, firstname);
  const space = await seedSpace(request, baseURL, 'Trip', [{ name: 'Plan the trip', state: 0 }]);
  const parent = space.tasks['Plan the trip']!;
  const children: Record<string, string> = {};
  for (const name of ['Book the train', 'Pack the tent', 'Buy the maps']) {
    const { setTask } = (await gql(
      request,
      baseURL,
      'mutation ($name: String!, $project: ID, $parent: ID) { setTask(name: $name, project: $project, parentTask: $parent) { id } }',
      { name, project: space.id, parent },
    )) as { setTask: { id: string } };
    children[name] = setTask.id;
  }
  return { space: space.id, children };
}

test.describe('the subtasks panel of the task dialog', () => {
  test('adds a subtask and moves the last one to the top; both survive a reload', async ({
    page,
    context,
    baseURL,
    saveScreenshot,
  }) => {
    const { space, children } = await seedFamily(context.request, baseURL!, 'Sina');
    const openTask = async (id: string) => {
      await page.goto(`/${space}/tasks?t=${id}`);
      await expect(panelOf(page)).toBeVisible();
    };

    // A subtask opens with its parent on top, its siblings below and itself marked.
    await openTask(children['Pack the tent']!);
    const panel = panelOf(page);
    await expect
      .poll(() => namesOf(panel))
      .toEqual(['Plan the trip', 'Book the train', 'Pack the tent', 'Buy the maps']);
    await expect(rowsOf(panel).and(page.locator('[aria-current="true"]'))).toHaveText(
      'Pack the tent',
    );

    await panel.getByRole('button', { name: 'Add subtask' }).click();
    const field = panel.getByPlaceholder('Type a title...');
    await expect(field).toBeFocused();
    await field.fill('Check the weather');
    const created = operation(page, 'SetTask');
    await page.keyboard.press('Enter');
    expect((await created).ok()).toBe(true);
    await expect(field).toHaveCount(0);
    await expect
      .poll(() => namesOf(panel))
      .toEqual([
        'Plan the trip',
        'Book the train',
        'Pack the tent',
        'Buy the maps',
        'Check the weather',
      ]);

    await openTask(children['Pack the tent']!);
    await expect.poll(() => namesOf(panel)).toContain('Check the weather');
    expect((await namesOf(panel)).at(-1)).toBe('Check the weather');

    // The last subtask onto the first one's place.
    const moved = operation(page, 'UpdateSubtaskPosition');
    const last = rowsOf(panel).filter({ hasText: 'Check the weather' });
    const first = rowsOf(panel).filter({ hasText: 'Book the train' });
    await dragTo(page, last, await pointIn(first, 4), { drop: false });
    await expect(page.getByTestId('subtask-drag-overlay')).toHaveText('Check the weather');
    await saveScreenshot('subtasks-row-mid-drag');
    await page.mouse.up();
    const answer = await moved;
    expect(answer.ok()).toBe(true);
    expect(((await answer.json()) as { errors?: unknown[] }).errors).toBeUndefined();
    const reordered = [
      'Plan the trip',
      'Check the weather',
      'Book the train',
      'Pack the tent',
      'Buy the maps',
    ];
    await expect.poll(() => namesOf(panel)).toEqual(reordered);
    // The lifted copy is gone once the row has settled into its place.
    await expect(page.getByTestId('subtask-drag-overlay')).toHaveCount(0);
    await saveScreenshot('subtasks-reordered');

    await openTask(children['Buy the maps']!);
    await expect.poll(() => namesOf(panel)).toEqual(reordered);
  });

  test('a subtask moves with the keyboard too', async ({ page, context, baseURL }) => {
    const { space, children } = await seedFamily(context.request, baseURL!, 'Kai');
    await page.goto(`/${space}/tasks?t=${children['Book the train']}`);
    const panel = panelOf(page);
    await expect
      .poll(() => namesOf(panel))
      .toEqual(['Plan the trip', 'Book the train', 'Pack the tent', 'Buy the maps']);

    // Space picks the focused row up, the arrows carry it, Space puts it down.
    const moved = operation(page, 'UpdateSubtaskPosition');
    // Each key waits for the drag library's spoken answer to the one before.
    const said = page.getByRole('status').filter({ hasText: 'raggable item' });
    const row = rowsOf(panel).filter({ hasText: 'Buy the maps' });
    // Escape puts a lifted row back and leaves the dialog open.
    await row.focus();
    await page.keyboard.press('Space');
    await expect(said).toContainText(`over droppable area ${children['Buy the maps']}`);
    await page.keyboard.press('ArrowUp');
    await expect(said).toContainText(`over droppable area ${children['Pack the tent']}`);
    await page.keyboard.press('Escape');
    await expect(said).toContainText('Dragging was cancelled');
    await expect(page.getByTestId('subtask-drag-overlay')).toHaveCount(0);
    await expect(panel).toBeVisible();
    expect(await namesOf(panel)).toEqual([
      'Plan the trip',
      'Book the train',
      'Pack the tent',
      'Buy the maps',
    ]);

    await row.focus();
    await page.keyboard.press('Space');
    // Lifted, it first lies over its own place.
    await expect(said).toContainText(`over droppable area ${children['Buy the maps']}`);
    for (const over of ['Pack the tent', 'Book the train']) {
      await page.keyboard.press('ArrowUp');
      await expect(said).toContainText(`over droppable area ${children[over]}`);
    }
    await page.keyboard.press('Space');
    expect((await moved).ok()).toBe(true);
    const reordered = ['Plan the trip', 'Buy the maps', 'Book the train', 'Pack the tent'];
    await expect.poll(() => namesOf(panel)).toEqual(reordered);
    // The dialog stays open around the panel.
    await expect(panel).toBeVisible();

    await page.goto(`/${space}/tasks?t=${children['Pack the tent']}`);
    await expect.poll(() => namesOf(panelOf(page))).toEqual(reordered);
  });
});
