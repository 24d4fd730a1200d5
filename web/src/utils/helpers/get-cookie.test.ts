import { describe, expect, it } from 'vitest';
import { getCookie } from './get-cookie';

describe('getCookie', () => {
  it.each([
    ['superuser=x; user=y', 'user', 'y'],
    ['user=y; superuser=x', 'superuser', 'x'],
    ['user=', 'user', ''],
    ['user=%7B%22id%22%3A1%7D', 'user', '%7B%22id%22%3A1%7D'],
    ['a=b=c', 'a', 'b=c'],
    ['ws-access-token=t', 'user', undefined],
    ['', 'user', undefined],
    ['garbage; user', 'user', undefined],
  ])('%j, %s → %j', (cookies, name, value) => {
    expect(getCookie(name, cookies)).toBe(value);
  });

  it('reads the document cookie by default', () => {
    document.cookie = 'user=z';
    expect(getCookie('user')).toBe('z');
    document.cookie = 'user=; expires=Thu, 01 Jan 1970 00:00:00 GMT';
  });
});
