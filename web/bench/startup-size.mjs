#!/usr/bin/env node
// Prints the gzip size of the JavaScript and CSS that the sign-in route loads before it is
// interactive (the entry page's scripts and style sheets, their static imports, and the
// sign-in page's chunk with its own imports), against the 250 KB budget, and the largest
// chunks of the build. Run after `npm run build`.
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { basename, join, posix } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const BUDGET_BYTES = 250 * 1024;
const dist = fileURLToPath(new URL('../dist/', import.meta.url));
if (!existsSync(join(dist, 'index.html'))) {
  console.error('startup-size: no build in dist/ (run npm run build)');
  process.exit(2);
}

const read = (path) => readFileSync(join(dist, path));
const gzip = (path) => gzipSync(read(path), { level: 9 }).length;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

// Paths are relative to dist/, without a leading slash.
const html = read('index.html').toString('utf8');
const entry = [
  ...html.matchAll(/<script[^>]+type="module"[^>]*src="\/([^"]+)"/g),
  ...html.matchAll(/<link[^>]+rel="(?:modulepreload|stylesheet)"[^>]*href="\/([^"]+)"/g),
].map((m) => m[1]);

function staticImports(file) {
  const code = read(file).toString('utf8');
  const dir = posix.dirname(file);
  const found = [];
  // Minified static imports: `import"./x.js"` and `from"./x.js"`.
  for (const m of code.matchAll(/(?:\bimport|\bfrom)\s*["'](\.\/[^"']+\.js)["']/g)) {
    found.push(posix.normalize(posix.join(dir, m[1])));
  }
  return found;
}

function closure(start) {
  const seen = new Set();
  const queue = [...start];
  while (queue.length) {
    const file = queue.shift();
    if (seen.has(file) || !existsSync(join(dist, file))) continue;
    seen.add(file);
    if (file.endsWith('.js')) queue.push(...staticImports(file));
  }
  return seen;
}

const assets = readdirSync(join(dist, 'assets')).map((name) => `assets/${name}`);
const signinChunk = assets.find((file) => /^Signin-[\w-]+\.js$/.test(basename(file)));
if (!signinChunk) {
  console.error('startup-size: the sign-in page chunk (assets/Signin-*.js) is missing');
  process.exit(2);
}
const signinDeps = closure([signinChunk]);
// The style sheets that the page chunk's dynamic import preloads with it.
const entryCode = entry
  .filter((f) => f.endsWith('.js'))
  .map((f) => read(f).toString('utf8'))
  .join('\n');
const mapDeps = entryCode.match(/__vite__mapDeps=[\s\S]*?m\.f=\[([^\]]*)\]/);
const listed = mapDeps ? [...mapDeps[1].matchAll(/"([^"]+)"/g)].map((m) => m[1]) : [];
const signinCss = listed.filter(
  (file) =>
    file.endsWith('.css') &&
    [...signinDeps].some((dep) => {
      const stem = basename(dep).replace(/-[\w-]+\.js$/, '');
      return basename(file).startsWith(`${stem}-`);
    }),
);

const loaded = [...new Set([...closure(entry), ...signinDeps, ...signinCss])];
const rows = loaded.map((file) => ({ file, raw: read(file).length, gzip: gzip(file) }));
const total = rows.reduce((sum, row) => sum + row.gzip, 0);

console.log('Sign-in route, loaded before interactive (gzip):');
for (const row of rows.sort((a, b) => b.gzip - a.gzip)) {
  console.log(
    `  ${row.file.padEnd(44)} ${kb(row.raw).padStart(10)} raw ${kb(row.gzip).padStart(10)} gzip`,
  );
}
const within = total <= BUDGET_BYTES;
console.log(
  `  total ${kb(total)} gzip of ${kb(BUDGET_BYTES)} budget: ${within ? 'within' : 'OVER'} budget (${((total / BUDGET_BYTES) * 100).toFixed(0)}%)`,
);

console.log('\nLargest chunks of the build (gzip):');
const chunks = assets
  .filter((file) => file.endsWith('.js') || file.endsWith('.css'))
  .map((file) => ({ file, raw: read(file).length, gzip: gzip(file) }))
  .sort((a, b) => b.gzip - a.gzip)
  .slice(0, 10);
for (const row of chunks) {
  console.log(
    `  ${row.file.padEnd(44)} ${kb(row.raw).padStart(10)} raw ${kb(row.gzip).padStart(10)} gzip`,
  );
}
process.exit(within ? 0 : 1);
