import { describe, expect, it } from 'vitest';
import { sortByCreatedAt, sortByLastMessage, sortdocs } from './comparators';
import { isEqual } from './is-equal';
import { sha256 } from './sha256';
import { toBase64 } from './to-base64';
import { yieldToMain } from './yield-to-main';

describe('sha256', () => {
  const cases = [
    ['', 'e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855'],
    ['abc', 'ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad'],
    ['ada@example.com', ''],
    ['Grüße 👋', ''],
  ];

  it.each(cases)('the browser digest and the fallback agree for %j', async (text, known) => {
    const native = await sha256(text);
    const fallback = await sha256(text, undefined);
    expect(native).toMatch(/^[0-9a-f]{64}$/);
    expect(fallback).toBe(native);
    if (known) expect(native).toBe(known);
  });

  it('falls back when the browser refuses the digest', async () => {
    const refusing = {
      digest: () => Promise.reject(new Error('not allowed')),
    } as unknown as SubtleCrypto;
    expect(await sha256('abc', refusing)).toBe(
      'ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad',
    );
  });
});

describe('isEqual', () => {
  it.each([
    [1, 1, true],
    [1, '1', false],
    [null, null, true],
    [null, {}, false],
    [{ a: [1, { b: 2 }] }, { a: [1, { b: 2 }] }, true],
    [{ a: [1, { b: 2 }] }, { a: [1, { b: 3 }] }, false],
    [{ a: 1 }, { a: 1, b: undefined }, false],
    [{ a: undefined }, { b: undefined }, false],
    [[1, 2], { 0: 1, 1: 2 }, false],
    [[], [], true],
    [NaN, NaN, false],
  ])('%j and %j: %s', (a, b, equal) => {
    expect(isEqual(a, b)).toBe(equal);
  });
});

describe('comparators', () => {
  const older = { createdAt: '2026-01-01', lastMessage: '2026-01-01', updatedAt: '2026-01-01' };
  const newer = { createdAt: '2026-02-01', lastMessage: '2026-02-01', updatedAt: '2026-02-01' };
  it('order newest first, documents oldest first', () => {
    expect([older, newer].sort(sortByCreatedAt)[0]).toBe(newer);
    expect([older, newer].sort(sortByLastMessage)[0]).toBe(newer);
    expect([newer, older].sort(sortdocs)[0]).toBe(older);
    expect([{}, newer].sort(sortByLastMessage)[0]).toBe(newer);
  });
});

describe('toBase64 and yieldToMain', () => {
  it('reads a file as a data URL', async () => {
    expect(await toBase64(new Blob(['hi'], { type: 'text/plain' }))).toBe(
      'data:text/plain;base64,aGk=',
    );
  });

  it('lets queued work run before it resolves', async () => {
    const order: string[] = [];
    setTimeout(() => order.push('queued'), 0);
    await yieldToMain();
    order.push('after');
    expect(order).toEqual(['queued', 'after']);
  });
});
