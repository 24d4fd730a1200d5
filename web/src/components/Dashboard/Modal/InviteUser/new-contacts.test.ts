import { describe, expect, it } from 'vitest';
import type { User } from '../../../../js/types';
import {
  contactFromAnswer,
  hasInvitations,
  invitationRequest,
  precheckAddress,
  splitSpacePeople,
} from './new-contacts';

const added = [{ email: 'Kim@Example.com' }];

describe('precheckAddress', () => {
  it.each([
    ['', { error: 'modals.email_required' }],
    ['   ', { error: 'modals.email_required' }],
    ['kim@example.com', { error: 'modals.email_already_added' }],
    ['  KIM@EXAMPLE.COM ', { error: 'modals.email_already_added' }],
    ['not-an-address', { error: 'modals.email_invalid' }],
    ['lee@example', { error: 'modals.email_invalid' }],
    ['two@@example.com', { error: 'modals.email_invalid' }],
    [' lee@example.com ', { email: 'lee@example.com' }],
  ])('%j', (text, expected) => {
    expect(precheckAddress(text, added)).toEqual(expected);
  });

  it('an invalid address already added is reported as added', () => {
    expect(precheckAddress('odd', [{ email: 'odd' }])).toEqual({
      error: 'modals.email_already_added',
    });
  });
});

describe('contactFromAnswer', () => {
  it.each([
    ['No Registered', { email: 'a@b.co' }],
    ['Pending Registration', { email: 'a@b.co' }],
    ['Pending Authentication', { email: 'a@b.co' }],
    [null, { email: 'a@b.co' }],
    ['', { email: 'a@b.co' }],
    ['Registered', { email: 'a@b.co' }],
    ['[1,2]', { email: 'a@b.co' }],
    ['"text"', { email: 'a@b.co' }],
    [
      JSON.stringify({ id: 'u7', firstname: 'Ada', lastname: 'L', profileImg: 'p.png', role: 'x' }),
      { email: 'a@b.co', id: 'u7', firstname: 'Ada', lastname: 'L', profileImg: 'p.png' },
    ],
    // Fields of another type or empty are left out rather than shown.
    [
      JSON.stringify({
        firstname: 42,
        lastname: '',
        profileImg: { src: 'x' },
        email: 'other@x.co',
      }),
      { email: 'a@b.co' },
    ],
  ])('%s', (answer, expected) => {
    expect(contactFromAnswer('a@b.co', answer)).toEqual(expected);
  });
});

const user = (id: string, isAuth?: boolean): User => ({
  id,
  ...(isAuth === undefined ? {} : { isAuth }),
});

describe('splitSpacePeople', () => {
  it('puts invited addresses apart from members with an account', () => {
    const { accounts, pending } = splitSpacePeople([user('a', true), user('p', false), user('b')]);
    expect([accounts.map((u) => u.id), pending.map((u) => u.id)]).toEqual([['a', 'b'], ['p']]);
  });
});

describe('invitationRequest', () => {
  it('keeps the pending addresses in the complete member list of a space', () => {
    expect(
      invitationRequest(
        'S',
        [user('me'), user('b')],
        [user('p')],
        [{ email: 'n@x.co', firstname: 'N' }],
      ),
    ).toEqual({ kind: 'space', id: 'S', users: ['me', 'b', 'p'], newusers: [{ email: 'n@x.co' }] });
  });

  it('without a space sends only the new addresses to the team', () => {
    expect(invitationRequest(undefined, [user('me'), user('b')], [user('p')], added)).toEqual({
      kind: 'team',
      emails: ['Kim@Example.com'],
    });
  });
});

describe('hasInvitations', () => {
  it.each([
    ['nothing changed', ['a', 'b'], ['b', 'a'], 0, false],
    ['a new address', ['a'], ['a'], 1, true],
    ['a member added', ['a', 'b'], ['a'], 0, true],
    ['a member taken out', ['a'], ['a', 'b'], 0, true],
    ['one member swapped for another', ['a', 'c'], ['a', 'b'], 0, true],
  ])('%s', (_case, chosen, current, contacts, expected) => {
    expect(
      hasInvitations(
        chosen.map((id) => user(id)),
        current.map((id) => user(id)),
        Array.from({ length: contacts }, (_, i) => ({ email: `${i}@x.co` })),
      ),
    ).toBe(expected);
  });
});
