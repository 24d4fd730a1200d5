import { ApolloLink, Observable, execute, gql } from '@apollo/client';
import type { FetchResult } from '@apollo/client';
import type { GraphQLFormattedError } from 'graphql';
import { describe, expect, it, vi } from 'vitest';
import type { ApiToast, ErrorLinkDeps, ErrorPolicyContext } from './error-link';
import { TRANSIENT_RETRY_DELAY_MS, createErrorLink, singleFlight } from './error-link';

type Step = { errors?: GraphQLFormattedError[]; data?: unknown } | { networkError: unknown };

/** A terminating link that answers each request with the next step of its script. */
function scriptedLink(script: Step[]) {
  const calls: ErrorPolicyContext[] = [];
  const link = new ApolloLink((operation) => {
    const { didRefresh, didRetryOnce } = operation.getContext() as ErrorPolicyContext;
    calls.push({ didRefresh, didRetryOnce });
    const step = script[calls.length - 1];
    return new Observable<FetchResult>((observer) => {
      void Promise.resolve().then(() => {
        if (!step) return observer.error(new Error('script exhausted'));
        if ('networkError' in step) return observer.error(step.networkError);
        observer.next({ data: step.data ?? null, errors: step.errors });
        observer.complete();
      });
    });
  });
  return { link, calls };
}

const QUERY = gql`
  query GetTask {
    getTask {
      id
    }
  }
`;

interface Harness {
  deps: ErrorLinkDeps;
  toasts: string[];
  redirects: string[];
  signOuts: () => number;
  refreshes: () => number;
  waits: number[];
}

function harness(
  options: { path?: string; refresh?: () => Promise<void>; shared?: boolean } = {},
): Harness {
  const toasts: string[] = [];
  const redirects: string[] = [];
  const waits: number[] = [];
  let signOuts = 0;
  let refreshes = 0;
  const rawRefresh = async () => {
    refreshes++;
    await (options.refresh ?? (() => Promise.resolve()))();
  };
  const deps: ErrorLinkDeps = {
    showToast: (t: ApiToast) => {
      expect(t).toMatchObject({
        variant: 'info',
        title: '',
        icon: { name: 'hvMuLogo', size: 'small' },
      });
      toasts.push(t.description);
    },
    refreshToken: options.shared ? singleFlight(rawRefresh) : rawRefresh,
    redirect: (url) => redirects.push(url),
    signOut: () => {
      signOuts++;
    },
    pagePath: () => options.path ?? '/team/tasks',
    pageOrigin: () => 'https://app.example.test',
    wait: (ms) => {
      waits.push(ms);
      return Promise.resolve();
    },
  };
  return { deps, toasts, redirects, waits, signOuts: () => signOuts, refreshes: () => refreshes };
}

interface Outcome {
  results: FetchResult[];
  error?: unknown;
}

function run(link: ApolloLink, context: ErrorPolicyContext = {}): Promise<Outcome> {
  return new Promise((resolve) => {
    const results: FetchResult[] = [];
    execute(link, { query: QUERY, context }).subscribe({
      next: (r) => results.push(r),
      error: (error: unknown) => resolve({ results, error }),
      complete: () => resolve({ results }),
    });
  });
}

const expired = { message: 'Token expired or invalid' };
const missing = { message: 'No access token' };
const wrongTask = { message: 'Wrong Task', path: ['getTask'] };
const ok = { data: { getTask: { id: 't1' } } };

describe('error link', () => {
  it.each([
    // name, path, context, script, calls, toasts, redirects, outcome
    ['success passes through', undefined, {}, [ok], 1, [], [], 'data'],
    [
      'server error toasts verbatim',
      undefined,
      {},
      [{ errors: [{ message: 'Boom <b>' }] }],
      1,
      ['Boom <b>'],
      [],
      'errors',
    ],
    [
      'one toast per error',
      undefined,
      {},
      [{ errors: [{ message: 'A' }, { message: 'B' }] }],
      1,
      ['A', 'B'],
      [],
      'errors',
    ],
    [
      'silentError shows nothing',
      undefined,
      { silentError: true },
      [{ errors: [{ message: 'Boom' }] }],
      1,
      [],
      [],
      'errors',
    ],
    [
      'missing sign-in redirects',
      undefined,
      {},
      [{ errors: [missing] }],
      1,
      [],
      ['https://app.example.test/signin'],
      'errors',
    ],
    [
      'guest on meeting room: no redirect, no toast',
      '/meetingroom/r1',
      {},
      [{ errors: [missing] }],
      1,
      [],
      [],
      'errors',
    ],
    [
      'guest on meeting room: expiry not refreshed',
      '/meetingroom/r1',
      {},
      [{ errors: [expired] }, ok],
      1,
      [],
      [],
      'errors',
    ],
    [
      'gone document read is quiet',
      undefined,
      {},
      [
        {
          errors: [
            {
              message: 'Cannot return null for non-nullable field Query.getWall.',
              path: ['getWall'],
            },
          ],
        },
      ],
      1,
      [],
      [],
      'errors',
    ],
    [
      'expiry refreshed and replayed',
      undefined,
      {},
      [{ errors: [expired] }, ok],
      2,
      [],
      [],
      'data',
    ],
    [
      'second expiry reaches the caller',
      undefined,
      {},
      [{ errors: [expired] }, { errors: [expired] }],
      2,
      [],
      [],
      'errors',
    ],
    [
      'transient read retried once then quiet',
      undefined,
      {},
      [{ errors: [wrongTask] }, { errors: [wrongTask] }],
      2,
      [],
      [],
      'errors',
    ],
    [
      'transient read retried once then succeeds',
      undefined,
      {},
      [{ errors: [wrongTask] }, ok],
      2,
      [],
      [],
      'data',
    ],
    [
      'network expiry refreshed and replayed',
      undefined,
      {},
      [{ networkError: new Error('jwt expired') }, ok],
      2,
      [],
      [],
      'data',
    ],
    [
      'network missing sign-in redirects',
      undefined,
      {},
      [{ networkError: new Error('No access token') }],
      1,
      [],
      ['https://app.example.test/signin'],
      'network',
    ],
    [
      'other network error: no toast',
      undefined,
      {},
      [{ networkError: new Error('Failed to fetch') }],
      1,
      [],
      [],
      'network',
    ],
    [
      'meeting room network expiry untouched',
      '/x/meetingroom',
      {},
      [{ networkError: new Error('jwt expired') }, ok],
      1,
      [],
      [],
      'network',
    ],
  ] as [
    string,
    string | undefined,
    ErrorPolicyContext,
    Step[],
    number,
    string[],
    string[],
    'data' | 'errors' | 'network',
  ][])('%s', async (_name, path, context, script, calls, toasts, redirects, outcome) => {
    const h = harness({ path });
    const terminal = scriptedLink(script);
    const result = await run(ApolloLink.from([createErrorLink(h.deps), terminal.link]), context);
    expect(terminal.calls).toHaveLength(calls);
    expect(h.toasts).toEqual(toasts);
    expect(h.redirects).toEqual(redirects);
    if (outcome === 'network') {
      expect(result.error).toBeInstanceOf(Error);
      expect(result.results).toEqual([]);
    } else {
      expect(result.error).toBeUndefined();
      expect(result.results).toHaveLength(1);
      expect(Boolean(result.results[0]?.errors?.length)).toBe(outcome === 'errors');
    }
  });

  it.each([
    // a socket refused for its sign-in comes back after one refresh
    [[{ networkError: { code: 4401, reason: 'Unauthorized' } }, ok], 2, 1, 'data'],
    // refused again after the refresh: the subscriber learns of it
    [[{ networkError: { code: 4401 } }, { networkError: { code: 4401 } }], 2, 1, 'error'],
    [[{ networkError: { code: 4500, reason: 'Internal' } }, ok], 1, 0, 'error'],
    // as Apollo's socket link reports it
    [[{ networkError: new Error('Socket closed with event 4401 Unauthorized') }, ok], 2, 1, 'data'],
  ] as [Step[], number, number, string][])(
    'socket close %#',
    async (script, calls, refreshes, outcome) => {
      const h = harness();
      const terminal = scriptedLink(script);
      const result = await run(ApolloLink.from([createErrorLink(h.deps), terminal.link]));
      expect(terminal.calls).toHaveLength(calls);
      expect(h.refreshes()).toBe(refreshes);
      expect(result.error === undefined ? 'data' : 'error').toBe(outcome);
    },
  );

  it('marks the replay as refreshed and spends one refresh', async () => {
    const h = harness();
    const terminal = scriptedLink([{ errors: [expired] }, { errors: [expired] }]);
    await run(ApolloLink.from([createErrorLink(h.deps), terminal.link]));
    expect(h.refreshes()).toBe(1);
    expect(terminal.calls.map((c) => c.didRefresh)).toEqual([undefined, true]);
  });

  it('waits 500 ms before the transient retry and marks it', async () => {
    const h = harness();
    const terminal = scriptedLink([{ errors: [wrongTask] }, ok]);
    await run(ApolloLink.from([createErrorLink(h.deps), terminal.link]));
    expect(h.waits).toEqual([TRANSIENT_RETRY_DELAY_MS]);
    expect(TRANSIENT_RETRY_DELAY_MS).toBe(500);
    expect(terminal.calls.map((c) => c.didRetryOnce)).toEqual([undefined, true]);
  });

  it.each([
    ['Invalid refresh token', 1],
    ['Network down', 0],
  ])('refresh failing with %j signs out %i times and reaches the caller', async (text, outs) => {
    const refreshError = new Error(text);
    const h = harness({ refresh: () => Promise.reject(refreshError) });
    const terminal = scriptedLink([{ errors: [expired] }, ok]);
    const result = await run(ApolloLink.from([createErrorLink(h.deps), terminal.link]));
    expect(result.error).toBe(refreshError);
    expect(terminal.calls).toHaveLength(1);
    expect(h.signOuts()).toBe(outs);
    expect(h.toasts).toEqual([]);
  });

  it('two concurrent expiries share one refresh', async () => {
    let release = () => {};
    const gate = new Promise<void>((resolve) => {
      release = resolve;
    });
    const h = harness({ refresh: () => gate, shared: true });
    const first = scriptedLink([{ errors: [expired] }, ok]);
    const second = scriptedLink([{ errors: [expired] }, ok]);
    const runs = Promise.all([
      run(ApolloLink.from([createErrorLink(h.deps), first.link])),
      run(ApolloLink.from([createErrorLink(h.deps), second.link])),
    ]);
    await vi.waitFor(() => expect(first.calls.length + second.calls.length).toBe(2));
    await Promise.resolve();
    release();
    const [a, b] = await runs;
    expect(h.refreshes()).toBe(1);
    expect(a.results[0]?.data).toEqual(ok.data);
    expect(b.results[0]?.data).toEqual(ok.data);
  });
});

describe('singleFlight', () => {
  it('starts again after the shared run settles', async () => {
    let runs = 0;
    const shared = singleFlight(() => Promise.resolve(++runs));
    expect(await Promise.all([shared(), shared()])).toEqual([1, 1]);
    expect(await shared()).toBe(2);
  });

  it('shares a rejection and then allows a new run', async () => {
    let runs = 0;
    const shared = singleFlight(() => {
      runs++;
      return runs === 1 ? Promise.reject(new Error('no')) : Promise.resolve(runs);
    });
    const settled = await Promise.allSettled([shared(), shared()]);
    expect(settled.map((s) => s.status)).toEqual(['rejected', 'rejected']);
    expect(await shared()).toBe(2);
  });
});
