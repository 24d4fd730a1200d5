import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from '@playwright/test';
import { SCREENSHOTS_DIR, expect, test } from './helpers/test';

// The kit's gallery comes from the test-mode build that e2e/run.sh serves on a devserver
// of its own; the production build in dist/ must not carry it.
// Every component and icon on one long page: slow to lay out and to shoot on a busy machine.
test.describe.configure({ timeout: 90_000 });

const GALLERY_URL_VARIABLE = 'E2E_GALLERY_URL';
function galleryUrl(): string {
  const url = process.env[GALLERY_URL_VARIABLE];
  if (!url)
    throw new Error(
      `${GALLERY_URL_VARIABLE} is not set: run the end-to-end tests through web/e2e/run.sh.`,
    );
  return url;
}

const SECTIONS = ['tokens', 'buttons', 'toasts', 'dialogs', 'floating', 'shared'];

// Open surfaces are fixed to the window, so they are shot as the window shows them.
async function saveWindowShot(page: Page, name: string) {
  mkdirSync(SCREENSHOTS_DIR, { recursive: true });
  // Let opening animations end; the spinners turn for ever and are not waited for.
  await page.evaluate(() =>
    Promise.all(
      document
        .getAnimations()
        .filter((animation) => animation.effect?.getTiming().iterations !== Infinity)
        .map((animation) => animation.finished.catch(() => undefined)),
    ),
  );
  await page.screenshot({ path: join(SCREENSHOTS_DIR, `${name}.png`) });
}

async function openGallery(page: Page, theme: 'light' | 'dark') {
  await page.goto(new URL(`/gallery.html?theme=${theme}`, galleryUrl()).href);
  for (const section of SECTIONS)
    await expect(page.getByTestId(`section-${section}`)).toBeVisible();
  await expect(page.locator('html')).toHaveAttribute('data-theme', theme);
}

test('the production build has no gallery page', () => {
  const dist = fileURLToPath(new URL('../dist/', import.meta.url));
  expect(existsSync(`${dist}index.html`)).toBe(true);
  expect(existsSync(`${dist}gallery.html`)).toBe(false);
});

test('the theme toggle switches the tokens on the root element', async ({ page }) => {
  await openGallery(page, 'light');
  const background = () =>
    page.evaluate(
      () => getComputedStyle(document.querySelector('main')!.parentElement!).backgroundColor,
    );
  const light = await background();
  await page.getByRole('group', { name: 'Theme' }).getByRole('button', { name: 'dark' }).click();
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
  expect(await background()).not.toBe(light);
  expect(await background()).toBe('rgb(11, 13, 16)');
});

for (const theme of ['light', 'dark'] as const) {
  test(`the gallery in ${theme}`, async ({ page, saveScreenshot }) => {
    await openGallery(page, theme);
    await saveScreenshot(`gallery-${theme}`);

    const floating = page.getByTestId('section-floating');
    await floating.getByRole('button', { name: 'default menu' }).first().click();
    const menu = page.getByRole('menu');
    await expect(menu.getByRole('menuitem', { name: 'Rename' })).toBeVisible();
    await expect(menu.getByRole('menuitem', { name: 'Hidden because disabled' })).toHaveCount(0);
    await menu.getByRole('menuitem', { name: 'Move to' }).hover();
    await expect(page.getByRole('menuitem', { name: 'Engineering' })).toBeVisible();
    await saveWindowShot(page, `gallery-${theme}-dropdown`);
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    await expect(page.getByRole('menu')).toHaveCount(0);

    // The menu inside the clickable card opens without opening the card.
    const card = page.getByTestId('clickable-card');
    await card.getByRole('button', { name: 'default menu' }).click();
    await page.getByRole('menuitem', { name: 'Duplicate' }).click();
    await expect(page.getByRole('menu')).toHaveCount(0);
    await expect(page.getByTestId('card-clicks')).toHaveText('0');

    await page.getByTestId('context-area').click({ button: 'right' });
    await expect(page.getByRole('menuitem', { name: 'Move (disabled)' })).toHaveAttribute(
      'aria-disabled',
      'true',
    );
    await saveWindowShot(page, `gallery-${theme}-context-menu`);
    await page.keyboard.press('Escape');

    const toasts = page.getByTestId('section-toasts');
    for (const variant of ['info', 'success', 'error', 'warning']) {
      await toasts.getByRole('button', { name: variant, exact: true }).click();
    }
    await toasts.getByRole('button', { name: 'With action, until closed' }).click();
    await expect(page.getByRole('listitem').filter({ hasText: 'Task deleted' })).toBeVisible();
    await page.mouse.move(0, 0);
    await saveWindowShot(page, `gallery-${theme}-toasts`);

    await page
      .getByTestId('section-dialogs')
      .getByRole('button', { name: 'Prompt', exact: true })
      .click();
    const dialog = page.locator('#theme-dialog');
    await expect(dialog.getByRole('textbox')).toBeFocused();
    await dialog.getByRole('textbox').fill('Sprint 5');
    await saveWindowShot(page, `gallery-${theme}-prompt`);
    await page.keyboard.press('Enter');
    await expect(dialog).toHaveCount(0);
    await expect(
      page.getByRole('listitem').filter({ hasText: 'Created "Sprint 5"' }),
    ).toBeVisible();

    await page.getByTestId('section-dialogs').getByRole('button', { name: 'Confirmation' }).click();
    await expect(dialog.getByRole('button', { name: 'Close' })).toHaveCount(0);
    await saveWindowShot(page, `gallery-${theme}-confirmation`);
    await dialog.getByRole('button', { name: 'keep' }).click();
    await expect(dialog).toHaveCount(0);

    await page
      .getByTestId('section-dialogs')
      .getByRole('button', { name: 'Dialog, dark overlay' })
      .click();
    await expect(page.getByRole('dialog', { name: 'Share the space' })).toBeVisible();
    await saveWindowShot(page, `gallery-${theme}-dialog`);
    await page.keyboard.press('Escape');
    await expect(page.getByRole('dialog')).toHaveCount(0);
  });
}

for (const theme of ['light', 'dark'] as const) {
  test(`the shared components in ${theme}`, async ({ page }) => {
    await openGallery(page, theme);
    const section = page.getByTestId('section-shared');
    await section.scrollIntoViewIfNeeded();
    await expect(section.getByRole('button', { name: 'Parent folder' })).toBeVisible();
    await expect(section.getByText('Unassigned')).toBeVisible();

    // A folder name longer than the trail allows is cut at 180 px.
    const folder = section.getByRole('button', { name: 'Contracts and agreements of the year' });
    expect((await folder.boundingBox())?.width).toBeLessThanOrEqual(180);

    const card = (name: string) => section.getByTestId(`card-${name}`);
    const outline = (name: string) =>
      card(name).evaluate((element) => getComputedStyle(element).outlineStyle);
    expect(await outline('resting')).toBe('none');
    expect(await outline('menu open')).toBe('solid');
    await section.getByRole('button', { name: 'Start dragging' }).click();
    expect(await outline('resting')).toBe('dashed');
    expect(await outline('drop target')).toBe('solid');

    await section.getByRole('checkbox', { name: 'toggle me' }).focus();
    await page.keyboard.press('Space');
    await expect(section.getByRole('checkbox', { name: 'toggle me' })).not.toBeChecked();

    mkdirSync(SCREENSHOTS_DIR, { recursive: true });
    await page.evaluate(() =>
      Promise.all(
        document
          .getAnimations()
          .filter((animation) => animation.effect?.getTiming().iterations !== Infinity)
          .map((animation) => animation.finished.catch(() => undefined)),
      ),
    );
    await section.screenshot({ path: join(SCREENSHOTS_DIR, `gallery-${theme}-shared.png`) });
  });
}

const FIELD_SECTIONS = ['fields-dates', 'fields-icons', 'fields-members', 'fields-tags'];

for (const theme of ['light', 'dark'] as const) {
  test(`the task fields in ${theme}`, async ({ page }) => {
    await openGallery(page, theme);
    for (const id of FIELD_SECTIONS) {
      const section = page.getByTestId(`section-${id}`);
      await section.scrollIntoViewIfNeeded();
      await expect(section).toBeVisible();
      await section.screenshot({ path: join(SCREENSHOTS_DIR, `gallery-${theme}-${id}.png`) });
    }
    // The member picker, opened: search field first, the pending member dimmed.
    const members = page.getByTestId('section-fields-members');
    await members.getByRole('button').last().click();
    await expect(page.getByPlaceholder('Search by name')).toBeFocused();
    await expect(page.getByText('invited@example.test')).toBeVisible();
    await saveWindowShot(page, `gallery-${theme}-members-open`);
    await page.keyboard.press('Escape');
    // A column's menu with its icon picker.
    const icons = page.getByTestId('section-fields-icons');
    await icons.getByRole('button', { name: 'Column actions' }).click();
    await expect(page.getByRole('menuitem', { name: 'Edit Name' })).toBeVisible();
    await saveWindowShot(page, `gallery-${theme}-column-menu`);
    await page.keyboard.press('Escape');
  });
}
