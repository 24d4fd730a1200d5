import { afterEach, describe, expect, it, vi } from 'vitest';
import { isValidElement } from 'react';
import type { ReactElement } from 'react';
import { hvMuLogo } from '../../../prismel/components/Icons';
import type { IconProps } from '../../../prismel/components/Icons';
import {
  apiToastParams,
  connectionParamsFromCookies,
  createSocketSignIn,
  createWakeableWait,
} from './links';
import { reconnectRefetcher } from './client';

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

describe('createSocketSignIn', () => {
  const refused = { code: 4403, reason: 'Forbidden' };
  const expiredReason = { code: 4500, reason: 'Token expired or invalid' };
  const lost = { code: 1006, reason: '' };

  function socketSignIn(options: { token?: boolean; refresh?: () => Promise<void> } = {}) {
    const refresh = vi.fn(options.refresh ?? (() => Promise.resolve()));
    const signOut = vi.fn();
    const s = createSocketSignIn({
      hasToken: () => options.token ?? true,
      refreshToken: refresh,
      signOut,
    });
    return { s, refresh, signOut };
  }

  it.each([
    // name, token, close, retry, refreshes, renewed
    ['lost network, signed in', true, lost, true, 0, false],
    ['lost network, signed out', false, lost, false, 0, false],
    ['refused for the token, signed out', false, refused, false, 0, false],
    ['refused for the token', true, refused, true, 1, true],
    ['closed with an expiry reason', true, expiredReason, true, 1, true],
    ['a plain error, signed in', true, new Error('boom'), true, 0, false],
  ])('%s', async (_name, token, close, retry, refreshes, renewed) => {
    const { s, refresh } = socketSignIn({ token });
    expect(s.shouldRetry(close)).toBe(retry);
    expect(refresh).toHaveBeenCalledTimes(refreshes);
    expect(await s.renewed()).toBe(renewed);
    // A renewal lets only the next attempt skip its wait.
    expect(await s.renewed()).toBe(false);
  });

  it('a second refusal before any acknowledgement gives up instead of refreshing again', async () => {
    const { s, refresh } = socketSignIn();
    expect(s.shouldRetry(refused)).toBe(true);
    expect(await s.renewed()).toBe(true);
    expect(s.shouldRetry(refused)).toBe(false);
    expect(refresh).toHaveBeenCalledTimes(1);
    s.connected();
    expect(s.shouldRetry(refused)).toBe(true);
    expect(refresh).toHaveBeenCalledTimes(2);
  });

  it.each([
    ['Invalid refresh token', 1],
    ['Failed to fetch', 0],
  ])('a refresh failing with %j signs out %i times and waits as usual', async (text, outs) => {
    const { s, signOut } = socketSignIn({ refresh: () => Promise.reject(new Error(text)) });
    expect(s.shouldRetry(refused)).toBe(true);
    expect(await s.renewed()).toBe(false);
    expect(signOut).toHaveBeenCalledTimes(outs);
  });
});

describe('apiToastParams', () => {
  it('shows the service text as an info toast marked with the product logo', () => {
    const params = apiToastParams({
      variant: 'info',
      icon: { name: 'hvMuLogo', size: 'small' },
      title: '',
      description: 'Space not found',
    });
    expect(params).toMatchObject({ variant: 'info', title: '', description: 'Space not found' });
    expect(isValidElement(params.icon)).toBe(true);
    expect((params.icon as ReactElement<IconProps>).props).toMatchObject({
      icon: hvMuLogo,
      size: 'small',
    });
  });
});
