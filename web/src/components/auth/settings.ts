// Addresses that differ between deployments; a build may set them through `VITE_` variables.
const env = import.meta.env as unknown as Record<string, string | undefined>;

function setting(name: string, fallback: string): string {
  const value = env[name]?.trim();
  return value ? value : fallback;
}

export interface AuthSettings {
  /** Host of the shared application, for users whose team has no sub-domain. */
  appHost: string;
  /** Domain under which every team with a `url` has its own sub-domain. */
  serviceDomain: string;
  /** The product's public web site, loaded after signing out. */
  publicSite: string;
  termsUrl: string;
  privacyUrl: string;
  appStoreUrl: string;
  androidAppId: string;
}

export const authSettings: AuthSettings = Object.freeze({
  appHost: setting('VITE_APP_HOST', 'app.halvenrod.com'),
  serviceDomain: setting('VITE_SERVICE_DOMAIN', 'halvenrod.com'),
  publicSite: setting('VITE_PUBLIC_SITE', 'https://halvenrod.com'),
  termsUrl: setting('VITE_TERMS_URL', 'https://halvenrod.com/terms'),
  privacyUrl: setting('VITE_PRIVACY_URL', 'https://halvenrod.com/privacy'),
  appStoreUrl: setting('VITE_APP_STORE_URL', 'https://apps.apple.com/app/halvenrod/id0000000000'),
  androidAppId: setting('VITE_ANDROID_APP_ID', 'com.halvenrod.app'),
});
