import { fileURLToPath } from 'node:url';
import type { Options } from './server.js';

export const DEFAULT_WEB_ROOT = fileURLToPath(new URL('../../web/dist/', import.meta.url));

const USAGE = `Usage: devserver [--port N] [--host H] [--http|--https] [--test] [--seed demo|large|empty]
                 [--token-ttl SECONDS] [--web DIR|--no-web] [--cert-only]
Environment: DEVSERVER_PORT, DEVSERVER_HOST, DEVSERVER_HTTP=1, DEVSERVER_TEST=1,
             DEVSERVER_SEED, DEVSERVER_TOKEN_TTL, DEVSERVER_WEB_ROOT`;

const SEEDS = ['demo', 'large', 'empty'] as const;

function isSeed(value: unknown): value is Options['seed'] {
  return (SEEDS as readonly unknown[]).includes(value);
}

export interface Cli {
  options: Options;
  certOnly: boolean;
}

// Flags win over the environment, which wins over the defaults.
export function parseOptions(argv: string[], env: NodeJS.ProcessEnv): Cli {
  const options: Options = {
    host: env.DEVSERVER_HOST ?? 'localhost',
    port: Number(env.DEVSERVER_PORT ?? 3000),
    https: env.DEVSERVER_HTTP !== '1',
    testMode: env.DEVSERVER_TEST === '1',
    seed: isSeed(env.DEVSERVER_SEED) ? env.DEVSERVER_SEED : 'demo',
    tokenTtlSeconds: Number(env.DEVSERVER_TOKEN_TTL ?? 900),
    webRoot: env.DEVSERVER_WEB_ROOT ?? DEFAULT_WEB_ROOT,
  };
  let certOnly = false;
  for (let i = 0; i < argv.length; i++) {
    const arg = argv[i]!;
    const [flag, inline] = arg.includes('=')
      ? [arg.slice(0, arg.indexOf('=')), arg.slice(arg.indexOf('=') + 1)]
      : [arg, undefined];
    const value = (): string => {
      const v = inline ?? argv[++i];
      if (v === undefined) throw new Error(`${flag} needs a value\n${USAGE}`);
      return v;
    };
    switch (flag) {
      case '--port':
        options.port = Number(value());
        break;
      case '--host':
        options.host = value();
        break;
      case '--http':
        options.https = false;
        break;
      case '--https':
        options.https = true;
        break;
      case '--test':
        options.testMode = true;
        break;
      case '--seed': {
        const v = value();
        if (!isSeed(v)) throw new Error(`--seed is demo, large or empty\n${USAGE}`);
        options.seed = v;
        break;
      }
      case '--token-ttl':
        options.tokenTtlSeconds = Number(value());
        break;
      case '--web':
        options.webRoot = value();
        break;
      case '--no-web':
        options.webRoot = null;
        break;
      case '--cert-only':
        certOnly = true;
        break;
      case '--help':
        throw new Error(USAGE);
      default:
        throw new Error(`unknown option ${arg}\n${USAGE}`);
    }
  }
  if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535)
    throw new Error(`bad port\n${USAGE}`);
  if (!(options.tokenTtlSeconds > 0)) throw new Error(`bad token lifetime\n${USAGE}`);
  return { options, certOnly };
}
