import { type ChildProcess, spawn } from 'node:child_process';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

// Tests that talk to a real devserver on loopback start their own instance (test mode,
// plain http, a free port) and stop it by its process.
// A path, not a URL: jsdom's URL class is not the one node:url accepts.
const devserverDir = resolve(dirname(fileURLToPath(import.meta.url)), '../../../../../devserver');

export interface LoopbackDevserver {
  /** http origin ending in "/". */
  origin: string;
  /** ws address of the subscriptions, on the same host. */
  wsUrl: string;
  /** Resolves once the process has exited, so that nothing answers after it. */
  stop: () => Promise<void>;
}

export function startDevserver(): Promise<LoopbackDevserver> {
  return new Promise((resolve, reject) => {
    const child: ChildProcess = spawn(
      process.execPath,
      [
        '--import',
        'tsx',
        'src/main.ts',
        '--http',
        '--host',
        '127.0.0.1',
        '--port',
        '0',
        '--test',
        '--no-web',
      ],
      { cwd: devserverDir, stdio: ['ignore', 'pipe', 'inherit'] },
    );
    let out = '';
    child.stdout?.setEncoding('utf8');
    child.stdout?.on('data', (text: string) => {
      out += text;
      const url = /devserver listening on (\S+)/.exec(out)?.[1];
      if (!url) return;
      const origin = url.endsWith('/') ? url : `${url}/`;
      resolve({
        origin,
        wsUrl: origin.replace(/^http/, 'ws'),
        stop: () =>
          new Promise<void>((stopped) => {
            if (child.exitCode !== null || child.signalCode !== null) return stopped();
            child.once('exit', () => stopped());
            child.kill('SIGTERM');
          }),
      });
    });
    child.on('exit', (code) => reject(new Error(`devserver exited with ${String(code)}`)));
  });
}
