// Builds the board benchmark's page (its own production bundle, apart from the application's
// build) and its driver, then runs the driver on it.
import { fileURLToPath, pathToFileURL } from 'node:url';
import path from 'node:path';
import tailwindcss from '@tailwindcss/vite';
import react from '@vitejs/plugin-react';
import { build } from 'vite';

const here = path.dirname(fileURLToPath(import.meta.url));
const web = path.join(here, '..', '..');
const out = path.join(web, 'node_modules', '.cache', 'bench', 'board');
const pages = path.join(out, 'pages');

await build({
  configFile: false,
  root: web,
  logLevel: 'error',
  mode: 'production',
  plugins: [react(), tailwindcss()],
  // As the application's production build: without Apollo Client's development checks.
  define: { 'globalThis.__DEV__': 'false' },
  build: {
    outDir: pages,
    emptyOutDir: true,
    rollupOptions: { input: path.join(here, 'page.html') },
  },
});
await build({
  configFile: false,
  root: web,
  logLevel: 'error',
  mode: 'production',
  build: {
    outDir: path.join(out, 'driver'),
    emptyOutDir: true,
    ssr: path.join(here, 'driver.ts'),
    rollupOptions: { output: { entryFileNames: 'driver.mjs' } },
  },
});
const { run } = await import(pathToFileURL(path.join(out, 'driver', 'driver.mjs')).href);
if (!(await run(pages))) process.exitCode = 1;
