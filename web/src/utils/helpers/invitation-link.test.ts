import { describe, expect, it } from 'vitest';
import { invitationLink } from './invitation-link';

describe('invitationLink', () => {
  it.each([
    ['https://demo.halvenrod.com', 'S1', 'U1', 'https://demo.halvenrod.com/signup/invite/S1/U1'],
    ['http://localhost:5173', 'abc', 'def', 'http://localhost:5173/signup/invite/abc/def'],
    ['https://app.halvenrod.com/', 'S', 'U', 'https://app.halvenrod.com/signup/invite/S/U'],
    // Ids are path segments: a stray slash or query mark cannot change the page.
    ['https://a.test', 'x/y', 'u?z', 'https://a.test/signup/invite/x%2Fy/u%3Fz'],
  ])('%s, space %s, user %s', (origin, space, user, expected) => {
    expect(invitationLink(origin, space, user)).toBe(expected);
  });
});
