import { fileURLToPath } from 'node:url';
import tailwindcss from '@tailwindcss/vite';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vite';

// `vite build --config e2e/auth-page/vite.config.ts --outDir <dir>` writes a small
// application that mounts the sign-in pages on their paths, for the end-to-end tests
// until the application's route table serves them.
export default defineConfig({
  root: fileURLToPath(new URL('.', import.meta.url)),
  base: '/',
  publicDir: false,
  logLevel: 'warn',
  plugins: [react(), tailwindcss()],
  build: {
    outDir: fileURLToPath(new URL('../artifacts/auth-page/', import.meta.url)),
    emptyOutDir: true,
    minify: false,
    assetsDir: 'e2e-assets',
  },
});
