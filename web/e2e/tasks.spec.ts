import { freshMember, gql, welcomeSeen } from './helpers/accounts';
import { signInAs } from './helpers/session';
import {
  chooseGroup,
  chooseView,
  columnNamed,
  columnTitles,
  namesIn,
  openDisplay,
  seedSpace,
  type SeedTask,
} from './helpers/tasks';
import { expect, test } from './helpers/test';

// Each test that changes anything works in an account and a space of its own, made through
// the sign-up, so that the demo data the other tests read stays as it was.

// One task in every due-date column and in both assignee columns.
const PLAN: SeedTask[] = [
  { name: 'Ship the beta', state: 0, dueDays: -3, mine: true },
  { name: 'Write the notes', state: 1, dueDays: 0 },
  { name: 'Call the printer', state: 0, mine: true },
  { name: 'Plan the party', state: 1, dueDays: 3, mine: true },
  { name: 'Book the venue', state: 0, dueDays: 20 },
];

// A space that looks lived in, for the pictures.
const SHOWCASE: SeedTask[] = [
  { name: 'Write the launch post', state: 0, dueDays: 2, mine: true, priority: 2 },
  { name: 'Fix sign-in redirect', state: 0, dueDays: -1, priority: 3 },
  { name: 'Translate the landing page', state: 0, priority: 0 },
  { name: 'Record the demo video', state: 1, dueDays: 0, mine: true, priority: 1 },
  { name: 'Design the pricing page', state: 1, dueDays: 9 },
];

// Where PLAN's tasks stand in each grouping.
const EXPECTED: Record<'Section' | 'Due Date' | 'Assignee', Record<string, string[]>> = {
  Section: {
    'To do': ['Ship the beta', 'Call the printer', 'Book the venue'],
    'In progress': ['Write the notes', 'Plan the party'],
    Done: [],
  },
  'Due Date': {
    Today: ['Write the notes'],
    'Next 7 Days': ['Plan the party'],
    Overdue: ['Ship the beta'],
    Later: ['Book the venue'],
    'No Due Date': ['Call the printer'],
  },
  // In the order the sets first appear among the recent tasks, newest first.
  Assignee: {
    'No Assignees': ['Write the notes', 'Book the venue'],
    Gia: ['Ship the beta', 'Call the printer', 'Plan the party'],
  },
};

test.describe('the Tasks screen', () => {
  // One test per view: the six view and grouping pairs in one test outlast its time limit on
  // a loaded machine.
  for (const view of ['Board', 'List'] as const) {
    test(`the ${view.toLowerCase()} in each grouping${view === 'List' ? ', kept per space over a reload' : ''}`, async ({
      page,
      context,
      baseURL,
    }) => {
      await freshMember(context.request, baseURL!, 'Gia');
      const space = await seedSpace(context.request, baseURL!, 'Party', PLAN);
      const other =
        view === 'List'
          ? await seedSpace(context.request, baseURL!, 'Errands', [
              { name: 'Buy stamps', state: 0 },
            ])
          : undefined;
      await page.goto(`/${space.id}/tasks`);
      await expect(page.getByTestId('board')).toHaveAttribute('data-view', 'board');
      if (view === 'List') await chooseView(page, 'List');
      for (const group of ['Due Date', 'Assignee', 'Section'] as const) {
        await chooseGroup(page, group);
        const columns = EXPECTED[group];
        await expect.poll(() => columnTitles(page)).toEqual(Object.keys(columns));
        for (const [title, names] of Object.entries(columns)) {
          const column = columnNamed(page, title);
          await expect.poll(() => namesIn(column), `${view} by ${group}: ${title}`).toEqual(names);
          if (names.length === 0) await expect(column.getByTestId('column-empty')).toBeVisible();
        }
      }
      if (!other) return;

      // The list by due date, kept for this space over a reload.
      await chooseGroup(page, 'Due Date');
      await page.reload();
      await expect(page.getByTestId('board')).toHaveAttribute('data-view', 'list');
      await expect.poll(() => columnTitles(page)).toEqual(Object.keys(EXPECTED['Due Date']));
      await expect.poll(() => namesIn(columnNamed(page, 'Overdue'))).toEqual(['Ship the beta']);

      // Another space keeps its own settings: the board by section.
      await page.goto(`/${other.id}/tasks`);
      await expect(page.getByTestId('board')).toHaveAttribute('data-view', 'board');
      await expect.poll(() => columnTitles(page)).toEqual(['To do', 'In progress', 'Done']);
      await expect.poll(() => namesIn(columnNamed(page, 'To do'))).toEqual(['Buy stamps']);
      await page.goto(`/${space.id}/tasks`);
      await expect(page.getByTestId('board')).toHaveAttribute('data-view', 'list');
      await expect.poll(() => columnTitles(page)).toEqual(Object.keys(EXPECTED['Due Date']));
    });
  }

  test('all spaces show the five due-date columns as a list, whatever is stored', async ({
    page,
    context,
    baseURL,
  }) => {
    await signInAs(context, baseURL!);
    await welcomeSeen(context.request, baseURL!);
    // A board by section stored for all spaces: not what this screen shows.
    await page.addInitScript(() =>
      localStorage.setItem(
        'filters_overview_tasks',
        JSON.stringify({ grid: true, group: 'section' }),
      ),
    );
    await page.goto('/overview/tasks');
    await expect(page.getByTestId('board')).toHaveAttribute('data-view', 'list');
    const titles = ['Today', 'Next 7 Days', 'Overdue (Last 2 Months)', 'Later', 'No Due Date'];
    await expect.poll(() => columnTitles(page)).toEqual(titles);
    // Demo tasks by their deadlines (three days ago, in three days, none), each in one column.
    // One section at a time: each is scrolled into view to draw its rows.
    const byColumn = async () => {
      const names: Record<string, string[]> = {};
      for (const t of titles) names[t] = await namesIn(columnNamed(page, t));
      return names;
    };
    await expect.poll(byColumn).toMatchObject({
      'Overdue (Last 2 Months)': expect.arrayContaining(['Record the demo video']),
      'Next 7 Days': expect.arrayContaining(['Test on slow networks']),
      'No Due Date': expect.arrayContaining(['Write the launch post']),
    });
    const shown = Object.values(await byColumn()).flat();
    expect(new Set(shown).size).toBe(shown.length);

    // Neither the view, nor the grouping, nor the completed window can be chosen here.
    const menu = await openDisplay(page);
    await expect(menu.getByRole('menuitem', { name: /Filter By/ })).toBeVisible();
    for (const name of [/^List$/, /^Board$/, /Group by/, /Completed Tasks/]) {
      await expect(menu.getByRole('menuitem', { name })).toHaveCount(0);
    }
  });

  for (const theme of ['light', 'dark'] as const) {
    test(`the board and the list in the ${theme} theme`, async ({
      page,
      context,
      baseURL,
      saveScreenshot,
    }) => {
      // An account of its own: the dark setting must not reach the demo accounts others share.
      await freshMember(context.request, baseURL!, 'Noor');
      if (theme === 'dark') {
        await gql(
          context.request,
          baseURL!,
          'mutation { setSetting(name: "darkmode", active: true) { id } }',
        );
      }
      const space = await seedSpace(context.request, baseURL!, 'Launch', SHOWCASE);
      await page.goto(`/${space.id}/tasks`);
      await expect(page.locator('html')).toHaveAttribute('data-theme', theme);
      for (const view of ['Board', 'List'] as const) {
        if (view === 'List') await chooseView(page, 'List');
        await expect
          .poll(() => namesIn(columnNamed(page, 'In progress')))
          .toEqual(['Record the demo video', 'Design the pricing page']);
        await expect(columnNamed(page, 'Done').getByTestId('column-empty')).toBeVisible();
        // At rest: the start screen gone, nothing hovered, no menu open.
        await expect(page.getByTestId('hv-loading')).toHaveCount(0);
        await page.mouse.move(5, 790);
        await expect(page.getByRole('menu')).toHaveCount(0);
        await saveScreenshot(`tasks-${view.toLowerCase()}-${theme}`);
      }
    });
  }
});
