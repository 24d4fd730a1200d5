import type { APIRequestContext, Page } from '@playwright/test';
import { freshAccount, gql } from './helpers/accounts';
import { expect, test } from './helpers/test';

async function call<T>(request: APIRequestContext, baseURL: string, query: string, vars = {}) {
  return (await gql(request, baseURL, query, vars)) as T;
}

// The boot splash fading out and the dialog's entrance would both show in a screenshot.
async function settled(page: Page) {
  await expect(page.getByTestId('hv-loading')).toHaveCount(0);
  await page.evaluate(() =>
    Promise.all(document.getAnimations().map((animation) => animation.finished)),
  );
}

function setTheme(page: Page, theme: 'light' | 'dark') {
  return page.evaluate((name) => document.documentElement.setAttribute('data-theme', name), theme);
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

    for (const theme of ['light', 'dark'] as const) {
      await setTheme(page, theme);
      await settled(page);
      await saveScreenshot(`templates-page-${theme}`);
    }
  });

  // Written before the task dialog existed; not run until its steps are checked against it.
  test.fixme('save a task as a template and start a new task from it', async ({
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
    const { setTask } = await call<{ setTask: { id: string } }>(
      page.request,
      baseURL!,
      'mutation ($name: String!, $project: ID) { setTask(name: $name, project: $project) { id } }',
      { name: 'Weekly report', project: setProject.id },
    );
    await page.goto(`/${setProject.id}/tasks?t=${setTask.id}`);
    const taskDialog = page.locator('[data-dialog="TaskModal"]');
    await taskDialog.getByRole('button', { name: 'More' }).click();
    await page.getByRole('menuitem', { name: 'Save as template' }).click();
    await page.getByRole('button', { name: 'Create' }).click();
    await expect(page.getByTestId('toast').getByText('Template created')).toBeVisible();

    await page.goto(`/${setProject.id}/tasks`);
    await page.getByRole('button', { name: 'New task' }).click();
    await page.getByRole('button', { name: 'Load from template' }).click();
    await page.getByRole('menuitem', { name: 'Weekly report' }).click();
    await expect(taskDialog.getByRole('textbox', { name: 'Task name' })).toHaveValue(
      'Weekly report',
    );
  });
});
