import { describe, expect, it } from 'vitest';
import {
  base64FromText,
  buildOAuthState,
  capitaliseWords,
  cleanEmail,
  deepLink,
  encodeOAuthState,
  isAvailable,
  mapLoginError,
  redirectAfterAuth,
  sanitiseCode,
  splitFullName,
} from './auth-helpers';

const settings = { appHost: 'app.halvenrod.com', serviceDomain: 'halvenrod.com' };

function decodeState(value: string): unknown {
  const binary = atob(decodeURIComponent(value));
  return JSON.parse(new TextDecoder().decode(Uint8Array.from(binary, (c) => c.charCodeAt(0))));
}

describe('splitFullName', () => {
  it.each([
    ['Ada Lovelace', 'Ada', 'Lovelace'],
    ['  Ada  ', 'Ada', ' '],
    ['Ada', 'Ada', ' '],
    ['Ada King Lovelace', 'Ada', 'King Lovelace'],
    ['Ada  Lovelace', 'Ada', ' Lovelace'],
  ])('%j → %j / %j', (full, firstname, lastname) => {
    expect(splitFullName(full)).toEqual({ firstname, lastname });
  });
});

describe('capitaliseWords', () => {
  it.each([
    ['aDA lOVELACE', 'Ada Lovelace'],
    ['ada  LOVELACE', 'Ada  Lovelace'],
    ['élodie', 'Élodie'],
    ['', ''],
    ['ada ', 'Ada '],
  ])('%j → %j', (typed, shown) => {
    expect(capitaliseWords(typed)).toBe(shown);
  });
});

describe('mapLoginError', () => {
  it.each([
    ['No such user found', 'email', 'Invalid email'],
    ['Error: No such user found for that address', 'email', 'Invalid email'],
    ['Wrong email or password', 'password', 'Invalid password'],
    ['no such user', 'password', 'Invalid password'],
  ])('%j marks the %s field', (message, field, text) => {
    expect(mapLoginError(message)).toEqual({ field, text });
  });
});

describe('isAvailable', () => {
  it.each([
    ['No Registered', true],
    ['Pending Registration', true],
    ['Pending Authentication', false],
    ['Registered', false],
    ['{"id":"1","email":"a@b.co"}', false],
  ])('%j → %s', (answer, free) => {
    expect(isAvailable(answer)).toBe(free);
  });
});

describe('sanitiseCode', () => {
  it.each([
    ['12a3-45678', '123456'],
    ['12345', '12345'],
    [' 9 8 7 6 5 4 3', '987654'],
    ['abc', ''],
  ])('%j → %j', (typed, kept) => {
    expect(sanitiseCode(typed)).toBe(kept);
  });
});

describe('cleanEmail', () => {
  it('drops every blank, inside the address too', () => {
    expect(cleanEmail(' a b@x.com\t')).toBe('ab@x.com');
  });
});

describe('redirectAfterAuth', () => {
  const location = { protocol: 'https:', host: 'app.halvenrod.com', search: '?ref=ad&x=1 2' };
  it.each([
    [
      'a phone goes to the hand-off page with the token, the address and the query',
      { platform: 'ios' as const, local: false, teamUrl: 'demo' },
      { kind: 'navigate', to: '/redirect?token=t%2B1&email=a%2Bb%40x.com&ref=ad&x=1%202' },
    ],
    [
      'a team with a sub-domain loads it',
      { platform: 'desktop' as const, local: false, teamUrl: 'demo' },
      { kind: 'load', url: 'https://demo.halvenrod.com?ref=ad&x=1 2' },
    ],
    [
      'without a team the shared host',
      { platform: 'desktop' as const, local: false, teamUrl: undefined },
      { kind: 'load', url: 'https://app.halvenrod.com?ref=ad&x=1 2' },
    ],
    [
      'a non-production origin stays where it is',
      { platform: 'desktop' as const, local: true, teamUrl: 'demo' },
      { kind: 'load', url: 'https://app.halvenrod.com?ref=ad&x=1 2' },
    ],
  ])('%s', (_name, input, expected) => {
    expect(
      redirectAfterAuth({ ...input, location, token: 't+1', email: 'a+b@x.com', settings }),
    ).toEqual(expected);
  });

  it.each([
    ['a verification link', '?email=a%2Bb%40x.com&token=link-1', ''],
    ['a link with more in it', '?token=link-1&ref=ad&email=old%40x.com&email=b', '&ref=ad'],
  ])("on a phone, %s leaves one token and one e-mail, the session's", (_name, search, rest) => {
    const target = redirectAfterAuth({
      platform: 'android',
      local: false,
      location: { ...location, search },
      token: 't+1',
      email: 'a+b@x.com',
      settings,
    });
    expect(target).toEqual({
      kind: 'navigate',
      to: `/redirect?token=t%2B1&email=a%2Bb%40x.com${rest}`,
    });
  });

  it('keeps the local host and port on a development origin', () => {
    expect(
      redirectAfterAuth({
        platform: 'desktop',
        local: true,
        location: { protocol: 'http:', host: '127.0.0.1:4173', search: '' },
        token: 't',
        email: 'e@x.co',
        teamUrl: 'demo',
        settings,
      }),
    ).toEqual({ kind: 'load', url: 'http://127.0.0.1:4173' });
  });
});

describe('OAuth state', () => {
  const base = { origin: 'https://app.halvenrod.com', platform: 'desktop' as const };

  it.each([
    [
      'an inviter spelled "undefined" is left out',
      { project: 'p1', invited: 'undefined' },
      { project: 'p1' },
    ],
    ['no inviter', { project: 'p1' }, { project: 'p1' }],
    [
      'an inviter and an account being completed',
      { project: 'p1', invited: 'u9', user: 'u2' },
      { project: 'p1', invited: 'u9', updated: 'u2' },
    ],
    ['nothing from the route', {}, {}],
  ])('%s', (_name, params, fields) => {
    const state = buildOAuthState({ ...base, params, search: '' });
    expect(decodeState(encodeOAuthState(state))).toEqual({
      ...fields,
      authType: 'signin',
      redirectUri: 'https://app.halvenrod.com/redirect',
      platform: 'desktop',
      queryParams: {},
    });
  });

  it('keeps the fields in order and the last value of a repeated query name', () => {
    const state = buildOAuthState({ ...base, params: { project: 'p1' }, search: '?a=1&b=2&a=3' });
    expect(Object.keys(JSON.parse(JSON.stringify(state)) as object)).toEqual([
      'project',
      'authType',
      'redirectUri',
      'platform',
      'queryParams',
    ]);
    expect(state.queryParams).toEqual({ a: '3', b: '2' });
  });

  it('encodes values outside Latin-1, which plain btoa refuses', () => {
    const state = buildOAuthState({
      ...base,
      params: { project: 'espaço' },
      search: '?name=Zoë%20李&emoji=%E2%9C%93',
    });
    expect(() => btoa(JSON.stringify(state))).toThrow();
    const decoded = decodeState(encodeOAuthState(state)) as {
      project: string;
      queryParams: Record<string, string>;
    };
    expect(decoded.project).toBe('espaço');
    expect(decoded.queryParams).toEqual({ name: 'Zoë 李', emoji: '✓' });
  });

  it('base64FromText matches btoa on plain ASCII', () => {
    expect(base64FromText('{"a":"b"}')).toBe(btoa('{"a":"b"}'));
  });
});

describe('deepLink', () => {
  it.each([
    ['tok/1+', 'a b@x.com', 'halvenrod://login?token=tok%2F1%2B&email=a%20b%40x.com'],
    [null, 'a@x.com', 'halvenrod://'],
    ['tok', undefined, 'halvenrod://'],
    ['', '', 'halvenrod://'],
  ])('%j, %j → %s', (token, email, link) => {
    expect(deepLink(token, email)).toBe(link);
  });
});
