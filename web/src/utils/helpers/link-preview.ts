import type { PreviewSettings } from '../startup/config';

function fill(template: string, name: string, value: string): string | undefined {
  const service = template.trim();
  if (!service) return undefined;
  return service.split(`{${name}}`).join(value);
}

/** The screenshot of `address` (640 × 360) from the configured service; none without one. */
export function screenshotUrl(address: string, settings: PreviewSettings): string | undefined {
  return fill(settings.screenshotService, 'url', encodeURIComponent(address));
}

/** The favicon of `host` from the configured service; none without one. */
export function faviconUrl(host: string, settings: PreviewSettings): string | undefined {
  return host ? fill(settings.faviconService, 'host', encodeURIComponent(host)) : undefined;
}
