import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vite';

// `vite build --config e2e/bridge-page/vite.config.ts --outDir <dir>` writes
// <dir>/desktop-bridge.js, a classic script that defines the global `hvBridge`.
export default defineConfig({
  root: fileURLToPath(new URL('.', import.meta.url)),
  publicDir: false,
  logLevel: 'warn',
  build: {
    outDir: fileURLToPath(new URL('../artifacts/bridge-page/', import.meta.url)),
    emptyOutDir: true,
    minify: false,
    lib: {
      entry: fileURLToPath(new URL('entry.ts', import.meta.url)),
      formats: ['iife'],
      name: 'hvBridge',
      fileName: () => 'desktop-bridge.js',
    },
  },
});
