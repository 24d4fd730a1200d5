import type { Page } from '@playwright/test';
import { freshMember, gql } from './helpers/accounts';
import { operation, seedSpace } from './helpers/tasks';
import { expect, test } from './helpers/test';

// Each test works in an account of its own, so that the demo data stays as it was.

const WORK = [
  { name: 'Review the draft', state: 0, dueDays: 0, mine: true },
  { name: 'Archive the old plan', state: 2, dueDays: 0, mine: true },
  { name: 'Print the flyers', state: 1, dueDays: 2, mine: true },
  { name: 'Order the banners', state: 0, dueDays: 0 },
];

const yourWork = (page: Page) => page.getByTestId('home-your-work');
const rowNames = (page: Page) => yourWork(page).getByTestId('home-task').allTextContents();

test.describe('home', () => {
  for (const theme of ['light', 'dark'] as const) {
    test(`lists my open tasks due around now, in the ${theme} theme`, async ({
      page,
      context,
      baseURL,
      saveScreenshot,
    }) => {
      await freshMember(context.request, baseURL!, 'Ines');
      if (theme === 'dark') {
        await gql(
          context.request,
          baseURL!,
          'mutation { setSetting(name: "darkmode", active: true) { id } }',
        );
      }
      const space = await seedSpace(context.request, baseURL!, 'Launch', WORK);
      await page.setViewportSize({ width: 1440, height: 900 });
      await page.goto(`/${space.id}`);
      await expect(page.locator('html')).toHaveAttribute('data-theme', theme);
      await expect(page.getByTestId('home-greeting')).toHaveText(
        /^Good (morning|afternoon|evening), Ines$/,
      );
      await expect
        .poll(() => rowNames(page))
        .toEqual([
          expect.stringContaining('Review the draft'),
          expect.stringContaining('Print the flyers'),
        ]);
      await expect(yourWork(page).getByText('Archive the old plan')).toHaveCount(0);
      await expect(page.getByText('No upcoming events')).toBeVisible();
      await expect(page.getByText('No recent activity yet')).toBeVisible();
      await expect(page.getByTestId('home-reports')).toHaveCount(0);

      // A click on a row opens the task.
      await yourWork(page).getByText('Review the draft').click();
      const dialog = page.getByRole('dialog').filter({ has: page.getByTestId('task-name') });
      await expect(dialog.getByTestId('task-name')).toHaveText('Review the draft');
      await page.keyboard.press('Escape');
      await expect(dialog).toHaveCount(0);

      await expect(page.getByTestId('hv-loading')).toHaveCount(0);
      await page.mouse.move(5, 890);
      await saveScreenshot(`home-${theme}`);
    });
  }

  test('quick create makes a task on the service, due now and mine, and lists it', async ({
    page,
    context,
    baseURL,
  }) => {
    await freshMember(context.request, baseURL!, 'Omar');
    await page.goto('/overview');
    await expect(page.getByText('No tasks assigned to you')).toBeVisible();
    await yourWork(page).getByRole('button', { name: 'New Task' }).click();
    const field = yourWork(page).getByPlaceholder('Task name...');
    await field.fill('Sketch the poster');
    const created = operation(page, 'SetTask');
    await field.press('Enter');
    const answer = (await (await created).json()) as {
      data: { setTask: { id: string } };
    };
    await expect(field).toHaveValue('');
    await expect(field).toBeVisible();
    await expect.poll(() => rowNames(page)).toEqual([expect.stringContaining('Sketch the poster')]);

    const { getTask, getUser } = (await gql(
      context.request,
      baseURL!,
      `query ($id: ID!) { getUser { id } getTask(id: $id) { name deadline users { id }
        project { id isPersonal } stateProject { value } positionSection } }`,
      { id: answer.data.setTask.id },
    )) as {
      getUser: { id: string };
      getTask: {
        name: string;
        deadline: string;
        users: { id: string }[];
        project: { isPersonal: boolean };
        stateProject: { value: string };
        positionSection: number;
      };
    };
    expect(getTask).toMatchObject({
      name: 'Sketch the poster',
      users: [{ id: getUser.id }],
      project: { isPersonal: true },
      stateProject: { value: 'To do' },
    });
    expect(Math.abs(Date.parse(getTask.deadline) - Date.now())).toBeLessThan(60_000);
    // Placed by the board's rule, not by the clock.
    expect(Math.abs(getTask.positionSection)).toBeLessThan(1000);

    await field.press('Escape');
    await expect(yourWork(page).getByPlaceholder('Task name...')).toHaveCount(0);
  });
});
