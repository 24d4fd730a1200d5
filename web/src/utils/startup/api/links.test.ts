import { afterEach, describe, expect, it, vi } from 'vitest';
import { connectionParamsFromCookies, createWakeableWait, readCookie } from './links';
import { reconnectRefetcher } from './client';

describe('readCookie', () => {
  it.each([
    ['ws-access-token=abc; user=%7B%22id%22%3A1%7D', 'ws-access-token', 'abc'],
    ['a=1; user=%7B%22id%22%3A1%7D', 'user', '%7B%22id%22%3A1%7D'],
    ['xuser=1; user=2', 'user', '2'],
    ['token=a=b', 'token', 'a=b'],
    ['a=1', 'user', null],
    ['', 'user', null],
  ])('%j / %s', (cookies, name, value) => {
    expect(readCookie(cookies, name)).toBe(value);
  });
});

describe('connectionParamsFromCookies', () => {
  it.each([
    [
      'ws-access-token=t0k; user=%7B%22id%22%7D',
      { authorization: 'Bearer t0k', user: '%7B%22id%22%7D' },
    ],
    ['user=%7B%7D', undefined],
    ['ws-access-token=t0k', undefined],
    ['ws-access-token=; user=x', undefined],
    ['', undefined],
  ])('%j', (cookies, params) => {
    expect(connectionParamsFromCookies(cookies)).toEqual(params);
  });
});

describe('createWakeableWait', () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  async function settledAfter(wait: Promise<void>, ms: number): Promise<boolean> {
    let done = false;
    void wait.then(() => {
      done = true;
    });
    await vi.advanceTimersByTimeAsync(ms);
    return done;
  }

  it.each([
    // retries, ms advanced, settled
    [0, 999, false],
    [0, 1000, true],
    [5, 15_999, false],
    [5, 16_000, true],
    [6, 29_999, false],
    [6, 30_000, true],
  ])('retry %i after %i ms: settled %s', async (retries, ms, settled) => {
    vi.useFakeTimers();
    const w = createWakeableWait(() => 0);
    expect(await settledAfter(w.retryWait(retries), ms)).toBe(settled);
  });

  it('a wake-up during a 16 s wait retries at once', async () => {
    vi.useFakeTimers();
    const w = createWakeableWait(() => 0);
    const wait = w.retryWait(5);
    expect(await settledAfter(wait, 1000)).toBe(false);
    w.wake();
    expect(await settledAfter(wait, 0)).toBe(true);
  });

  it('a wake-up while healthy makes the next retry immediate, once', async () => {
    vi.useFakeTimers();
    const w = createWakeableWait(() => 0);
    w.wake();
    expect(await settledAfter(w.retryWait(5), 0)).toBe(true);
    expect(await settledAfter(w.retryWait(5), 0)).toBe(false);
  });

  it('a completed wait clears the flag', async () => {
    vi.useFakeTimers();
    const w = createWakeableWait(() => 0);
    expect(await settledAfter(w.retryWait(0), 1000)).toBe(true);
    expect(await settledAfter(w.retryWait(0), 0)).toBe(false);
  });
});

describe('reconnectRefetcher', () => {
  it.each([
    [1, 0],
    [2, 1],
    [4, 3],
  ])('%i openings refetch %i times', (openings, refetches) => {
    const refetch = vi.fn();
    const onConnected = reconnectRefetcher(refetch);
    for (let i = 0; i < openings; i++) onConnected();
    expect(refetch).toHaveBeenCalledTimes(refetches);
  });
});
