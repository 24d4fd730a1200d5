import { describe, expect, it } from 'vitest';
import {
  classifyLink,
  displayHost,
  isServiceHost,
  parseInternalLink,
  type InternalLink,
  type LinkContext,
} from './internal-link';

const ORIGIN = 'https://acme.example.test';
const SPACE = '5f8d0c1e2a3b4c5d6e7f8a9b';
const CONTEXT: LinkContext = { origin: ORIGIN, serviceDomain: 'halvenrod.com' };

describe('parseInternalLink', () => {
  it.each<[string, InternalLink | undefined]>([
    [`/${SPACE}/tasks?t=t1`, { type: 'task', id: 't1' }],
    // The task parameter wins over every later rule, the file parameter included.
    [`/${SPACE}/files?f=f1&t=t1`, { type: 'task', id: 't1' }],
    [`/${SPACE}/d/w1?f=f1`, { type: 'file', id: 'f1' }],
    [`/${SPACE}/calendar?e=e1&f=f2`, { type: 'file', id: 'f2' }],
    [`/${SPACE}/d/w1?e=e1`, { type: 'event', id: 'e1' }],
    [`/${SPACE}/d/w1`, { type: 'doc', id: 'w1' }],
    ['/d/w2/extra', { type: 'doc', id: 'w2' }],
    ['/d', undefined],
    ['/share/media/m1', { type: 'file', id: 'm1' }],
    [`/${SPACE}/d/w3/share/media/m1`, { type: 'doc', id: 'w3' }],
    ['/meetingroom/r1', { type: 'meeting', id: 'r1' }],
    ['/share/media/m2/meetingroom/r2', { type: 'file', id: 'm2' }],
    [`/${SPACE}`, { type: 'space', id: SPACE }],
    [`/${SPACE.toUpperCase()}/docs`, { type: 'space', id: SPACE.toUpperCase() }],
    ['/5F8D0c1E2a3B4c5D6e7F8a9B', { type: 'space', id: '5F8D0c1E2a3B4c5D6e7F8a9B' }],
    // 23 and 25 digits, and a letter beyond f, are no space ids.
    [`/${SPACE.slice(1)}`, undefined],
    [`/${SPACE}0`, undefined],
    [`/${SPACE.slice(1)}g`, undefined],
    [`/tasks/${SPACE}`, undefined],
    ['/tasks', undefined],
    ['?t=', undefined],
    ['?t=t9', { type: 'task', id: 't9' }],
    [`https://other.example.org/${SPACE}/d/w1`, { type: 'doc', id: 'w1' }],
    ['http://[::1', undefined],
  ])('%s', (href, expected) => {
    expect(parseInternalLink(href, ORIGIN)).toEqual(expected);
  });
});

describe('classifyLink', () => {
  it.each<[string, ReturnType<typeof classifyLink>]>([
    [`/${SPACE}/d/w1`, { kind: 'internal', to: `/${SPACE}/d/w1`, link: { type: 'doc', id: 'w1' } }],
    [`?t=t1#top`, { kind: 'internal', to: '/?t=t1#top', link: { type: 'task', id: 't1' } }],
    // A relative link to the tasks screen without a space id is internal, without a card.
    ['/tasks?view=board', { kind: 'internal', to: '/tasks?view=board', link: undefined }],
    [`${ORIGIN}/profile`, { kind: 'internal', to: '/profile', link: undefined }],
    // The service's own domain and its sub-domains, when the address parses as a link.
    [
      `https://halvenrod.com/${SPACE}/d/w1`,
      { kind: 'internal', to: `/${SPACE}/d/w1`, link: { type: 'doc', id: 'w1' } },
    ],
    [
      `https://team.HALVENROD.com/x?t=t2`,
      { kind: 'internal', to: '/x?t=t2', link: { type: 'task', id: 't2' } },
    ],
    [
      `https://halvenrod.com/pricing`,
      { kind: 'external', url: 'https://halvenrod.com/pricing', host: 'halvenrod.com' },
    ],
    // Foreign and look-alike hosts stay external, whatever their path says.
    [
      `https://other.example.org/${SPACE}/d/w1`,
      {
        kind: 'external',
        url: `https://other.example.org/${SPACE}/d/w1`,
        host: 'other.example.org',
      },
    ],
    [
      `https://evil-halvenrod.com/${SPACE}?t=t1`,
      {
        kind: 'external',
        url: `https://evil-halvenrod.com/${SPACE}?t=t1`,
        host: 'evil-halvenrod.com',
      },
    ],
    [
      `https://halvenrod.com.evil.example/?t=t1`,
      {
        kind: 'external',
        url: 'https://halvenrod.com.evil.example/?t=t1',
        host: 'halvenrod.com.evil.example',
      },
    ],
    [
      `https://halvenrod.com@evil.example/?t=t1`,
      { kind: 'external', url: 'https://halvenrod.com@evil.example/?t=t1', host: 'evil.example' },
    ],
    [
      `//evil.example/${SPACE}`,
      { kind: 'external', url: `https://evil.example/${SPACE}`, host: 'evil.example' },
    ],
    ['mailto:someone@example.org', { kind: 'mail', url: 'mailto:someone@example.org' }],
  ])('%s', (href, expected) => {
    expect(classifyLink(href, CONTEXT)).toEqual(expected);
  });

  it('keeps the embedded build’s own pages internal and other pages of its scheme plain', () => {
    const embedded = { origin: 'hvapp://localhost', serviceDomain: 'halvenrod.com' };
    expect(classifyLink('/profile', embedded)).toEqual({
      kind: 'internal',
      to: '/profile',
      link: undefined,
    });
    expect(classifyLink('hvapp://elsewhere/profile', embedded)).toEqual({ kind: 'plain' });
  });

  // Addresses as they reach the link after markdown has decoded entities and escapes.
  const SCRIPT_CORPUS = [
    'javascript:alert(1)',
    'JAVASCRIPT:alert(1)',
    'JaVaScRiPt:alert(1)',
    ' javascript:alert(1)',
    '\tjavascript:alert(1)',
    '\u0000javascript:alert(1)',
    '\u0001javascript:alert(1)',
    'java\tscript:alert(1)',
    'java\nscript:alert(1)',
    'java\rscript:alert(1)',
    'javascript\t:alert(1)',
    'java script:alert(1)',
    'java\u00a0script:alert(1)',
    'java\u200bscript:alert(1)',
    'j a v a s c r i p t:alert(1)',
    'javascript:/*http://x*/alert(1)',
    'vbscript:msgbox(1)',
    'VBScript:msgbox(1)',
    'data:text/html,<script>alert(1)</script>',
    'DATA:text/html;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg==',
    ' data:image/svg+xml,<svg onload=alert(1)>',
    'file:///etc/passwd',
    'blob:https://acme.example.test/1',
    'ftp://example.org/x',
    'irc://example.org/x',
    'xmpp:someone@example.org',
    'hvapp://localhost/profile',
    '',
    'http://[::1',
  ];

  it.each(SCRIPT_CORPUS)('%j is no link', (href) => {
    expect(classifyLink(href, CONTEXT)).toEqual({ kind: 'plain' });
  });

  it('takes a missing address as no link', () => {
    expect(classifyLink(undefined, CONTEXT)).toEqual({ kind: 'plain' });
    expect(classifyLink(null, CONTEXT)).toEqual({ kind: 'plain' });
  });
});

describe('isServiceHost', () => {
  it.each<[string, string, boolean]>([
    ['halvenrod.com', 'halvenrod.com', true],
    ['a.b.halvenrod.com', 'halvenrod.com', true],
    ['HALVENROD.COM.', 'halvenrod.com', true],
    ['evil-halvenrod.com', 'halvenrod.com', false],
    ['halvenrod.com.evil.example', 'halvenrod.com', false],
    ['xhalvenrod.com', 'halvenrod.com', false],
    ['halvenrod.com', '', false],
  ])('%s under %j: %s', (host, domain, expected) => {
    expect(isServiceHost(host, domain)).toBe(expected);
  });
});

it('shows a host without its leading www', () => {
  expect(displayHost('www.example.org')).toBe('example.org');
  expect(displayHost('wwwexample.org')).toBe('wwwexample.org');
});
