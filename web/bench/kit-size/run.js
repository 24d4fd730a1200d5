// Builds the kit's share of the sign-in page (its CSS and the JavaScript of the components
// that page uses, with React itself left out) and prints the gzip sizes against the budget.
import { gzipSync } from 'node:zlib';
import tailwindcss from '@tailwindcss/vite';
import react from '@vitejs/plugin-react';
import { build } from 'vite';

const BUDGET = 60 * 1024;
const root = new URL('../../', import.meta.url).pathname;

const output = await build({
  root,
  configFile: false,
  logLevel: 'error',
  plugins: [react(), tailwindcss()],
  build: {
    write: false,
    minify: true,
    cssCodeSplit: false,
    lib: {
      entry: new URL('./entry.tsx', import.meta.url).pathname,
      formats: ['es'],
      fileName: 'kit',
    },
    rollupOptions: {
      external: ['react', 'react-dom', 'react/jsx-runtime', 'react-dom/client'],
    },
  },
});

const files = (Array.isArray(output) ? output : [output]).flatMap((result) => result.output);
const sizes = { js: { raw: 0, gzip: 0 }, css: { raw: 0, gzip: 0 } };
for (const file of files) {
  const kind = file.fileName.endsWith('.css') ? 'css' : file.fileName.endsWith('.js') ? 'js' : null;
  if (!kind) continue;
  const bytes = Buffer.from(file.type === 'chunk' ? file.code : file.source);
  sizes[kind].raw += bytes.length;
  sizes[kind].gzip += gzipSync(bytes, { level: 9 }).length;
}

const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const total = sizes.js.gzip + sizes.css.gzip;
console.log(`kit JavaScript: ${kb(sizes.js.raw)} raw, ${kb(sizes.js.gzip)} gzip`);
console.log(`kit CSS:        ${kb(sizes.css.raw)} raw, ${kb(sizes.css.gzip)} gzip`);
console.log(
  `total:          ${kb(total)} gzip of a ${kb(BUDGET)} budget (${((total / BUDGET) * 100).toFixed(0)} %)`,
);
if (total > BUDGET) {
  console.log('over budget');
  process.exitCode = 1;
}
