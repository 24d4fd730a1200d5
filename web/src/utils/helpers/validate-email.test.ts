import { describe, expect, it } from 'vitest';
import { validateEmail } from './validate-email';

describe('validateEmail', () => {
  it.each([
    'ada@example.com',
    'Ada.Lovelace@Example.COM',
    'a.b.c@sub.example.co.uk',
    'first+tag@example.org',
    'x_y-z@my-host.io',
    '"quoted name"@example.com',
    'ada@[192.168.0.1]',
  ])('accepts %s', (text) => {
    expect(validateEmail(text)).toBe(true);
  });

  it.each([
    '',
    'ada',
    'ada@',
    '@example.com',
    'ada@example',
    'ada@example.c',
    'ada@example.c0m',
    'ada..b@example.com',
    '.ada@example.com',
    'ada.@example.com',
    'ada b@example.com',
    'ada@exa mple.com',
    'ada@@example.com',
    'a<b@example.com',
    'ada@exa_mple.com',
    'ada@[1234.0.0.1]',
    'ada@example.com ',
  ])('rejects %j', (text) => {
    expect(validateEmail(text)).toBe(false);
  });
});
