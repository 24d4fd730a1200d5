import { freshMember } from './helpers/accounts';
import {
  chooseGroup,
  chooseView,
  columnNamed,
  columnTitles,
  namesIn,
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

test.describe('the Tasks screen', () => {
  test('the board and the list in each grouping, kept per space over a reload', async ({
    page,
    context,
    baseURL,
  }) => {
    await freshMember(context.request, baseURL!, 'Gia');
    const space = await seedSpace(context.request, baseURL!, 'Party', PLAN);
    const other = await seedSpace(context.request, baseURL!, 'Errands', [
      { name: 'Buy stamps', state: 0 },
    ]);
    await page.goto(`/${space.id}/tasks`);
    await expect(page.getByTestId('board')).toHaveAttribute('data-view', 'board');

    const expected: Record<'Section' | 'Due Date' | 'Assignee', Record<string, string[]>> = {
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
    for (const view of ['Board', 'List'] as const) {
      if (view === 'List') await chooseView(page, 'List');
      for (const group of ['Due Date', 'Assignee', 'Section'] as const) {
        await chooseGroup(page, group);
        const columns = expected[group];
        await expect.poll(() => columnTitles(page)).toEqual(Object.keys(columns));
        for (const [title, names] of Object.entries(columns)) {
          const column = columnNamed(page, title);
          await expect.poll(() => namesIn(column), `${view} by ${group}: ${title}`).toEqual(names);
          if (names.length === 0) await expect(column.getByTestId('column-empty')).toBeVisible();
        }
      }
    }

    // The list by due date, kept for this space over a reload.
    await chooseGroup(page, 'Due Date');
    await page.reload();
    await expect(page.getByTestId('board')).toHaveAttribute('data-view', 'list');
    await expect.poll(() => columnTitles(page)).toEqual(Object.keys(expected['Due Date']));
    await expect.poll(() => namesIn(columnNamed(page, 'Overdue'))).toEqual(['Ship the beta']);

    // Another space keeps its own settings: the board by section.
    await page.goto(`/${other.id}/tasks`);
    await expect(page.getByTestId('board')).toHaveAttribute('data-view', 'board');
    await expect.poll(() => columnTitles(page)).toEqual(['To do', 'In progress', 'Done']);
    await expect.poll(() => namesIn(columnNamed(page, 'To do'))).toEqual(['Buy stamps']);
    await page.goto(`/${space.id}/tasks`);
    await expect(page.getByTestId('board')).toHaveAttribute('data-view', 'list');
    await expect.poll(() => columnTitles(page)).toEqual(Object.keys(expected['Due Date']));
  });
});
