import { afterEach, describe, expect, it, vi } from 'vitest';
import { buildConfig } from '../startup/config';
import { refreshToken, sharedRefreshToken } from './refresh-token';

function json(body: unknown): Response {
  return new Response(JSON.stringify(body), { headers: { 'Content-Type': 'application/json' } });
}

function stubFetch(...answers: Array<() => Promise<Response>>) {
  const calls: Array<{ url: string; init: RequestInit }> = [];
  vi.stubGlobal(
    'fetch',
    vi.fn((url: string, init: RequestInit) => {
      calls.push({ url, init });
      const next = answers[Math.min(calls.length, answers.length) - 1]!;
      return next();
    }),
  );
  return calls;
}

const renewed = () =>
  Promise.resolve(json({ data: { refreshToken: { __typename: 'TokenPayload', token: 'new' } } }));

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe('refreshToken', () => {
  it('posts RefreshToken to the API origin with the cookies and no headers of its own', async () => {
    const calls = stubFetch(renewed);
    await expect(refreshToken()).resolves.toBeUndefined();
    expect(calls).toHaveLength(1);
    const { url, init } = calls[0]!;
    expect(url).toBe(buildConfig.apiOrigin);
    expect(init.method).toBe('POST');
    expect(init.credentials).toBe('include');
    expect(Object.keys(init.headers ?? {}).sort()).toEqual(['accept', 'content-type']);
    expect(JSON.parse(init.body as string)).toMatchObject({ operationName: 'RefreshToken' });
  });

  it.each([
    [
      'the service refuses',
      () => Promise.resolve(json({ data: null, errors: [{ message: 'Invalid refresh token' }] })),
      'Invalid refresh token',
    ],
    [
      'the network fails',
      () => Promise.reject(new TypeError('Failed to fetch')),
      'Failed to fetch',
    ],
  ])('when %s it logs "Token refresh failed:" and rethrows', async (_name, answer, text) => {
    stubFetch(answer);
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    const failure = await refreshToken().then(
      () => null,
      (error: unknown) => error,
    );
    expect(failure).toBeInstanceOf(Error);
    expect((failure as Error).message).toContain(text);
    expect(log).toHaveBeenCalledWith('Token refresh failed:', failure);
  });

  it('asks again each time: no answer is kept from an earlier refresh', async () => {
    const calls = stubFetch(renewed);
    await refreshToken();
    await refreshToken();
    expect(calls).toHaveLength(2);
  });
});

describe('sharedRefreshToken', () => {
  it('callers that arrive while a refresh runs share its one request', async () => {
    let release: (r: Response) => void = () => {};
    const calls = stubFetch(() => new Promise<Response>((resolve) => (release = resolve)), renewed);
    const together = Promise.all([
      sharedRefreshToken(),
      sharedRefreshToken(),
      sharedRefreshToken(),
    ]);
    await vi.waitFor(() => expect(calls).toHaveLength(1));
    release(await renewed());
    await together;
    expect(calls).toHaveLength(1);
    // A later expiry refreshes again, with the cookie the first refresh set.
    await sharedRefreshToken();
    expect(calls).toHaveLength(2);
  });
});
