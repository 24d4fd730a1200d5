import { expect, test } from './helpers/test';
import { signInAs } from './helpers/session';

test.describe('the dashboard', () => {
  test.beforeEach(async ({ context, baseURL }) => {
    await signInAs(context, baseURL!);
  });

  test('a task link opens the task dialog and leaves the address without its query', async ({
    page,
    saveScreenshot,
  }) => {
    await page.goto('/overview?t=task-7&f=file-1');
    const dialog = page.getByRole('dialog', { name: 'Task' });
    await expect(dialog).toBeVisible();
    await expect(page).toHaveURL(/\/overview$/);
    // Only the task: the file link went with the rest of the query.
    await expect(page.getByRole('dialog')).toHaveCount(1);
    await saveScreenshot('dashboard-task-link');
    await dialog.getByRole('button', { name: 'Close' }).click();
    await expect(page.getByRole('dialog')).toHaveCount(0);
    await expect(page.getByTestId('home-greeting')).toBeVisible();
  });

  test('an error left by a redirect shows as a toast and leaves the address', async ({ page }) => {
    await page.goto('/overview?error=Sign-in%20was%20cancelled');
    const toast = page.getByTestId('toast');
    await expect(toast).toHaveAttribute('data-variant', 'error');
    await expect(toast).toContainText('Error: Sign-in was cancelled');
    await expect(page).toHaveURL(/\/overview$/);
  });

  test("a space path shows its section's screen", async ({
    page,
    context,
    baseURL,
    saveScreenshot,
  }) => {
    const response = await context.request.post(baseURL!, {
      data: { query: 'query { getProjects { id } }' },
    });
    const body = (await response.json()) as { data: { getProjects: { id: string }[] } };
    const space = body.data.getProjects[0]!.id;
    await page.goto(`/${space}/docs`);
    const main = page.locator('main[data-page="Dashboard"]');
    await expect(main).toHaveAttribute('data-screen', 'docs');
    await expect(main.getByRole('heading', { name: 'Docs' })).toBeVisible();
    await expect(page.getByTestId('hv-loading')).toHaveCount(0);
    await expect(page.getByTestId('toast')).toHaveCount(0);
    await saveScreenshot('dashboard-docs');
  });

  test("shows the screen's skeleton while its code loads", async ({ page, saveScreenshot }) => {
    let release!: () => void;
    const released = new Promise<void>((resolve) => (release = resolve));
    await page.route(/\/assets\/Tasks-[\w-]+\.js$/, async (route) => {
      await released;
      await route.continue();
    });
    await page.goto('/overview/tasks');
    const loader = page.locator('[data-loader="TasksLoader"]');
    await expect(loader).toBeVisible();
    await expect(page.getByTestId('hv-loading')).toHaveCount(0);
    await saveScreenshot('dashboard-tasks-skeleton');
    release();
    await expect(page.getByTestId('tasks-screen')).toBeVisible();
    await expect(loader).toHaveCount(0);
  });
});
