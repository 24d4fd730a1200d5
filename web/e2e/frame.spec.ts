import { expect, test } from './helpers/test';
import { freshAccount, gql } from './helpers/accounts';
import { signInAs } from './helpers/session';

test.describe('the dashboard frame', () => {
  test.beforeEach(async ({ context, baseURL }) => {
    await signInAs(context, baseURL!);
  });

  test('the rail reaches every section, with the sidebar, tree and top bar on each screen', async ({
    page,
    saveScreenshot,
  }) => {
    await page.goto('/overview');
    const main = page.locator('main[data-page="Dashboard"]');
    await expect(main).toHaveAttribute('data-screen', 'home');
    await expect(page.getByTestId('hv-loading')).toHaveCount(0);
    for (const [section, screen] of [
      ['tasks', 'tasks'],
      ['docs', 'docs'],
      ['files', 'files'],
      ['meets', 'meets'],
      ['overview', 'home'],
    ] as const) {
      await page.getByTestId(`rail-${section}`).click();
      await expect(main).toHaveAttribute('data-screen', screen);
      await expect(page.getByTestId('sidebar-rail')).toBeVisible();
      await expect(page.getByTestId('topbar')).toBeVisible();
      await expect(page.getByTestId('breadcrumb')).toBeVisible();
    }
    // The demo spaces are listed under "All Spaces".
    await expect(page.getByTestId('sidebar-spaces').getByText('All Spaces')).toBeVisible();
    await expect(page.getByTestId('sidebar-spaces').getByText('Launch')).toBeVisible();
    await expect(page.getByTestId('toast')).toHaveCount(0);

    for (const screen of ['home', 'tasks'] as const) {
      await page.getByTestId(screen === 'home' ? 'rail-overview' : 'rail-tasks').click();
      await expect(main).toHaveAttribute('data-screen', screen);
      await saveScreenshot(`frame-${screen}-light`);
    }
    await page.getByTestId('sidebar-pin').click();
    await page.getByTestId('rail-docs').hover();
    // Unpinned, the panel floats over the content right at the rail's edge.
    const rail = (await page.getByTestId('sidebar-rail').boundingBox())!;
    await expect
      .poll(async () => (await page.getByTestId('sidebar-panel').boundingBox())?.x)
      .toBe(rail.x + rail.width);
    await expect(main).toHaveAttribute('data-screen', 'tasks');
    await saveScreenshot('frame-floating-panel');
  });

  test('the frame in the dark theme', async ({ page, context, baseURL, saveScreenshot }) => {
    // An account of its own: the dark setting must not reach the demo accounts others share.
    await freshAccount(context.request, baseURL!, 'Dara');
    await gql(
      context.request,
      baseURL!,
      'mutation { setSetting(name: "darkmode", active: true) { id } }',
    );
    const main = page.locator('main[data-page="Dashboard"]');
    for (const [path, screen] of [
      ['/overview', 'home'],
      ['/overview/tasks', 'tasks'],
    ] as const) {
      await page.goto(path);
      await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
      await expect(main).toHaveAttribute('data-screen', screen);
      await expect(page.getByTestId('hv-loading')).toHaveCount(0);
      await saveScreenshot(`frame-${screen}-dark`);
    }
  });

  test('the calendar toggle opens and closes the slide panel', async ({ page }) => {
    await page.goto('/overview');
    const toggle = page.getByRole('button', { name: 'Calendar' });
    await toggle.click();
    await expect(toggle).toHaveAttribute('aria-pressed', 'true');
    await toggle.click();
    await expect(toggle).toHaveAttribute('aria-pressed', 'false');
  });

  test('Logout lands on the sign-in page with the sign-in cookies gone', async ({
    page,
    context,
  }) => {
    await page.goto('/overview');
    await page.getByRole('button', { name: 'Profile' }).click();
    await page.getByRole('menuitem', { name: 'Logout' }).click();
    await expect(page).toHaveURL(/\/signin$/);
    const names = (await context.cookies()).map((cookie) => cookie.name);
    expect(names).not.toContain('ws-access-token');
    expect(names).not.toContain('user');
  });
});
