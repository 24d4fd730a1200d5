import { describe, expect, it } from 'vitest';
import { switchTarget, teamHost, teamPageUrl, teamSwitchUrl } from './team-host';

const settings = { appHost: 'app.halvenrod.com', serviceDomain: 'halvenrod.com' };

// Every label that is not a plain host label must end on the shared host, never in the address.
const labels: Array<[string | null | undefined, string]> = [
  ['demo', 'demo.halvenrod.com'],
  ['team-42', 'team-42.halvenrod.com'],
  [null, 'app.halvenrod.com'],
  [undefined, 'app.halvenrod.com'],
  ['', 'app.halvenrod.com'],
  ['evil.example/', 'app.halvenrod.com'],
  ['evil.example/x?', 'app.halvenrod.com'],
  ['a.b', 'app.halvenrod.com'],
  ['Demo', 'app.halvenrod.com'],
  ['my team', 'app.halvenrod.com'],
  ['demo\n', 'app.halvenrod.com'],
];

describe('teamHost', () => {
  it.each(labels)('%j is served on %s', (url, host) => {
    expect(teamHost(url, settings)).toBe(host);
  });

  it('takes the hosts from the settings it is given', () => {
    const staging = { appHost: 'app.example.test', serviceDomain: 'example.test' };
    expect([teamHost('acme', staging), teamHost(null, staging)]).toEqual([
      'acme.example.test',
      'app.example.test',
    ]);
  });
});

describe('teamSwitchUrl', () => {
  const production = {
    origin: 'https://x.halvenrod.com',
    hostname: 'x.halvenrod.com',
    protocol: 'https:',
  };

  it.each(labels)('on production, the team address %j loads /overview on %s', (url, host) => {
    expect(teamSwitchUrl(url, settings, production)).toBe(`https://${host}/overview`);
  });

  it.each([
    ['http://localhost:5173', 'localhost'],
    ['http://127.0.0.1:4173', '127.0.0.1'],
    ['https://staging.halvenrod.com', 'staging.halvenrod.com'],
    ['https://preview-1.pages.dev', 'preview-1.pages.dev'],
  ])('off production (%s) stays on the same origin whatever the team', (origin, hostname) => {
    const location = { origin, hostname, protocol: new URL(origin).protocol };
    for (const url of ['acme', null, 'evil.example/']) {
      expect(teamSwitchUrl(url, settings, location)).toBe(`${origin}/overview`);
    }
  });
});

describe('switchTarget', () => {
  it.each<[string, { category?: string | null }, string, string]>([
    [
      'a document of a space lands on the docs of all spaces',
      { category: 'docs' },
      '?view=grid',
      '/overview/docs?view=grid',
    ],
    ['no category lands on the overview', {}, '', '/overview'],
    ['a null category lands on the overview', { category: null }, '?a=1', '/overview?a=1'],
    [
      'the tasks keep their query',
      { category: 'tasks' },
      '?filter=mine&sort=due',
      '/overview/tasks?filter=mine&sort=due',
    ],
    ['a query without its mark gets one', { category: 'files' }, 'q=1', '/overview/files?q=1'],
    ['a lone mark is no query', { category: 'files' }, '?', '/overview/files'],
    ['a category that is not a word is dropped', { category: '../evil' }, '', '/overview'],
  ])('%s', (_case, route, query, target) => {
    expect(switchTarget(route, query)).toBe(target);
  });
});

describe('teamPageUrl', () => {
  const production = {
    origin: 'https://app.halvenrod.com',
    hostname: 'app.halvenrod.com',
    protocol: 'https:',
  };
  const local = { origin: 'http://127.0.0.1:4173', hostname: '127.0.0.1', protocol: 'http:' };

  it.each<[string, string | null, typeof production, string]>([
    [
      'a team with a label on production',
      'acme',
      production,
      'https://acme.halvenrod.com/overview/docs?x=1',
    ],
    [
      'a team without a label on production',
      null,
      production,
      'https://app.halvenrod.com/overview/docs?x=1',
    ],
    [
      'an unusable label on production',
      'evil.example/',
      production,
      'https://app.halvenrod.com/overview/docs?x=1',
    ],
    ['the e2e loopback origin', 'acme', local, 'http://127.0.0.1:4173/overview/docs?x=1'],
  ])('%s', (_case, url, location, expected) => {
    expect(teamPageUrl(url, '/overview/docs?x=1', settings, location)).toBe(expected);
  });
});
