import { afterEach, describe, expect, it, vi } from 'vitest';
import { SHOW_TOAST_EVENT } from '../../prismel/utils/toast';
import type { ToastParams } from '../../prismel/utils/toast';
import { buildConfig } from '../../utils/startup/config';
import { readLines } from '../../utils/helpers/line-buffer';
import { extractValues, unescapeAnswer } from '../../utils/helpers/extract-values';
import {
  AUTH_FAILED,
  BrainError,
  type BrainDeps,
  createFetchBrain,
  fetchBrain,
  RATE_LIMIT_ERROR,
  RETRIES_EXHAUSTED,
  SERVICE_FAILED,
  TOO_MANY_REQUESTS,
} from './brain';

const API = 'https://api.example.test/';

type Step = Response | Error | DOMException | (() => Response);

function harness(steps: Step[], refresh: Array<boolean | Error> = []) {
  const calls: Array<{ url: string; init: RequestInit }> = [];
  const waits: number[] = [];
  const toasts: Array<{ title: string; description: string }> = [];
  const redirects: string[] = [];
  const logs: string[] = [];
  let refreshes = 0;
  const deps: BrainDeps = {
    fetch: vi.fn((input: RequestInfo | URL, init?: RequestInit) => {
      calls.push({
        url: input instanceof Request ? input.url : input.toString(),
        init: init ?? {},
      });
      const step = steps.shift();
      if (!step) return Promise.reject(new Error('unexpected request'));
      if (step instanceof Response) return Promise.resolve(step);
      if (typeof step === 'function') return Promise.resolve(step());
      return Promise.reject(step);
    }),
    apiOrigin: API,
    refreshToken: () => {
      const r = refresh[refreshes++] ?? false;
      return r instanceof Error ? Promise.reject(r) : Promise.resolve(r);
    },
    showToast: (t) => toasts.push(t),
    redirect: (url) => redirects.push(url),
    pageOrigin: () => 'https://app.example.test',
    wait: (ms, signal) => {
      waits.push(ms);
      return signal?.aborted
        ? Promise.reject(new DOMException('cancelled', 'AbortError'))
        : Promise.resolve();
    },
    log: (m) => logs.push(m),
  };
  return {
    fetchBrain: createFetchBrain(deps),
    calls,
    waits,
    toasts,
    redirects,
    logs,
    refreshes: () => refreshes,
  };
}

function streamed(chunks: string[], dropAfter?: Error): Response {
  const enc = new TextEncoder();
  let i = 0;
  const body = new ReadableStream<Uint8Array>({
    pull(c) {
      if (i < chunks.length) c.enqueue(enc.encode(chunks[i++]));
      else if (dropAfter) c.error(dropAfter);
      else c.close();
    },
  });
  return new Response(body, { status: 200, headers: { 'content-type': 'text/plain' } });
}

async function readAnswer(response: Response) {
  const lines: string[] = [];
  let error: unknown = null;
  try {
    for await (const batch of readLines(response.body!)) lines.push(...batch);
  } catch (e) {
    error = e;
  }
  const values = extractValues(lines.join('\n'));
  return { answer: unescapeAnswer(values.contents.join('')), values, error };
}

const offline = () => new TypeError('Failed to fetch');

describe('fetchBrain request', () => {
  it('posts JSON to api/brain with credentials and streams the answer', async () => {
    const h = harness([
      streamed([
        'loading: Thin',
        'king\ndata: "Hi \\"y',
        'ou\\"\\n"\nthinking: {"label":"a"}\n',
        'data: "\\tok"',
      ]),
    ]);
    const body = { message: 'hello', conversation: 'c1', deepThiking: true as const };
    const res = await h.fetchBrain(body);
    expect(h.calls).toHaveLength(1);
    const { url, init } = h.calls[0]!;
    expect(url).toBe('https://api.example.test/api/brain');
    expect(init).toMatchObject({
      method: 'POST',
      credentials: 'include',
      headers: { 'Content-Type': 'application/json' },
    });
    expect(JSON.parse(init.body as string)).toEqual(body);
    const { answer, values, error } = await readAnswer(res);
    expect(error).toBeNull();
    expect(answer).toBe('Hi "you"\n\tok');
    expect(values.loadingStatus).toBe('Thinking');
    expect(values.thinkingSteps).toEqual([{ label: 'a' }]);
  });

  it('passes the abort signal to fetch', async () => {
    const h = harness([streamed([])]);
    const ctrl = new AbortController();
    await h.fetchBrain({ message: 'x' }, ctrl.signal);
    expect(h.calls[0]!.init.signal).toBe(ctrl.signal);
  });
});

describe('fetchBrain statuses', () => {
  const rateCases: Array<[string, () => Response, string]> = [
    [
      'JSON with details.message',
      () => Response.json({ details: { message: 'Slow down, 3 left today' } }, { status: 429 }),
      'Slow down, 3 left today',
    ],
    [
      'JSON without details',
      () => Response.json({ error: 'x' }, { status: 429 }),
      RATE_LIMIT_ERROR,
    ],
    ['not JSON', () => new Response('Too Many Requests', { status: 429 }), TOO_MANY_REQUESTS],
  ];
  it.each(rateCases)('429 %s: one toast, fails, never retries', async (_n, make, description) => {
    const h = harness([make(), streamed([])]);
    await expect(h.fetchBrain({ message: 'x' })).rejects.toThrow(RATE_LIMIT_ERROR);
    expect(h.toasts).toEqual([{ title: 'Rate Limit Exceeded', description }]);
    expect(h.calls).toHaveLength(1);
  });

  it('401 then a renewed sign-in retries at once', async () => {
    const h = harness([new Response('', { status: 401 }), streamed(['data: "ok"\n'])], [true]);
    const res = await h.fetchBrain({ message: 'x' });
    expect(res.status).toBe(200);
    expect(h.calls).toHaveLength(2);
    expect(h.waits).toEqual([]);
    expect(h.redirects).toEqual([]);
  });

  it.each([
    ['refresh refused', false],
    ['refresh threw', new Error('Invalid refresh token')],
  ] as const)('401 with %s sends the page to sign-in', async (_n, outcome) => {
    const h = harness([new Response('', { status: 401 }), streamed([])], [outcome]);
    await expect(h.fetchBrain({ message: 'x' })).rejects.toThrow(AUTH_FAILED);
    expect(h.redirects).toEqual(['https://app.example.test/signin']);
    expect(h.calls).toHaveLength(1);
  });

  it('four 401s with renewed sign-ins fail after retries', async () => {
    const h = harness(
      Array.from({ length: 4 }, () => () => new Response('', { status: 401 })),
      [true, true, true, true],
    );
    await expect(h.fetchBrain({ message: 'x' })).rejects.toThrow(RETRIES_EXHAUSTED);
    expect(h.calls).toHaveLength(4);
  });

  it.each([500, 503])('%i reaches the caller as an error, without retry', async (status) => {
    const h = harness([new Response('boom', { status }), streamed([])]);
    const failure = h.fetchBrain({ message: 'x' });
    await expect(failure).rejects.toThrow(SERVICE_FAILED);
    await expect(failure).rejects.toMatchObject({ status });
    expect(h.calls).toHaveLength(1);
  });

  it.each([400, 403, 404])('%i is returned unchanged', async (status) => {
    const h = harness([new Response('no', { status })]);
    expect((await h.fetchBrain({ message: 'x' })).status).toBe(status);
  });
});

describe('fetchBrain network failures', () => {
  it('retries after 1, 2 and 4 s, then rethrows the last error', async () => {
    const last = offline();
    const h = harness([offline(), offline(), offline(), last]);
    await expect(h.fetchBrain({ message: 'x' })).rejects.toBe(last);
    expect(h.waits).toEqual([1000, 2000, 4000]);
    expect(h.calls).toHaveLength(4);
  });

  it('recovers when a retry gets through', async () => {
    const h = harness([offline(), streamed(['data: "back"\n'])]);
    expect((await h.fetchBrain({ message: 'x' })).status).toBe(200);
    expect(h.waits).toEqual([1000]);
  });

  it('a cancelled request is never retried', async () => {
    const ctrl = new AbortController();
    ctrl.abort();
    const h = harness([new DOMException('The operation was aborted.', 'AbortError'), streamed([])]);
    await expect(h.fetchBrain({ message: 'x' }, ctrl.signal)).rejects.toMatchObject({
      name: 'AbortError',
    });
    expect(h.calls).toHaveLength(1);
    expect(h.waits).toEqual([]);
  });

  it('a drop mid-stream keeps what arrived and surfaces the break', async () => {
    const h = harness([streamed(['data: "first "\ndata: "sec'], new TypeError('network error'))]);
    const res = await h.fetchBrain({ message: 'x' });
    const { answer, error } = await readAnswer(res);
    expect(answer).toBe('first ');
    expect(error).toBeInstanceOf(TypeError);
    expect(h.calls).toHaveLength(1);
  });

  it('errors carry their HTTP status', async () => {
    const h = harness([Response.json({}, { status: 429 })]);
    const e: unknown = await h.fetchBrain({ message: 'x' }).catch((x: unknown) => x);
    expect(e).toBeInstanceOf(BrainError);
    expect((e as BrainError).status).toBe(429);
  });
});

describe('fetchBrain with the page defaults', () => {
  afterEach(() => {
    vi.unstubAllGlobals();
  });

  function jsonResponse(body: unknown, status = 200): Response {
    return new Response(JSON.stringify(body), {
      status,
      headers: { 'Content-Type': 'application/json' },
    });
  }

  it("a 429 raises the kit's error toast", async () => {
    vi.stubGlobal(
      'fetch',
      vi.fn(() => Promise.resolve(jsonResponse({ details: { message: 'Slow down' } }, 429))),
    );
    const toasts: ToastParams[] = [];
    const listener = (event: Event) => toasts.push((event as CustomEvent<ToastParams>).detail);
    window.addEventListener(SHOW_TOAST_EVENT, listener);
    try {
      await expect(fetchBrain({ message: 'hi' })).rejects.toThrow(RATE_LIMIT_ERROR);
    } finally {
      window.removeEventListener(SHOW_TOAST_EVENT, listener);
    }
    expect(toasts).toEqual([
      { variant: 'error', title: 'Rate Limit Exceeded', description: 'Slow down' },
    ]);
  });

  it("a 401 renews the sign-in with the transport's RefreshToken, then asks again", async () => {
    const requests: string[] = [];
    const answers = [
      () => new Response('', { status: 401 }),
      () => jsonResponse({ data: { refreshToken: { token: 't2', __typename: 'TokenPayload' } } }),
      () => new Response('data: "ok"\n', { status: 200 }),
    ];
    vi.stubGlobal(
      'fetch',
      vi.fn((input: RequestInfo | URL, init?: RequestInit) => {
        const url = input instanceof Request ? input.url : input.toString();
        const body = typeof init?.body === 'string' ? init.body : '';
        requests.push(url === buildConfig.apiOrigin ? `graphql ${body}` : url);
        return Promise.resolve(answers[requests.length - 1]!());
      }),
    );
    const response = await fetchBrain({ message: 'hi' });
    expect(await response.text()).toBe('data: "ok"\n');
    expect(requests).toHaveLength(3);
    expect(requests[0]).toBe(`${buildConfig.apiOrigin}api/brain`);
    expect(requests[1]).toMatch(/^graphql .*"operationName":"RefreshToken"/);
    expect(requests[2]).toBe(`${buildConfig.apiOrigin}api/brain`);
  });
});
