/** The settings fixed when the web application is built, read from `VITE_` variables. */
export interface BuildConfig {
  /** HTTPS origin ending in "/": operations are posted to it and `api/...` paths appended. */
  readonly apiOrigin: string;
  /** WSS address of the GraphQL subscriptions, on the API's host. */
  readonly subscriptionUrl: string;
  /** WSS base ending in "/"; the collaboration rooms live under `collaboration/`. Empty: none. */
  readonly collaborationBase: string;
  /** Base ending in "/" under which stored objects are served by key. Empty: none. */
  readonly contentDeliveryBase: string;
  /** Tag-manager container id; empty means no tag manager is loaded. */
  readonly tagManagerContainer: string;
  /** Web configuration of the push messaging service (project, application, API key). */
  readonly webPushConfig: Readonly<Record<string, string>>;
  /** Public application-server key of the Web Push protocol (VAPID), base64url. */
  readonly webPushKey: string;
  readonly appVersion: string;
  /** Image address of the logo a new team shows until it has its own. Empty: none. */
  readonly defaultTeamLogo: string;
}

export type BuildEnv = Partial<Record<keyof ImportMetaEnv, string | undefined>>;

// Local defaults point at the development service, so a plain `vite` or `vite build`
// talks to it without any environment.
const DEV_HTTP = 'https://localhost:3000/';
const DEV_WS = 'wss://localhost:3000/';

function setting(value: string | undefined, fallback: string): string {
  const trimmed = value?.trim();
  return trimmed ? trimmed : fallback;
}

// A base that a build may leave out on purpose (the embedded build has no content-delivery
// base): unset takes the local default, set but blank means none.
function optionalSetting(value: string | undefined, fallback: string): string {
  return value === undefined ? fallback : value.trim();
}

function withTrailingSlash(value: string): string {
  return value === '' || value.endsWith('/') ? value : `${value}/`;
}

function parseWebPushConfig(raw: string | undefined): Readonly<Record<string, string>> {
  const text = raw?.trim();
  if (!text) return Object.freeze({});
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    throw new Error('VITE_WEB_PUSH_CONFIG is not valid JSON');
  }
  if (typeof parsed !== 'object' || parsed === null || Array.isArray(parsed)) {
    throw new Error('VITE_WEB_PUSH_CONFIG must be a JSON object');
  }
  const entries = Object.entries(parsed as Record<string, unknown>);
  for (const [key, value] of entries) {
    if (typeof value !== 'string') {
      throw new Error(`VITE_WEB_PUSH_CONFIG.${key} must be a string`);
    }
  }
  return Object.freeze(Object.fromEntries(entries) as Record<string, string>);
}

/** Addresses that differ between deployments: hosts, the public site and the stores. */
export interface AuthSettings {
  /** Host of the shared application, for users whose team has no sub-domain. */
  readonly appHost: string;
  /** Domain under which every team with a `url` has its own sub-domain. */
  readonly serviceDomain: string;
  /** The product's public web site, loaded after signing out. */
  readonly publicSite: string;
  readonly termsUrl: string;
  readonly privacyUrl: string;
  readonly appStoreUrl: string;
  readonly androidAppId: string;
}

export function readAuthSettings(env: BuildEnv): AuthSettings {
  return Object.freeze({
    appHost: setting(env.VITE_APP_HOST, 'app.halvenrod.com'),
    serviceDomain: setting(env.VITE_SERVICE_DOMAIN, 'halvenrod.com'),
    publicSite: setting(env.VITE_PUBLIC_SITE, 'https://halvenrod.com'),
    termsUrl: setting(env.VITE_TERMS_URL, 'https://halvenrod.com/terms'),
    privacyUrl: setting(env.VITE_PRIVACY_URL, 'https://halvenrod.com/privacy'),
    appStoreUrl: setting(
      env.VITE_APP_STORE_URL,
      'https://apps.apple.com/app/halvenrod/id0000000000',
    ),
    androidAppId: setting(env.VITE_ANDROID_APP_ID, 'com.halvenrod.app'),
  });
}

/** How the AI assistant appears as a person in the user directory. */
export interface AssistantSettings {
  readonly email: string;
  /** Image address of the assistant's avatar. */
  readonly avatar: string;
}

export function readAssistantSettings(env: BuildEnv): AssistantSettings {
  return Object.freeze({
    email: setting(env.VITE_ASSISTANT_EMAIL, 'brain@halvenrod.com'),
    avatar: setting(env.VITE_ASSISTANT_AVATAR, '/images/logos/Hver.svg'),
  });
}

/**
 * Outside services that draw previews of external links. Every link shown would be sent
 * to them (pre-signed addresses and tokens included), so each is off unless configured.
 */
export interface PreviewSettings {
  /** Address of a website-screenshot service; `{url}` stands for the encoded page address. Empty: none. */
  readonly screenshotService: string;
  /** Address of a favicon service; `{host}` stands for the host name. Empty: none. */
  readonly faviconService: string;
}

export function readPreviewSettings(env: BuildEnv): PreviewSettings {
  return Object.freeze({
    screenshotService: setting(env.VITE_SCREENSHOT_SERVICE, ''),
    faviconService: setting(env.VITE_FAVICON_SERVICE, ''),
  });
}

export function readBuildConfig(env: BuildEnv): BuildConfig {
  return Object.freeze({
    apiOrigin: withTrailingSlash(setting(env.VITE_API_ORIGIN, DEV_HTTP)),
    subscriptionUrl: setting(env.VITE_SUBSCRIPTION_URL, DEV_WS),
    collaborationBase: withTrailingSlash(optionalSetting(env.VITE_COLLABORATION_BASE, DEV_WS)),
    contentDeliveryBase: withTrailingSlash(optionalSetting(env.VITE_CDN_BASE, `${DEV_HTTP}cdn/`)),
    tagManagerContainer: setting(env.VITE_TAG_MANAGER_CONTAINER, ''),
    webPushConfig: parseWebPushConfig(env.VITE_WEB_PUSH_CONFIG),
    webPushKey: setting(env.VITE_WEB_PUSH_KEY, ''),
    appVersion: setting(env.VITE_APP_VERSION, '1.0.0'),
    defaultTeamLogo: setting(env.VITE_DEFAULT_TEAM_LOGO, ''),
  });
}

export const buildConfig: BuildConfig = readBuildConfig(import.meta.env);

export const authSettings: AuthSettings = readAuthSettings(import.meta.env);

export const assistantSettings: AssistantSettings = readAssistantSettings(import.meta.env);

export const previewSettings: PreviewSettings = readPreviewSettings(import.meta.env);
