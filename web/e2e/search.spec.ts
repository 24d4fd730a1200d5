import type { APIRequestContext, Page } from '@playwright/test';
import { freshMember, gql } from './helpers/accounts';
import { seedSpace, type SeededSpace } from './helpers/tasks';
import { expect, settled, test } from './helpers/test';

// Each test works in an account and a space of its own, so that the demo data stays as it was.

const MARKUP_NAME = 'Quarterly <b>plan</b> review';

async function seedSearchable(request: APIRequestContext, baseURL: string): Promise<SeededSpace> {
  const space = await seedSpace(request, baseURL, 'Roadmap', [
    { name: MARKUP_NAME, state: 0, mine: true },
    { name: 'Plan the offsite (draft)', state: 1 },
    { name: 'Hire a designer', state: 0 },
  ]);
  await gql(
    request,
    baseURL,
    'mutation ($body: String, $project: ID) { setMessage(body: $body, project: $project) { id } }',
    { body: 'Can we plan the budget on Friday?', project: space.id },
  );
  return space;
}

async function openSearch(page: Page) {
  await page.getByTestId('topbar-search').click();
  const dialog = page.locator('[data-dialog="Search"]');
  await expect(dialog).toBeVisible();
  // The input takes the focus by itself.
  await expect(dialog.getByRole('textbox')).toBeFocused();
  return dialog;
}

test.describe('global search', () => {
  test('a task found by a word of its name shows its markup as text and opens in the task dialog', async ({
    page,
    context,
    baseURL,
    saveScreenshot,
  }) => {
    await freshMember(context.request, baseURL!, 'Sana');
    const space = await seedSearchable(context.request, baseURL!);
    await page.setViewportSize({ width: 1440, height: 900 });
    await page.goto(`/${space.id}/tasks`);

    const dialog = await openSearch(page);
    await dialog.getByRole('textbox').fill('plan');
    const hits = dialog.getByTestId('search-hit');
    await expect(hits).toHaveCount(3);
    await expect(dialog.getByText('3 results')).toBeVisible();

    const task = hits.filter({ hasText: 'Quarterly' });
    const title = task.getByTestId('search-hit-title');
    await expect(title).toHaveText(MARKUP_NAME);
    await expect(title.locator('strong')).toHaveText(['plan']);
    await expect(task.locator('b, img')).toHaveCount(0);
    // The message says where it was written instead of a description.
    await expect(hits.filter({ hasText: 'budget' })).toContainText('Space');
    await settled(page, { pointerAway: true });
    await task.hover();
    // On hover the row names its kind.
    await expect(task.getByText('Task', { exact: true })).toBeVisible();
    await saveScreenshot('search-results-light');

    await task.click();
    await expect(dialog).toBeHidden();
    const taskName = page.getByTestId('task-name');
    await expect(taskName).toHaveValue(MARKUP_NAME);
    await expect(page).toHaveURL(new RegExp(`/${space.id}/tasks$`));
    await settled(page, { pointerAway: true });
    // Still open once everything has settled: closing the search did not close it.
    await expect(taskName).toBeVisible();
  });

  test('the kind filter narrows the hits to messages, in the dark theme', async ({
    page,
    context,
    baseURL,
    saveScreenshot,
  }) => {
    await freshMember(context.request, baseURL!, 'Dario');
    await gql(
      context.request,
      baseURL!,
      'mutation { setSetting(name: "darkmode", active: true) { id } }',
    );
    const space = await seedSearchable(context.request, baseURL!);
    await page.setViewportSize({ width: 1440, height: 900 });
    await page.goto(`/${space.id}/tasks`);
    await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');

    const dialog = await openSearch(page);
    await dialog.getByRole('textbox').fill('plan');
    await expect(dialog.getByTestId('search-hit')).toHaveCount(3);
    await settled(page, { pointerAway: true });
    await saveScreenshot('search-results-dark');

    await dialog.getByRole('button', { name: 'Message', exact: true }).click();
    await expect(dialog.getByTestId('search-hit')).toHaveCount(1);
    await expect(dialog.getByTestId('search-hit')).toHaveAttribute('data-type', 'Message');

    await dialog.getByRole('textbox').fill('zebra');
    await expect(dialog.getByText('No results found for the search in Halvenrod')).toBeVisible();
  });
});
