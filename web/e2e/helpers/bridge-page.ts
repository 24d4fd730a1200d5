import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'vite';
import type { Page } from '@playwright/test';
import type * as BridgeModule from '../bridge-page/entry';

declare global {
  // The bridge script's global, on pages that load it.
  var hvBridge: typeof BridgeModule;
}

const CONFIG = fileURLToPath(new URL('../bridge-page/vite.config.ts', import.meta.url));

/**
 * Builds the bridge's page script (e2e/bridge-page) from the current sources into a
 * directory of this worker's own, and answers the script's path.
 */
export async function buildBridgeScript(): Promise<string> {
  const outDir = mkdtempSync(join(tmpdir(), 'hv-bridge-page-'));
  await build({ configFile: CONFIG, build: { outDir } });
  return join(outDir, 'desktop-bridge.js');
}

/** Loads the built bridge script into the page; its API is then `hvBridge`. */
export async function loadBridge(page: Page, script: string): Promise<void> {
  await page.addScriptTag({ path: script });
}
