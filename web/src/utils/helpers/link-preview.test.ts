import { describe, expect, it } from 'vitest';
import { readPreviewSettings } from '../startup/config';
import { faviconUrl, screenshotUrl } from './link-preview';

const ADDRESS = 'https://files.example.org/a b?X-Amz-Signature=secret&x=1';

describe('link previews', () => {
  it('are off by default, so no address leaves the application', () => {
    const settings = readPreviewSettings({});
    expect(settings).toEqual({ screenshotService: '', faviconService: '' });
    expect(screenshotUrl(ADDRESS, settings)).toBeUndefined();
    expect(faviconUrl('files.example.org', settings)).toBeUndefined();
  });

  it('stay off when the settings are blank', () => {
    const settings = readPreviewSettings({
      VITE_SCREENSHOT_SERVICE: '  ',
      VITE_FAVICON_SERVICE: '',
    });
    expect(screenshotUrl(ADDRESS, settings)).toBeUndefined();
    expect(faviconUrl('files.example.org', settings)).toBeUndefined();
  });

  it('fill the configured services with the encoded address and the host', () => {
    const settings = readPreviewSettings({
      VITE_SCREENSHOT_SERVICE: 'https://shots.internal/?w=640&h=360&u={url}',
      VITE_FAVICON_SERVICE: 'https://icons.internal/{host}/32.png',
    });
    expect(screenshotUrl(ADDRESS, settings)).toBe(
      `https://shots.internal/?w=640&h=360&u=${encodeURIComponent(ADDRESS)}`,
    );
    expect(faviconUrl('files.example.org', settings)).toBe(
      'https://icons.internal/files.example.org/32.png',
    );
    expect(faviconUrl('', settings)).toBeUndefined();
  });
});
