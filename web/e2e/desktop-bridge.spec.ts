import { rmSync } from 'node:fs';
import { dirname } from 'node:path';
import type { Page } from '@playwright/test';
import { buildBridgeScript, loadBridge } from './helpers/bridge-page';
import {
  fakeShellRecord,
  installFakeShellInPage,
  type FakeImage,
  type FakeShellOptions,
} from './helpers/fake-shell';
import { expect, test } from './helpers/test';

// The bridge in a real browser engine with the fake shell: the pictures it draws on
// a canvas, and what reaches the shell when calls overtake each other.

let script = '';
test.beforeAll(async () => {
  script = await buildBridgeScript();
});
test.afterAll(() => rmSync(dirname(script), { recursive: true, force: true }));

async function inShell(page: Page, options: FakeShellOptions = {}) {
  await installFakeShellInPage(page, options);
  await page.goto('/');
  await loadBridge(page, script);
}

type Rgba = [number, number, number, number];
const RED: Rgba = [0xff, 0x3b, 0x30, 0xff];
const TRANSPARENT: Rgba = [0, 0, 0, 0];

function pixel(image: FakeImage, x: number, y: number): Rgba {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return TRANSPARENT;
  const at = (y * image.width + x) * 4;
  return image.rgba.slice(at, at + 4) as Rgba;
}

const same = (a: Rgba, b: Rgba, tolerance = 2) =>
  a.every((value, i) => Math.abs(value - (b[i] ?? 0)) <= tolerance);
const reddish = ([r, g, b, a]: Rgba) => a > 128 && r > 200 && g < 110 && b < 110;

/**
 * Compares the tray picture with the window icon drawn into the square at (x, y)
 * of the given side, and with the red dot where one is expected. Pixels whose
 * source is not one colour around them (edges, where the drawing blends) are left
 * out; answers how many pixels were compared.
 */
function expectTrayPicture(
  picture: FakeImage,
  icon: FakeImage,
  square: { x: number; y: number; side: number },
  dot?: { cx: number; cy: number; r: number },
): number {
  expect([picture.width, picture.height]).toEqual([32, 32]);
  let compared = 0;
  for (let py = 0; py < 32; py++) {
    for (let px = 0; px < 32; px++) {
      const actual = pixel(picture, px, py);
      if (dot) {
        const distance = Math.hypot(px + 0.5 - dot.cx, py + 0.5 - dot.cy);
        if (distance < dot.r - 1) {
          expect(same(actual, RED), `dot pixel (${px}, ${py}) is ${actual.join()}`).toBe(true);
          compared++;
          continue;
        }
        if (distance < dot.r + 1) continue;
      }
      const u = ((px + 0.5 - square.x) / square.side) * icon.width;
      const v = ((py + 0.5 - square.y) / square.side) * icon.height;
      const around = [-1.5, 0, 1.5].flatMap((du) =>
        [-1.5, 0, 1.5].map((dv) => pixel(icon, Math.floor(u + du), Math.floor(v + dv))),
      );
      const source = around[4]!;
      if (!around.every((p) => same(p, source, 0))) continue;
      expect(
        same(actual, source),
        `pixel (${px}, ${py}) is ${actual.join()}, not ${source.join()}`,
      ).toBe(true);
      compared++;
    }
  }
  return compared;
}

// The fake shell's default window icon: four opaque quarters.
async function defaultIcon(page: Page): Promise<FakeImage> {
  return page.evaluate(async () => {
    const shell = window.__DESKTOP_SHELL__!;
    const rid = await shell.invoke('plugin:app|default_window_icon');
    const [size, rgba] = await Promise.all([
      shell.invoke('plugin:image|size', { rid }) as Promise<{ width: number; height: number }>,
      shell.invoke('plugin:image|rgba', { rid }) as Promise<number[]>,
    ]);
    await shell.invoke('plugin:resources|close', { rid });
    return { ...size, rgba };
  });
}

test.describe('the unread count in the desktop shell', () => {
  test('a count draws the smaller icon with the red dot, and zero the plain icon', async ({
    page,
  }) => {
    await inShell(page);
    const icon = await defaultIcon(page);

    await page.evaluate(() => hvBridge.setAppBadge(5));
    let record = await fakeShellRecord(page);
    expect(record.badgeCount).toBe(5);
    expect(record.tooltip).toBe('Halvenrod — 5 unread');
    const withDot = expectTrayPicture(
      record.trayIcon!,
      icon,
      { x: 1, y: 3, side: 28 },
      { cx: 26, cy: 6, r: 6 },
    );
    expect(withDot).toBeGreaterThan(600);
    // Outside the smaller icon and the dot the picture is clear.
    expect(pixel(record.trayIcon!, 0, 31)).toEqual(TRANSPARENT);
    expect(pixel(record.trayIcon!, 31, 31)).toEqual(TRANSPARENT);

    await page.evaluate(() => hvBridge.setAppBadge(0));
    record = await fakeShellRecord(page);
    expect(record.badgeCount).toBeNull();
    expect(record.overlay).toBeNull();
    expect(record.tooltip).toBe('Halvenrod');
    const plain = expectTrayPicture(record.trayIcon!, icon, { x: -1, y: -1, side: 35 });
    expect(plain).toBeGreaterThan(700);
    expect(record.openHandles).toBe(0);
  });

  test('the tray picture is drawn on the icon the shell gives, whatever its size', async ({
    page,
  }) => {
    // A 64 px icon: a transparent margin around a teal square with an amber centre.
    const rgba: number[] = [];
    for (let y = 0; y < 64; y++) {
      for (let x = 0; x < 64; x++) {
        const inside = x >= 8 && x < 56 && y >= 8 && y < 56;
        const centre = x >= 24 && x < 40 && y >= 24 && y < 40;
        rgba.push(...(centre ? [250, 180, 0, 255] : inside ? [0, 160, 150, 255] : [0, 0, 0, 0]));
      }
    }
    const icon = { width: 64, height: 64, rgba };
    await inShell(page, { defaultIcon: icon });
    await page.evaluate(() => hvBridge.setAppBadge(12));
    const record = await fakeShellRecord(page);
    expect(
      expectTrayPicture(record.trayIcon!, icon, { x: 1, y: 3, side: 28 }, { cx: 26, cy: 6, r: 6 }),
    ).toBeGreaterThan(600);
  });

  test.describe('the overlay badge', () => {
    for (const [count, narrowest, widest] of [
      [7, 2, 7],
      [150, 10, 16],
    ] as const) {
      test(`reads ${count > 99 ? '99+' : count} in white, centred on the red disc`, async ({
        page,
      }) => {
        await inShell(page);
        await page.evaluate((n) => hvBridge.setAppBadge(n), count);
        const overlay = (await fakeShellRecord(page)).overlay!;
        expect([overlay.width, overlay.height]).toEqual([16, 16]);
        for (const [x, y] of [
          [0, 0],
          [15, 0],
          [0, 15],
          [15, 15],
        ] as const) {
          expect(pixel(overlay, x, y)[3], `corner (${x}, ${y})`).toBeLessThan(60);
        }
        expect(same(pixel(overlay, 8, 1), RED, 10)).toBe(true);
        const white: number[] = [];
        for (let y = 0; y < 16; y++) {
          for (let x = 0; x < 16; x++) {
            const [r, g, b, a] = pixel(overlay, x, y);
            if (a > 200 && r > 200 && g > 200 && b > 200) white.push(x);
          }
        }
        const left = Math.min(...white);
        const right = Math.max(...white);
        expect(right - left + 1).toBeGreaterThanOrEqual(narrowest);
        expect(right - left + 1).toBeLessThanOrEqual(widest);
        expect(Math.abs((left + right + 1) / 2 - 8)).toBeLessThanOrEqual(1.5);
      });
    }
  });

  for (const [first, second] of [
    [3, 0],
    [0, 4],
  ] as const) {
    test(`setAppBadge(${first}) then at once setAppBadge(${second}) ends at ${second}, though the first repaint is slower`, async ({
      page,
    }) => {
      // The first call's reading of the window icon takes 300 ms.
      await inShell(page, { delays: { 'plugin:image|rgba': [300] } });
      await page.evaluate(
        ([a, b]) => Promise.all([hvBridge.setAppBadge(a), hvBridge.setAppBadge(b)]),
        [first, second] as const,
      );
      const record = await fakeShellRecord(page);
      expect(record.badgeCount).toBe(second > 0 ? second : null);
      expect(record.tooltip).toBe(second > 0 ? `Halvenrod — ${second} unread` : 'Halvenrod');
      const picture = record.trayIcon!;
      const dotPixels = Array.from({ length: 32 * 32 }, (_, i) =>
        pixel(picture, i % 32, Math.floor(i / 32)),
      ).filter(reddish).length;
      if (second > 0) expect(dotPixels).toBeGreaterThan(80);
      else expect(dotPixels).toBe(0);
      expect(record.openHandles).toBe(0);
    });
  }
});

test.describe('windows and links in the desktop shell', () => {
  test('a meeting opens once; opening it again logs the two refusals', async ({ page }) => {
    const warnings: string[] = [];
    page.on('console', (message) => {
      // The first line: the error's stack follows it. Only the bridge's own warnings count;
      // the page's start-up logs others (the blocked service worker, for one).
      const line = message.text().split('\n')[0] ?? '';
      if (message.type() === 'warning' && line.startsWith('[openWindow]')) warnings.push(line);
    });
    await inShell(page);
    const open = () =>
      page.evaluate(() => {
        const handle = hvBridge.openWindow(hvBridge.meetingWindowOptions('room-7'));
        return new Promise<Window | null>((resolve) => setTimeout(() => resolve(handle), 50));
      });
    expect(await open()).toBeNull();
    expect(await open()).toBeNull();
    const record = await fakeShellRecord(page);
    const origin = new URL(page.url()).origin;
    expect(record.created).toEqual([
      { label: 'meeting-room-7', url: `${origin}/meetingroom/room-7`, title: 'Meeting' },
    ]);
    expect(warnings).toEqual([
      '[openWindow] show failed: Error: not permitted',
      '[openWindow] setFocus failed: Error: not permitted',
    ]);
  });

  test('an outside link goes to the default application, a telephone link nowhere', async ({
    page,
  }) => {
    await inShell(page);
    await page.evaluate(() => {
      hvBridge.openWindow({ url: 'https://example.org/guide' });
      hvBridge.openWindow({ url: 'tel:+15550100' });
      return new Promise((resolve) => setTimeout(resolve, 50));
    });
    expect((await fakeShellRecord(page)).opened).toEqual(['https://example.org/guide']);
    expect(page.context().pages()).toHaveLength(1);
  });
});

test('in a browser the bridge opens a tab and leaves the badge alone', async ({
  page,
  context,
}) => {
  await page.goto('/');
  await loadBridge(page, script);
  expect(await page.evaluate(() => hvBridge.isDesktopRuntime())).toBe(false);
  await page.evaluate(() => hvBridge.setAppBadge(5));
  const [tab] = await Promise.all([
    context.waitForEvent('page'),
    page.evaluate(() => {
      hvBridge.openWindow(hvBridge.meetingWindowOptions('room-9'));
    }),
  ]);
  await tab.waitForLoadState();
  expect(new URL(tab.url()).pathname).toBe('/meetingroom/room-9');
});
