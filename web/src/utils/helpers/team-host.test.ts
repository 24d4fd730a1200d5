import { describe, expect, it } from 'vitest';
import { teamHost, teamSwitchUrl } from './team-host';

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
