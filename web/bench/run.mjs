// Builds a TypeScript benchmark into one production bundle, as the shipped page would run the
// code (no development checks in the GraphQL cache), then runs it with Node.
import { fileURLToPath, pathToFileURL } from 'node:url';
import path from 'node:path';

const name = process.argv[2];
if (!name) {
  console.error('usage: node bench/run.mjs <benchmark name>');
  process.exit(2);
}
const here = path.dirname(fileURLToPath(import.meta.url));
const outDir = path.join(here, '..', 'node_modules', '.cache', 'bench');
const { build } = await import('vite');
await build({
  configFile: false,
  root: path.join(here, '..'),
  logLevel: 'error',
  mode: 'production',
  define: { 'process.env.NODE_ENV': '"production"', 'globalThis.__DEV__': 'false' },
  build: {
    outDir,
    emptyOutDir: false,
    minify: false,
    ssr: path.join(here, `${name}.ts`),
    rollupOptions: { output: { entryFileNames: `${name}.mjs` } },
  },
  // Bundle the libraries too, so their code runs as it does in the page.
  ssr: { noExternal: true, target: 'node' },
});
process.env.NODE_ENV = 'production';
await import(pathToFileURL(path.join(outDir, `${name}.mjs`)).href);
