import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Locator, Page } from '@playwright/test';
import { SCREENSHOTS_DIR, expect, test } from './helpers/test';

// The section and what floats above it, as the window shows them.
async function shootSection(page: Page, section: Locator, name: string) {
  mkdirSync(SCREENSHOTS_DIR, { recursive: true });
  const box = await section.boundingBox();
  if (!box) throw new Error('the section is not on the page');
  const top = Math.max(0, box.y - 240);
  await page.screenshot({
    path: join(SCREENSHOTS_DIR, `${name}.png`),
    clip: { x: box.x, y: top, width: box.width, height: box.y + box.height - top },
  });
}

// The gallery page comes from the test-mode build that e2e/run.sh serves.
function galleryUrl(): string {
  const url = process.env.E2E_GALLERY_URL;
  if (!url)
    throw new Error('E2E_GALLERY_URL is not set: run the end-to-end tests through web/e2e/run.sh.');
  return url;
}

test('rendered markdown shows live cards on hover and never follows a script link', async ({
  page,
}) => {
  const dialogs: string[] = [];
  page.on('dialog', (dialog) => {
    dialogs.push(dialog.message());
    void dialog.dismiss();
  });
  await page.goto(new URL('/gallery.html?section=markdown', galleryUrl()).href);
  const section = page.getByTestId('section-markdown');
  await expect(section).toBeVisible();
  await section.scrollIntoViewIfNeeded();
  const card = page.getByTestId('link-card');

  const cards: Array<[string, string[]]> = [
    ['the onboarding task', ['Draw the onboarding screens', 'Launch', 'Open']],
    ['launch plan', ['🚀', 'Launch plan']],
    ['Launch space', ['Launch', '2 members']],
    ['the style guide', ['Preview unavailable', 'example.org', 'https://example.org/guides/style']],
  ];
  for (const [name, texts] of cards) {
    await section.getByRole('link', { name }).hover();
    await expect(card).toBeVisible();
    for (const text of texts) await expect(card).toContainText(text);
    if (name === 'the onboarding task') await shootSection(page, section, 'markdown-task-card');
    // Away from the link and its card, the card closes.
    await page.mouse.move(5, 5);
    await expect(card).toBeHidden();
  }

  const carousel = section.getByTestId('media-carousel');
  await expect(carousel.getByRole('img')).toHaveCount(3);
  await expect(carousel).toContainText('3 images');

  // Rendered from a markdown link to a script address: text, not a link.
  const inert = section.locator('[data-inert-link]', { hasText: 'do not follow this' });
  await expect(section.getByText('javascript:')).toHaveCount(0);
  await expect(inert).toBeVisible();
  expect(await inert.evaluate((element) => element.closest('a') === null)).toBe(true);
  const before = page.url();
  let navigations = 0;
  page.on('framenavigated', () => navigations++);
  await inert.click();
  await inert.dblclick();
  await inert.press('Enter').catch(() => undefined);
  await page.waitForTimeout(500);
  expect(page.url()).toBe(before);
  expect(navigations).toBe(0);
  expect(dialogs).toEqual([]);
  await shootSection(page, section, 'markdown-section');

  await page.goto(new URL('/gallery.html?theme=dark&section=markdown', galleryUrl()).href);
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
  await section.scrollIntoViewIfNeeded();
  await section.getByRole('link', { name: 'launch plan' }).hover();
  await expect(card).toContainText('Launch plan');
  await shootSection(page, section, 'markdown-doc-card-dark');
});
