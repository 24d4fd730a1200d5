import { existsSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { expect, test } from './helpers/test';
import { signInAs } from './helpers/session';

const DIST = fileURLToPath(new URL('../dist/', import.meta.url));

test('the production build carries Inter and names no other origin in its entry page', () => {
  const html = readFileSync(`${DIST}index.html`, 'utf8');
  const addresses = [...html.matchAll(/\s(?:href|src)="([^"]*)"/g)].map((m) => m[1]!);
  expect(addresses).toContain('/fonts/inter/inter.css');
  expect(addresses.filter((address) => !/^\/(?!\/)/.test(address))).toEqual([]);
  expect(html).not.toMatch(/\/\/[a-z0-9.-]+\.[a-z]{2,}/i);
  expect(html).not.toContain('preconnect');

  const css = readFileSync(`${DIST}fonts/inter/inter.css`, 'utf8');
  expect(css).toContain("font-family: 'Inter'");
  expect(css).toContain('font-weight: 100 900');
  const files = [...css.matchAll(/url\(\.\/(files\/[^)]+)\)/g)].map((m) => m[1]!);
  expect(files).toContain('files/inter-latin-wght-normal.woff2');
  for (const file of files) {
    const path = `${DIST}fonts/inter/${file}`;
    expect(existsSync(path), file).toBe(true);
    expect(readFileSync(path).subarray(0, 4).toString('latin1'), file).toBe('wOF2');
  }
});

test('a page load asks no host but the application and its service', async ({
  page,
  context,
  baseURL,
}) => {
  const hosts = new Set<string>();
  const fontFiles: string[] = [];
  context.on('request', (request) => {
    const url = new URL(request.url());
    if (url.protocol === 'data:' || url.protocol === 'blob:') return;
    hosts.add(url.host);
    if (request.resourceType() === 'font') fontFiles.push(url.pathname);
  });
  page.on('websocket', (socket) => hosts.add(new URL(socket.url()).host));
  const inter = () =>
    page.evaluate(async () => {
      await document.fonts.ready;
      return [...document.fonts].some(
        (face) => face.family.replace(/['"]/g, '') === 'Inter' && face.status === 'loaded',
      );
    });

  await page.goto('/signin');
  await expect(page.getByRole('heading', { name: 'Sign in' })).toBeVisible();
  expect(await inter()).toBe(true);

  await signInAs(context, baseURL!);
  await page.goto('/overview');
  await expect(page.getByTestId('home-greeting')).toBeVisible();
  expect(await inter()).toBe(true);

  expect(fontFiles.length).toBeGreaterThan(0);
  expect(fontFiles.every((path) => path.startsWith('/fonts/inter/files/'))).toBe(true);
  expect([...hosts]).toEqual([new URL(baseURL!).host]);
});
