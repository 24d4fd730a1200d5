import { defineConfig } from '@playwright/test';
import { chromiumLaunchOptions } from './e2e/helpers/chromium';
import { devserverUrl } from './e2e/helpers/devserver';

// Run through e2e/run.sh, which builds nothing: it starts the devserver on the
// existing dist/ and passes its address in the environment.
export default defineConfig({
  testDir: 'e2e',
  outputDir: 'e2e/artifacts/results',
  forbidOnly: true,
  retries: 0,
  workers: 2,
  timeout: 30_000,
  globalTimeout: 600_000,
  expect: { timeout: 10_000 },
  reporter: [['list'], ['json', { outputFile: 'e2e/artifacts/report.json' }]],
  use: {
    baseURL: devserverUrl(),
    browserName: 'chromium',
    launchOptions: chromiumLaunchOptions(),
    viewport: { width: 1280, height: 800 },
    // The caching worker would answer chunk requests that tests intercept; tests of the
    // worker itself allow it.
    serviceWorkers: 'block',
    screenshot: 'only-on-failure',
    trace: 'retain-on-failure',
  },
});
