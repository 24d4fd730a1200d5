import type { Page } from '@playwright/test';
import { freshAccount, gql } from './helpers/accounts';
import { expect, test } from './helpers/test';

// Each test works in an account of its own, made through the sign-up, so that its new teams
// and switches never reach the demo accounts the other tests share.

async function openSwitcher(page: Page) {
  await page.getByTestId('team-button').click();
  const menu = page.getByRole('menu');
  await expect(menu.getByText('Teams', { exact: true })).toBeVisible();
  return menu;
}

const rows = (menu: ReturnType<Page['getByRole']>) => menu.getByRole('group').getByRole('menuitem');

test.describe('teams', () => {
  test('a new team is listed beside mine, and choosing it loads the page in that team', async ({
    page,
    context,
    baseURL,
    saveScreenshot,
  }) => {
    const home = await freshAccount(context.request, baseURL!, 'Nia');
    await page.goto('/overview/profile');
    await expect(page.getByTestId('team-button')).toHaveAccessibleName(home.name);

    let menu = await openSwitcher(page);
    await expect(rows(menu)).toHaveText([home.name]);
    await menu.getByRole('menuitem', { name: 'Create New Team' }).click();
    const prompt = page.getByRole('dialog');
    await prompt.getByPlaceholder("Input your team's name").fill('Rocket Crew');
    await prompt.getByRole('button', { name: 'Create' }).click();
    await expect(prompt).toHaveCount(0);
    // A new team sends the page to the overview; the team button is on the settings screen.
    await expect(page).toHaveURL(/\/overview$/);
    await page.goto('/overview/profile');

    menu = await openSwitcher(page);
    await expect(rows(menu)).toHaveText([home.name, 'Rocket Crew']);
    await expect(menu.locator('[data-current]')).toHaveText(home.name);
    await saveScreenshot('teams-switcher-two-teams');

    // The loopback origin is not production: the switch reloads this same origin.
    const origin = new URL(page.url()).origin;
    await Promise.all([
      page.waitForEvent('load'),
      menu.getByRole('menuitem', { name: 'Rocket Crew' }).click(),
    ]);
    // From the settings screen the switch lands on the settings of all spaces.
    await expect(page).toHaveURL(`${origin}/overview/profile`);
    // A new team greets its first visitor with the welcome dialog; closing it is enough here.
    // It opens once the team's data is read: an Escape sent earlier would miss it. While it is
    // open the page behind it is hidden from the accessibility tree, so the team button's name
    // is read only after it closed.
    const welcome = page.getByRole('dialog', { name: 'Welcome' });
    await expect(welcome).toBeVisible();
    await page.keyboard.press('Escape');
    await expect(welcome).toHaveCount(0);
    await expect(page.getByTestId('team-button')).toHaveAccessibleName('Rocket Crew');
    menu = await openSwitcher(page);
    await expect(rows(menu)).toHaveText([home.name, 'Rocket Crew']);
    await expect(menu.locator('[data-current]')).toHaveText('Rocket Crew');
  });

  test('the team settings page renames the team, tidies the address and keeps the last team', async ({
    page,
    context,
    baseURL,
    saveScreenshot,
  }) => {
    const home = await freshAccount(context.request, baseURL!, 'Omar');
    await page.goto('/overview/profile');
    const menu = await openSwitcher(page);
    await menu.getByRole('menuitem', { name: 'Team Settings' }).click();
    await expect(page).toHaveURL(/\/overview\/profile\/team-settings$/);
    const settings = page.getByTestId('team-settings');
    const name = settings.getByRole('textbox', { name: 'Name' });
    await expect(name).toHaveValue(home.name);
    const update = settings.getByRole('button', { name: 'Update' });
    await expect(update).toBeDisabled();

    await name.fill('Omar & Co');
    await settings.getByRole('textbox', { name: 'Custom URL' }).fill('My Team 2024!');
    await expect(settings.getByRole('textbox', { name: 'Custom URL' })).toHaveValue('my-team-2024');
    await expect(update).toBeEnabled();
    // The page at rest: no field hovered or focused.
    await page.mouse.move(5, 700);
    await page.evaluate(() => (document.activeElement as HTMLElement | null)?.blur());
    await saveScreenshot('team-settings-light');

    // Only the name: the address is left as it was, so nothing reloads.
    await settings.getByRole('textbox', { name: 'Custom URL' }).fill('');
    await update.click();
    await expect(page.getByTestId('team-button')).toHaveAccessibleName('Omar & Co');
    await expect(update).toBeDisabled();
    await page.reload();
    await expect(
      page.getByTestId('team-settings').getByRole('textbox', { name: 'Name' }),
    ).toHaveValue('Omar & Co');

    await page.getByTestId('team-settings').getByRole('button', { name: 'Leave Team' }).click();
    const confirm = page.getByRole('dialog');
    await expect(confirm).toContainText('Are you sure you want to leave this Team?');
    await confirm.getByRole('button', { name: 'Leave Team' }).click();
    await expect(page.getByTestId('toast')).toContainText(
      'This is your last Team. You cannot leave your last team.',
    );
    await expect(page).toHaveURL(/\/overview\/profile\/team-settings$/);
  });

  test('the team settings page in the dark theme', async ({
    page,
    context,
    baseURL,
    saveScreenshot,
  }) => {
    const home = await freshAccount(context.request, baseURL!, 'Pia');
    // The user's own setting, as the session start applies it.
    await gql(
      context.request,
      baseURL!,
      'mutation { setSetting(name: "darkmode", active: true) { id } }',
    );
    await page.goto('/overview/profile/team-settings');
    await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
    await expect(
      page.getByTestId('team-settings').getByRole('textbox', { name: 'Name' }),
    ).toHaveValue(home.name);
    await page.mouse.move(5, 700);
    await saveScreenshot('team-settings-dark');
  });
});
