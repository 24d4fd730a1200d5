import { expect, test } from './helpers/test';
import { freshAccount, gql, welcomeSeen } from './helpers/accounts';
import { signInAs } from './helpers/session';

test.describe('the dashboard frame', () => {
  test.beforeEach(async ({ context, baseURL }) => {
    await signInAs(context, baseURL!);
    await welcomeSeen(context.request, baseURL!);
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

  test('a reorder of the space tree by dragging survives a reload', async ({
    page,
    context,
    baseURL,
  }) => {
    // An account of its own: the demo spaces' order is read by tests running beside this one.
    await freshAccount(context.request, baseURL!, 'Rhea');
    for (const name of ['Alpha', 'Beta', 'Gamma']) {
      await gql(
        context.request,
        baseURL!,
        'mutation ($name: String!) { setProject(name: $name) { id } }',
        { name },
      );
    }
    await page.goto('/overview');
    const tree = page.getByTestId('sidebar-spaces');
    // The spaces that can be dragged: all but the personal one, which has no grip.
    const movable = tree.locator('[data-testid^="space-row-"]:has([aria-label="Drag to reorder"])');
    const order = () =>
      movable
        .locator(':scope > button:first-child')
        .evaluateAll((rows) => rows.map((row) => row.getAttribute('aria-label')));
    await expect.poll(order).toEqual(expect.arrayContaining(['Alpha', 'Beta', 'Gamma']));
    const before = await order();
    const moved = before.at(-1)!;
    const rowOf = (name: string) =>
      movable.filter({ has: page.getByRole('button', { name, exact: true }) }).first();

    await rowOf(moved).hover();
    const from = (await rowOf(moved)
      .getByRole('button', { name: 'Drag to reorder' })
      .boundingBox())!;
    const to = (await rowOf(before[0]!).boundingBox())!;
    const saved = page.waitForResponse(
      (response) => response.request().postData()?.includes('UpdateSpacePosition') ?? false,
    );
    await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
    await page.mouse.down();
    // Past the sensor's 4 px start, then onto the first space in small steps.
    await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2 - 8, { steps: 4 });
    await page.mouse.move(from.x + from.width / 2, to.y + 2, { steps: 12 });
    await page.mouse.up();
    expect((await saved).ok()).toBe(true);

    const after = [moved, ...before.filter((name) => name !== moved)];
    await expect.poll(order).toEqual(after);
    await page.reload();
    await expect.poll(order).toEqual(after);
  });

  test('the panel width survives a reload', async ({ page }) => {
    await page.goto('/overview');
    const panel = page.getByTestId('sidebar-panel');
    const handle = page.getByTestId('sidebar-resize');
    const start = (await panel.boundingBox())!;
    const grip = (await handle.boundingBox())!;
    await page.mouse.move(grip.x + grip.width / 2, grip.y + 40);
    await page.mouse.down();
    await page.mouse.move(grip.x + grip.width / 2 + 60, grip.y + 40, { steps: 6 });
    await page.mouse.up();
    await expect
      .poll(async () => (await panel.boundingBox())!.width)
      .toBeGreaterThan(start.width + 40);
    const widened = Math.round((await panel.boundingBox())!.width);
    await page.reload();
    await expect.poll(async () => Math.round((await panel.boundingBox())!.width)).toBe(widened);
    // Back to the usual width for the tests that share this account's browser storage.
    await page.evaluate(() => localStorage.removeItem('sidebar-width'));
  });

  test('Ask AI opens one empty conversation, and Chats opens the chats', async ({
    page,
    context,
    baseURL,
  }) => {
    await freshAccount(context.request, baseURL!, 'Aiko');
    await page.goto('/overview');
    const created: string[] = [];
    page.on('response', (response) => {
      if (!response.request().postData()?.includes('SetAiConversation')) return;
      void response
        .json()
        .then((body: { data?: { setAiConversation?: { id: string } } }) =>
          created.push(body.data?.setAiConversation?.id ?? 'refused'),
        );
    });
    // A double click: the second press finds the first one's request still out.
    await page.getByTestId('rail-askai').dblclick();
    await expect(page).toHaveURL(/\/chats\/[^/?]+\?type=ai$/);
    await expect.poll(() => created).toHaveLength(1);
    expect(page.url()).toContain(`/chats/${created[0]}?type=ai`);

    await page.getByTestId('rail-chats').click();
    await expect(page).toHaveURL(/\/chats/);
    await expect(page.getByTestId('sidebar-rail')).toBeVisible();
    await expect(page.getByTestId('topbar')).toBeVisible();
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
