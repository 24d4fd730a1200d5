import { describe, expect, it } from 'vitest';
import { isLocalhost } from './is-localhost';

describe('isLocalhost', () => {
  it.each([
    'localhost',
    'LOCALHOST',
    '[::1]',
    '127.0.0.1',
    '127.8.9.10',
    '10.0.3.4',
    '192.168.1.20',
    'dev.halvenrod.com',
    'staging.halvenrod.com',
    'beta.halvenrod.com',
    'feature-x.vercel.app',
    'preview-1.pages.dev',
  ])('%s keeps links on the current origin', (hostname) => {
    expect(isLocalhost({ hostname })).toBe(true);
  });

  it.each([
    // Team sub-domains whose label looks like a local address are production hosts.
    'localhost.halvenrod.com',
    '127.halvenrod.com',
    '10.0.halvenrod.com',
    '192.168.halvenrod.com',
    'app.halvenrod.com',
    'halvenrod.com',
    'mylocalhost',
    '10.1.2.3',
    '192.169.0.1',
    '300.0.0.1',
    'dev.halvenrod.com.evil.example',
  ])('%s is production', (hostname) => {
    expect(isLocalhost({ hostname })).toBe(false);
  });

  it('judges the host, not the path or query of the address', () => {
    const location = new URL('https://acme.halvenrod.com/localhost/127.0.0.1?x=192.168.0.1');
    expect(isLocalhost(location)).toBe(false);
  });
});
