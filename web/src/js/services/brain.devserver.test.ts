// @vitest-environment node
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { extractValues, unescapeAnswer } from '../../utils/helpers/extract-values';
import { readLines } from '../../utils/helpers/line-buffer';
import { type LoopbackDevserver, sessionCookie, startDevserver } from '../../test/devserver';
import {
  AUTH_FAILED,
  type BrainDeps,
  createFetchBrain,
  RATE_LIMIT_ERROR,
  SERVICE_FAILED,
} from './brain';

// fetchBrain against a real devserver on loopback: the wire format, the chunking and
// the failure scripts are the service's, not a fake's.
let server: LoopbackDevserver | undefined;
let origin = '';
let cookie = '';

beforeAll(async () => {
  server = await startDevserver();
  origin = server.origin;
  cookie = await sessionCookie(server);
}, 30_000);

afterAll(() => server?.stop());

function client(withCookie: boolean) {
  const redirects: string[] = [];
  const toasts: string[] = [];
  const deps: BrainDeps = {
    // Node's fetch keeps no cookies, so the signed-in browser's cookie is added here.
    fetch: (input, init) =>
      fetch(input, {
        ...init,
        headers: {
          ...(init?.headers as Record<string, string>),
          ...(withCookie ? { cookie } : {}),
        },
      }),
    apiOrigin: origin,
    refreshToken: () => Promise.resolve(false),
    showToast: (t) => toasts.push(t.description),
    redirect: (url) => redirects.push(url),
    pageOrigin: () => 'http://page.test',
    wait: () => Promise.resolve(),
    log: () => {},
  };
  return { fetchBrain: createFetchBrain(deps), redirects, toasts };
}

async function read(res: Response) {
  const lines: string[] = [];
  let error: unknown = null;
  try {
    for await (const batch of readLines(res.body!)) lines.push(...batch);
  } catch (e) {
    error = e;
  }
  return { values: extractValues(lines.join('\n')), error };
}

describe('fetchBrain against the devserver', () => {
  it('streams a whole answer across chunk and character cuts', async () => {
    const res = await client(true).fetchBrain({ message: 'Wie geht’s?' });
    const { values, error } = await read(res);
    expect(error).toBeNull();
    expect(unescapeAnswer(values.contents.join(''))).toBe(
      'Hello Ada, you asked: "Wie geht’s?".\n\n```\nC:\\halvenrod\tready\n```\nSchöne Grüße ✓',
    );
    expect(values.loadingStatus).toBe('Writing the answer');
    expect(values.thinkingSteps.map((s) => s.status)).toEqual(['active', 'completed']);
    expect(values.bootstrapEvent?.phase).toBe('ready');
  });

  it.each([
    ['script:rate-limit-json', "You have reached the assistant's limit for now."],
    ['script:rate-limit-text', 'Too many requests. Please try again later.'],
  ])('%s fails with the rate-limit toast', async (message, toast) => {
    const c = client(true);
    await expect(c.fetchBrain({ message })).rejects.toThrow(RATE_LIMIT_ERROR);
    expect(c.toasts).toEqual([toast]);
  });

  it.each([
    ['signed out', false, 'hello'],
    ['scripted 401', true, 'script:unauthorized'],
  ])('%s sends the page to sign-in', async (_name, withCookie, message) => {
    const c = client(withCookie);
    await expect(c.fetchBrain({ message })).rejects.toThrow(AUTH_FAILED);
    expect(c.redirects).toEqual(['http://page.test/signin']);
  });

  it('a 500 reaches the caller as an error', async () => {
    await expect(client(true).fetchBrain({ message: 'script:server-error' })).rejects.toThrow(
      SERVICE_FAILED,
    );
  });

  it('a mid-stream drop keeps the complete lines and reports the break', async () => {
    const { values, error } = await read(await client(true).fetchBrain({ message: 'script:drop' }));
    expect(error).toBeTruthy();
    // The break falls inside the second fragment, which must not be half-read.
    expect(values.contents).toEqual(['Hello Ada, ']);
  });
});
