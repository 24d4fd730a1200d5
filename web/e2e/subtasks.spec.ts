import type { Locator, Page } from '@playwright/test';
import { freshMember, gql } from './helpers/accounts';
import { dragTo, operation, pointIn, seedSpace } from './helpers/tasks';
import { expect, test } from './helpers/test';

// Wide enough for the dialog to show its subtasks panel.
test.use({ viewport: { width: 1440, height: 900 } });

const panelOf = (page: Page) => page.getByRole('complementary', { name: 'Subtasks' });
const rowsOf = (panel: Locator) => panel.getByTestId('subtask-row');
const namesOf = (panel: Locator) =>
  rowsOf(panel).evaluateAll((rows) => rows.map((row) => row.textContent?.trim() ?? ''));

test.describe('the subtasks panel of the task dialog', () => {
  test('adds a subtask and moves the last one to the top; both survive a reload', async ({
    page,
    context,
    baseURL,
    saveScreenshot,
  }) => {
    await freshMember(context.request, baseURL!, 'Sina');
    const space = await seedSpace(context.request, baseURL!, 'Trip', [
      { name: 'Plan the trip', state: 0 },
    ]);
    const parent = space.tasks['Plan the trip']!;
    const children: Record<string, string> = {};
    for (const name of ['Book the train', 'Pack the tent', 'Buy the maps']) {
      const { setTask } = (await gql(
        context.request,
        baseURL!,
        'mutation ($name: String!, $project: ID, $parent: ID) { setTask(name: $name, project: $project, parentTask: $parent) { id } }',
        { name, project: space.id, parent },
      )) as { setTask: { id: string } };
      children[name] = setTask.id;
    }
    const openTask = async (id: string) => {
      await page.goto(`/${space.id}/tasks?t=${id}`);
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
});
