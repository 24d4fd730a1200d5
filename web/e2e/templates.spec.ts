import type { APIRequestContext, Page, Route } from '@playwright/test';
import { freshAccount, gql, reloadDark } from './helpers/accounts';
import { operation } from './helpers/tasks';
import { expect, settled, test } from './helpers/test';

async function call<T>(request: APIRequestContext, baseURL: string, query: string, vars = {}) {
  return (await gql(request, baseURL, query, vars)) as T;
}

interface TaskOnService {
  id: string;
  name: string;
  priority: number | null;
  color: string | null;
  isTemplate: boolean;
  length: {
    weeks: number | null;
    days: number | null;
    hours: number | null;
    minutes: number | null;
  } | null;
  project: { id: string } | null;
}

interface TemplateOnService {
  id: string;
  name: string;
  type: string;
  tasks: TaskOnService[];
}

const TASK_FIELDS =
  'id name priority color isTemplate length { weeks days hours minutes } project { id }';
const TEMPLATES = `query { getTemplates { id name type tasks { ${TASK_FIELDS} } } }`;

const lengthInMinutes = (length: TaskOnService['length']) =>
  (((length?.weeks ?? 0) * 7 + (length?.days ?? 0)) * 24 + (length?.hours ?? 0)) * 60 +
  (length?.minutes ?? 0);

const taskDialog = (page: Page) =>
  page.getByRole('dialog').filter({ has: page.getByTestId('task-name') });

/** Whether the service took the next request of the named operation, else why not. */
async function answerTo(page: Page, name: string): Promise<{ ok: boolean; errors?: string[] }> {
  const response = await operation(page, name);
  const body = (await response.json()) as { errors?: { message: string }[] };
  if (body.errors?.length) return { ok: false, errors: body.errors.map((e) => e.message) };
  return { ok: response.ok() };
}

/**
 * Holds the page's requests of the named operation until `release` is called, so that what
 * the page shows before the service answers can be checked.
 */
async function holdOperation(page: Page, name: string) {
  let release!: () => void;
  const released = new Promise<void>((resolve) => (release = resolve));
  const passed: Promise<void>[] = [];
  const handler = (route: Route) => {
    if (!route.request().postData()?.includes(`"operationName":"${name}"`)) return route.fallback();
    const passing = released.then(() => route.continue());
    passed.push(passing);
    return passing;
  };
  await page.route('**/*', handler);
  return {
    held: () => passed.length,
    release: async () => {
      release();
      await Promise.all(passed);
      await page.unroute('**/*', handler);
    },
  };
}

test.describe('templates', () => {
  test('a list template keeps the two confirmed tasks and leaves the pending one out', async ({
    page,
    context,
    baseURL,
    saveScreenshot,
  }) => {
    await freshAccount(context.request, baseURL!, 'Tova');
    const { setProject } = await call<{ setProject: { id: string } }>(
      page.request,
      baseURL!,
      'mutation ($name: String!) { setProject(name: $name) { id } }',
      { name: 'Workshop' },
    );
    const space = setProject.id;
    const { setTag } = await call<{ setTag: { id: string } }>(
      page.request,
      baseURL!,
      'mutation ($name: String!, $project: ID!) { setTag(name: $name, project: $project, isSprint: true) { id } }',
      { name: 'Onboarding', project: space },
    );
    for (const name of ['Laptop', 'Badge', 'Welcome lunch'])
      await call(
        page.request,
        baseURL!,
        'mutation ($name: String!, $project: ID, $sprint: ID) { setTask(name: $name, project: $project, sprint: $sprint) { id } }',
        { name, project: space, sprint: setTag.id },
      );

    await page.goto(`/${space}/tasks`);
    const row = page.getByTestId(`list-row-${setTag.id}`);
    await row.hover();
    await row.getByRole('button', { name: 'List menu' }).click();
    await page.getByRole('menuitem', { name: 'Save as template' }).click();

    const dialog = page.locator('[data-dialog="ListTemplateDialog"]');
    await expect(dialog.getByRole('listitem')).toHaveCount(3);
    await dialog.getByRole('button', { name: 'Confirm Laptop' }).click();
    await dialog.getByRole('button', { name: 'Confirm Badge' }).click();
    await expect(dialog.getByRole('button', { name: /^Confirm/ })).toHaveCount(1);
    await dialog.getByRole('button', { name: 'Create' }).click();
    await expect(dialog).toHaveCount(0);
    await expect(page.getByTestId('toast').getByText('Template created')).toBeVisible();

    await page.goto(`/${space}/profile/templates`);
    const lists = page.getByRole('region', { name: 'List templates' });
    await expect(lists.getByTestId('template-row')).toHaveText(/Onboarding\s*2 tasks/);
    const { getTemplates } = await call<{
      getTemplates: { name: string; tasks: { name: string }[] }[];
    }>(page.request, baseURL!, 'query { getTemplates { name tasks { name } } }');
    expect(getTemplates.map((t) => [t.name, t.tasks.map((x) => x.name).sort()])).toEqual([
      ['Onboarding', ['Badge', 'Laptop']],
    ]);

    await settled(page);
    await saveScreenshot('templates-page-light');
    await reloadDark(page, baseURL!);
    await expect(lists.getByTestId('template-row')).toHaveText(/Onboarding\s*2 tasks/);
    await settled(page);
    await saveScreenshot('templates-page-dark');
  });

  test('save a task as a template and start a new task from it', async ({
    page,
    context,
    baseURL,
  }) => {
    await freshAccount(context.request, baseURL!, 'Ugo');
    const { setProject } = await call<{ setProject: { id: string } }>(
      page.request,
      baseURL!,
      'mutation ($name: String!) { setProject(name: $name) { id } }',
      { name: 'Desk' },
    );
    const space = setProject.id;
    const { setTask } = await call<{ setTask: { id: string } }>(
      page.request,
      baseURL!,
      `mutation ($name: String!, $project: ID, $length: LengthInput) {
        setTask(name: $name, project: $project, priority: 2, color: "#d94f4f", length: $length) { id }
      }`,
      { name: 'Weekly report', project: space, length: { hours: 2 } },
    );

    await page.goto(`/${space}/tasks?t=${setTask.id}`);
    const dialog = taskDialog(page);
    await expect(dialog.getByTestId('task-name')).toHaveValue('Weekly report');
    await dialog.getByRole('button', { name: 'Task menu' }).click();
    await page.getByRole('menuitem', { name: 'Save as template' }).click();
    // The same dialog, now a new template task prefilled from the saved one.
    await expect(dialog.getByText('Template', { exact: true })).toBeVisible();
    await expect(dialog.getByTestId('task-name')).toHaveValue('Weekly report');
    await expect(dialog.getByRole('button', { name: 'Load from template' })).toHaveCount(0);
    const hold = await holdOperation(page, 'SetTemplate');
    const taskSaved = answerTo(page, 'SetTask');
    await dialog.getByRole('button', { name: 'Save to template' }).click();
    expect(await taskSaved).toEqual({ ok: true });
    // The dialog goes once its task is made; the toast waits for the template itself.
    await expect(dialog).toHaveCount(0);
    await expect.poll(hold.held).toBe(1);
    const toast = page.getByTestId('toast').getByText('Template created');
    await expect(toast).toHaveCount(0);
    const templateSaved = answerTo(page, 'SetTemplate');
    await hold.release();
    expect(await templateSaved).toEqual({ ok: true });
    await expect(toast).toBeVisible();

    const before = await call<{ getTemplates: TemplateOnService[] }>(
      page.request,
      baseURL!,
      TEMPLATES,
    );
    expect(before.getTemplates).toHaveLength(1);
    const [template] = before.getTemplates;
    // A template task of its own, copied from the saved task with its fields.
    expect(template).toMatchObject({
      name: 'Weekly report',
      type: 'task',
      tasks: [{ name: 'Weekly report', priority: 2, color: '#d94f4f', isTemplate: true }],
    });
    expect(template!.tasks[0]!.id).not.toBe(setTask.id);
    expect(lengthInMinutes(template!.tasks[0]!.length)).toBe(120);

    await page
      .getByTestId('tasks-screen')
      .getByRole('button', { name: 'Create', exact: true })
      .click();
    await page.getByRole('menuitem', { name: 'New Task' }).click();
    await expect(dialog.getByTestId('task-name')).toHaveValue('');
    await dialog.getByRole('button', { name: 'Load from template' }).click();
    await page.getByRole('menuitem', { name: 'Weekly report' }).click();
    await expect(dialog.getByTestId('task-name')).toHaveValue('Weekly report');
    await expect(dialog.getByRole('button', { name: 'High' })).toBeVisible();
    await expect(dialog.getByRole('button', { name: /Estimated/ })).toHaveText(
      'Estimated: 2 hours',
    );
    const created = answerTo(page, 'SetTask');
    await dialog.getByRole('button', { name: 'New Task' }).click();
    expect(await created).toEqual({ ok: true });
    await expect(dialog).toHaveCount(0);

    const { getTasksNew } = await call<{ getTasksNew: TaskOnService[] }>(
      page.request,
      baseURL!,
      `query ($project: ID) { getTasksNew(project: $project) { ${TASK_FIELDS} } }`,
      { project: space },
    );
    // A space's tasks never include template tasks: the new one is an ordinary task.
    const made = getTasksNew.filter((task) => task.id !== setTask.id);
    expect(made).toHaveLength(1);
    expect(made[0]).toMatchObject({
      name: 'Weekly report',
      priority: 2,
      color: '#d94f4f',
      isTemplate: false,
      project: { id: space },
    });
    expect(lengthInMinutes(made[0]!.length)).toBe(120);

    const after = await call<{ getTemplates: TemplateOnService[] }>(
      page.request,
      baseURL!,
      TEMPLATES,
    );
    expect(after.getTemplates).toEqual(before.getTemplates);
    for (const task of after.getTemplates[0]!.tasks) expect(task.id).not.toBe(made[0]!.id);
  });

  test('a task renamed from the list template dialog shows its new name there and is saved so', async ({
    page,
    context,
    baseURL,
  }) => {
    await freshAccount(context.request, baseURL!, 'Vic');
    const { setProject } = await call<{ setProject: { id: string } }>(
      page.request,
      baseURL!,
      'mutation ($name: String!) { setProject(name: $name) { id } }',
      { name: 'Front desk' },
    );
    const tasks: string[] = [];
    for (const name of ['Laptop', 'Badge']) {
      const { setTask } = await call<{ setTask: { id: string } }>(
        page.request,
        baseURL!,
        'mutation ($name: String!, $project: ID) { setTask(name: $name, project: $project, isTemplate: true) { id } }',
        { name, project: setProject.id },
      );
      tasks.push(setTask.id);
    }
    await call(
      page.request,
      baseURL!,
      'mutation ($tasks: [ID]) { setTemplate(name: "Kit", type: "list", tasks: $tasks) { id } }',
      { tasks },
    );

    await page.goto(`/${setProject.id}/profile/templates`);
    await page
      .getByRole('region', { name: 'List templates' })
      .getByRole('button', { name: 'Kit', exact: true })
      .click();
    const dialog = page.locator('[data-dialog="ListTemplateDialog"]');
    await dialog.getByRole('button', { name: 'Badge', exact: true }).click();
    const task = taskDialog(page);
    await expect(task.getByTestId('task-name')).toHaveValue('Badge');
    const renamed = answerTo(page, 'EdiTask');
    await task.getByTestId('task-name').fill('Badge and lanyard');
    await task.getByTestId('task-name').press('Enter');
    expect(await renamed).toEqual({ ok: true });
    await task.getByRole('button', { name: 'Close' }).click();

    await expect(dialog.getByRole('listitem')).toHaveText(['Laptop', 'Badge and lanyard']);
    const saved = answerTo(page, 'EdiTemplate');
    await dialog.getByRole('button', { name: 'Save' }).click();
    expect(await saved).toEqual({ ok: true });
    await expect(dialog).toHaveCount(0);
    const { getTemplates } = await call<{ getTemplates: TemplateOnService[] }>(
      page.request,
      baseURL!,
      TEMPLATES,
    );
    expect(getTemplates.map((t) => [t.name, t.tasks.map((x) => x.name).sort()])).toEqual([
      ['Kit', ['Badge and lanyard', 'Laptop']],
    ]);
  });
});
