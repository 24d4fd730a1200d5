import tailwindcss from '@tailwindcss/vite';
import react from '@vitejs/plugin-react';
import { playwright } from '@vitest/browser-playwright';
import { loadEnv } from 'vite';
import { VitePWA } from 'vite-plugin-pwa';
import type { VitePWAOptions } from 'vite-plugin-pwa';
import { defineConfig } from 'vitest/config';
import { chromiumLaunchOptions } from './e2e/helpers/chromium.ts';
import { webFontsPlugin } from './scripts/vite-web-fonts.ts';
import { readWebFonts } from './src/utils/startup/web-fonts.ts';
import type { WebFonts } from './src/utils/startup/web-fonts.ts';

// The caching service worker of browser and installed-app mode, registered by
// public/register-sw.js; the manifests are static files in public/.
const serviceWorker = (fonts: WebFonts): Partial<VitePWAOptions> => ({
  strategies: 'generateSW',
  filename: 'sw.js',
  injectRegister: false,
  manifest: false,
  workbox: {
    skipWaiting: true,
    clientsClaim: true,
    cleanupOutdatedCaches: true,
    globPatterns: ['**/*.{js,css,html,png,svg,ico}', 'manifest.webmanifest', 'robots.txt'],
    navigateFallback: '/index.html',
    navigateFallbackDenylist: [/^\/_/, /\/[^/?]*\.[^/]*$/],
    runtimeCaching: [
      {
        urlPattern: fonts.cachePattern,
        handler: 'CacheFirst',
        options: {
          cacheName: 'google-fonts-cache',
          expiration: { maxEntries: 10, maxAgeSeconds: 31_536_000 },
          cacheableResponse: { statuses: [0, 200] },
        },
      },
      {
        urlPattern: /\.(?:png|jpg|jpeg|svg|gif|webp)$/i,
        handler: 'StaleWhileRevalidate',
        options: {
          cacheName: 'images-cache',
          expiration: { maxEntries: 50, maxAgeSeconds: 2_592_000 },
        },
      },
    ],
  },
});

function plugins(mode: string) {
  // The typeface's origin is a setting like those of config.ts, read here because the
  // entry page and the worker are written by the build.
  const fonts = readWebFonts(loadEnv(mode, import.meta.dirname, 'VITE_WEB_FONT_'));
  return [react(), tailwindcss(), webFontsPlugin(fonts), VitePWA(serviceWorker(fonts))];
}

export default defineConfig(({ mode }) => ({
  plugins: plugins(mode),
  // Apollo Client's development checks (result freezing, warnings) cost a good part of every
  // cache read; its documented switch turns them off in the production build. Test builds
  // keep them.
  define: mode === 'production' ? { 'globalThis.__DEV__': 'false' } : {},
  build: {
    outDir: 'dist',
    sourcemap: true,
    rolldownOptions: {
      // The kit's gallery is a second page of development and test builds only; the
      // production build that the shell embeds has the application's entry alone.
      input: {
        index: 'index.html',
        ...(mode === 'production' ? {} : { gallery: 'gallery.html' }),
      },
      output: {
        // Libraries change less often than the application: their own chunks stay cached
        // across releases, and the entry page preloads them.
        codeSplitting: {
          groups: [
            {
              name: 'react',
              test: /node_modules[\\/](react|react-dom|scheduler|react-router)[\\/]/,
            },
            {
              name: 'graphql-client',
              test: /node_modules[\\/](@apollo|graphql|graphql-ws|@wry|optimism|zen-observable|ts-invariant|apollo3-cache-persist)[\\/]/,
            },
          ],
        },
      },
    },
  },
  test: {
    projects: [
      {
        extends: true,
        test: {
          name: 'unit',
          environment: 'jsdom',
          // Above the wait for a lazily imported screen (src/test/lazy.ts), whose first import
          // can take seconds while every worker transforms modules at once.
          testTimeout: 20_000,
          setupFiles: ['src/test/setup-cleanup.ts'],
          include: ['src/**/*.test.{ts,tsx}', 'bench/**/*.test.{ts,tsx}'],
          exclude: ['src/**/*.browser.test.{ts,tsx}'],
        },
      },
      {
        // Hit testing, pointer-events and real focus need a browser: Debian's chromium.
        extends: true,
        test: {
          name: 'browser',
          include: ['src/**/*.browser.test.{ts,tsx}'],
          browser: {
            enabled: true,
            headless: true,
            provider: playwright({ launchOptions: chromiumLaunchOptions() }),
            instances: [{ browser: 'chromium' }],
          },
        },
      },
    ],
  },
}));
