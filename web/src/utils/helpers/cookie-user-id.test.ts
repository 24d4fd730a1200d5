import { describe, expect, it } from 'vitest';
import { cookieUserId } from './cookie-user-id';

describe('cookieUserId', () => {
  it.each([
    [`user=${encodeURIComponent(JSON.stringify({ id: 'u1', email: 'a@b' }))}; x=1`, 'u1'],
    ['user=%7B%22id%22%3A7%7D', undefined],
    ['user=not-json', undefined],
    ['user=', undefined],
    ['other=1', undefined],
  ])('%s gives %j', (cookies, expected) => {
    expect(cookieUserId(cookies)).toBe(expected);
  });
});
