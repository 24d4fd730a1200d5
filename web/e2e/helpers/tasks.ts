import type { APIRequestContext, Locator, Page, Response } from '@playwright/test';
import { expect } from '@playwright/test';
import { gql } from './accounts';

const DAY = 24 * 60 * 60 * 1000;

export interface SeedTask {
  name: string;
  /** Index of its column among the space's states, in their order. */
  state: number;
  /** Days from now to its deadline (0: now); none when left out. */
  dueDays?: number;
  /** Assigned to the signed-in member; else to nobody. */
  mine?: boolean;
  /** 0 (low) to 3 (urgent); none when left out. */
  priority?: number;
}

export interface SeededSpace {
  id: string;
  states: { id: string; value: string }[];
  /** Task ids by name. */
  tasks: Record<string, string>;
  userId: string;
}

/**
 * A new space of the session's member with the given tasks, each placed after the previous
 * one in every grouping's order.
 */
export async function seedSpace(
  request: APIRequestContext,
  baseURL: string,
  name: string,
  tasks: readonly SeedTask[],
): Promise<SeededSpace> {
  const { getUser } = (await gql(request, baseURL, 'query { getUser { id } }')) as {
    getUser: { id: string };
  };
  const { setProject } = (await gql(
    request,
    baseURL,
    'mutation ($name: String!) { setProject(name: $name) { id } }',
    { name },
  )) as { setProject: { id: string } };
  const { getStatesProject } = (await gql(
    request,
    baseURL,
    'query ($project: ID) { getStatesProject(project: $project) { id value position } }',
    { project: setProject.id },
  )) as { getStatesProject: { id: string; value: string; position: number }[] };
  const states = [...getStatesProject].sort((a, b) => a.position - b.position);
  const ids: Record<string, string> = {};
  for (const [i, task] of tasks.entries()) {
    const { setTask } = (await gql(
      request,
      baseURL,
      `mutation ($project: ID, $state: ID, $name: String!, $users: [ID!], $deadline: DateTime,
        $priority: Int, $p: Float) {
        setTask(project: $project, stateProject: $state, name: $name, users: $users,
          deadline: $deadline, priority: $priority, positionSection: $p, positionDuedate: $p,
          positionAsignee: $p) { id }
      }`,
      {
        project: setProject.id,
        state: states[task.state]!.id,
        name: task.name,
        users: task.mine ? [getUser.id] : [],
        deadline:
          task.dueDays === undefined
            ? null
            : new Date(Date.now() + task.dueDays * DAY).toISOString(),
        priority: task.priority ?? null,
        p: i + 1,
      },
    )) as { setTask: { id: string } };
    ids[task.name] = setTask.id;
  }
  return {
    id: setProject.id,
    states: states.map(({ id, value }) => ({ id, value })),
    tasks: ids,
    userId: getUser.id,
  };
}

/** An answer of the service to the named operation. */
export function operation(page: Page, name: string): Promise<Response> {
  return page.waitForResponse(
    (response) =>
      response.request().method() === 'POST' &&
      (response.request().postData()?.includes(`"operationName":"${name}"`) ?? false),
  );
}

/** Counts the service's answers to the named operation from now on, refused ones apart. */
export function countAnswers(page: Page, name: string): { ok: number; refused: number } {
  const count = { ok: 0, refused: 0 };
  page.on('response', (response) => {
    if (!response.request().postData()?.includes(`"operationName":"${name}"`)) return;
    void response
      .json()
      .then((body: { errors?: unknown[] }) => {
        if (response.ok() && !body.errors?.length) count.ok += 1;
        else count.refused += 1;
      })
      .catch(() => (count.refused += 1));
  });
  return count;
}

/** The column whose header reads `title`. */
export function columnNamed(page: Page, title: string): Locator {
  return page
    .getByTestId('board-column')
    .filter({ has: page.getByTestId('state-header').getByText(title, { exact: true }) });
}

/** The task names a column shows, in order. */
export async function namesIn(column: Locator): Promise<string[]> {
  // A list section out of view draws no rows: it draws them in the frame after it comes in.
  await column.scrollIntoViewIfNeeded();
  await column.evaluate(
    () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
  );
  return column
    .locator('[data-item-id] [id^="text-dashboard-"]')
    .evaluateAll((names) => names.map((name) => name.textContent ?? ''));
}

/** The column titles in order. */
export function columnTitles(page: Page): Promise<string[]> {
  return page
    .getByTestId('board')
    .getByTestId('state-header')
    .locator('[id^="text-dashboard-"]')
    .evaluateAll((titles) => titles.map((title) => title.textContent ?? ''));
}

/** The card or row of a task in the board (not the copy a drag carries). */
export function itemOf(page: Page, taskId: string): Locator {
  return page.getByTestId('board').locator(`[data-item-id="${taskId}"]`);
}

/** Opens the display menu and answers it. */
export async function openDisplay(page: Page): Promise<Locator> {
  await page.getByRole('button', { name: 'Display', exact: true }).click();
  const menu = page.getByRole('menu');
  await expect(menu).toBeVisible();
  return menu;
}

/** Chooses the list or the board in the display menu. */
export async function chooseView(page: Page, view: 'List' | 'Board') {
  const menu = await openDisplay(page);
  await menu.getByRole('menuitem', { name: view, exact: true }).click();
  await expect(page.getByTestId('board')).toHaveAttribute(
    'data-view',
    view === 'List' ? 'list' : 'board',
  );
}

/** Chooses a grouping ("Section", "Assignee", "Due Date") in the display menu. */
export async function chooseGroup(page: Page, group: 'Section' | 'Assignee' | 'Due Date') {
  const menu = await openDisplay(page);
  await menu.getByRole('menuitem', { name: /Group by/ }).click();
  await page
    .getByRole('menu', { name: /Group by/ })
    .getByRole('menuitem', { name: new RegExp(`^${group}$`, 'i') })
    .click();
  await expect(page.getByRole('menu')).toHaveCount(0);
}

/**
 * Drags with the mouse from the centre of `from` to `to` in small steps, first a few
 * pixels to start the drag, and lets go there unless told not to.
 */
export async function dragTo(
  page: Page,
  from: Locator,
  to: { x: number; y: number },
  { drop = true }: { drop?: boolean } = {},
) {
  const box = (await from.boundingBox())!;
  const start = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  await page.mouse.move(start.x + 4, start.y + 8, { steps: 4 });
  await page.mouse.move(to.x, to.y, { steps: 16 });
  // One more small move over the target, so that the drop area under the pointer is known.
  await page.mouse.move(to.x + 1, to.y + 1, { steps: 2 });
  if (drop) await page.mouse.up();
}

/** A point inside a locator's box: its centre, or `dy` px below its top. */
export async function pointIn(locator: Locator, dy?: number): Promise<{ x: number; y: number }> {
  const box = (await locator.boundingBox())!;
  return { x: box.x + box.width / 2, y: dy === undefined ? box.y + box.height / 2 : box.y + dy };
}
