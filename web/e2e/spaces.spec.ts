import type { Page } from '@playwright/test';
import { expect, test } from './helpers/test';
import { signInAs } from './helpers/session';

interface SpaceRow {
  id: string;
  name: string;
  users: { id: string }[];
}

async function spacesOf(page: Page): Promise<SpaceRow[]> {
  const response = await page.request.post('/', {
    data: { query: 'query { getProjects { id name users { id } } }' },
  });
  return ((await response.json()) as { data: { getProjects: SpaceRow[] } }).data.getProjects;
}

async function openSpaceDialog(page: Page, space?: SpaceRow) {
  await page.waitForFunction(() => Boolean(window.__HV_OPEN_MODAL__));
  await page.evaluate((file) => {
    if (file) window.__HV_OPEN_MODAL__!('project', file);
    else window.__HV_OPEN_MODAL__!('project');
  }, space);
}

test.describe('spaces', () => {
  test.beforeEach(async ({ context, baseURL }) => {
    await signInAs(context, baseURL!);
  });

  test('create a space with a member, rename it and leave it', async ({ page, saveScreenshot }) => {
    await page.goto('/overview');
    await expect(page.locator('main[data-page="Dashboard"]')).toBeVisible();

    await openSpaceDialog(page);
    const dialog = page.getByRole('dialog', { name: 'New space' });
    await expect(dialog).toBeVisible();
    await dialog.getByRole('textbox', { name: 'Space name' }).fill('Rocket launch');
    await dialog.getByRole('button', { name: 'Add member' }).click();
    await page.getByRole('menuitemcheckbox', { name: /Ben/ }).click();
    await page.keyboard.press('Escape');
    await expect(dialog.getByRole('button', { name: /^Remove Ben/ })).toBeVisible();
    await saveScreenshot('space-dialog-new-light');
    await dialog.getByRole('button', { name: 'Create space' }).click();
    await expect(dialog).toHaveCount(0);

    const created = (await spacesOf(page)).find((s) => s.name === 'Rocket launch')!;
    expect(created.users).toHaveLength(2);
    await expect(page).toHaveURL(new RegExp(`/${created.id}$`));

    await openSpaceDialog(page, created);
    const settings = page.getByRole('dialog', { name: 'Space settings' });
    await expect(settings.getByRole('button', { name: /^Remove Ben/ })).toBeVisible();
    await settings.getByRole('textbox', { name: 'Space name' }).fill('Rocket landing');
    await settings.getByRole('button', { name: 'Save changes' }).click();
    await expect(settings).toHaveCount(0);
    await expect
      .poll(async () => (await spacesOf(page)).some((s) => s.name === 'Rocket landing'))
      .toBe(true);

    const renamed = (await spacesOf(page)).find((s) => s.id === created.id)!;
    await openSpaceDialog(page, renamed);
    await settings.getByRole('button', { name: 'Leave space' }).click();
    const confirm = page.getByRole('dialog', { name: 'Rocket landing' });
    await expect(confirm).toContainText('Are you sure you want to leave this Space?');
    await confirm.getByRole('button', { name: 'Leave', exact: true }).click();
    await expect(page.getByRole('dialog')).toHaveCount(0);
    await expect(page).not.toHaveURL(new RegExp(`/${created.id}$`));
    await expect
      .poll(async () => (await spacesOf(page)).some((s) => s.id === created.id))
      .toBe(false);
  });

  for (const theme of ['light', 'dark'] as const) {
    test(`the space settings in the ${theme} theme`, async ({ page, saveScreenshot }) => {
      await page.goto('/overview');
      await expect(page.locator('main[data-page="Dashboard"]')).toBeVisible();
      // The theme follows the account's setting; set as the session start sets it, so that
      // other tests on this devserver keep their light account.
      await page.evaluate(
        (name) => document.documentElement.setAttribute('data-theme', name),
        theme,
      );
      const space = (await spacesOf(page)).find((s) => s.users.length > 1)!;
      await openSpaceDialog(page, space);
      const settings = page.getByRole('dialog', { name: 'Space settings' });
      await expect(settings.getByRole('button', { name: 'Save changes' })).toBeEnabled();
      await settings.getByRole('textbox', { name: 'Space name' }).fill('');
      await settings.getByRole('button', { name: 'Save changes' }).click();
      await expect(settings.getByRole('alert')).toHaveText('Enter a space name');
      await saveScreenshot(`space-dialog-settings-${theme}`);
    });
  }
});
