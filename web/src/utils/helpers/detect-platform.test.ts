import { describe, expect, it } from 'vitest';
import { detectPlatform, isMobile } from './detect-platform';

describe('detectPlatform', () => {
  it.each([
    ['Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X)', 'ios'],
    ['Mozilla/5.0 (iPad; CPU OS 16_0 like Mac OS X)', 'ios'],
    ['Mozilla/5.0 (iPod touch; CPU iPhone OS 12_0)', 'ios'],
    ['mozilla/5.0 (ipad)', 'ios'],
    ['Mozilla/5.0 (Linux; Android 14; Pixel 8) Mobile', 'android'],
    ['ANDROID tablet', 'android'],
    ['Mozilla/5.0 (iPhone; Android-ish)', 'ios'],
    ['Mozilla/5.0 (X11; Linux x86_64) Chrome/131.0', 'desktop'],
    ['Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0)', 'desktop'],
    ['', 'desktop'],
  ])('%s → %s', (userAgent, platform) => {
    expect(detectPlatform(userAgent)).toBe(platform);
    expect(isMobile(userAgent)).toBe(platform !== 'desktop');
  });
});
