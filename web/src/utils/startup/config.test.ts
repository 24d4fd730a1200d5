import { describe, expect, it } from 'vitest';
import type { AssistantSettings, AuthSettings, BuildConfig, BuildEnv } from './config';
import { readAssistantSettings, readAuthSettings, readBuildConfig } from './config';

describe('readBuildConfig', () => {
  it('points every address at the development service when nothing is set', () => {
    expect(readBuildConfig({})).toEqual({
      apiOrigin: 'https://localhost:3000/',
      subscriptionUrl: 'wss://localhost:3000/',
      collaborationBase: 'wss://localhost:3000/',
      contentDeliveryBase: 'https://localhost:3000/cdn/',
      tagManagerContainer: '',
      webPushConfig: {},
      webPushKey: '',
      appVersion: '1.0.0',
      defaultTeamLogo: '',
    });
  });

  const cases: [string, BuildEnv, keyof BuildConfig, unknown][] = [
    [
      'takes the API origin',
      { VITE_API_ORIGIN: 'https://api.example.com/' },
      'apiOrigin',
      'https://api.example.com/',
    ],
    [
      'ends the API origin with a slash',
      { VITE_API_ORIGIN: 'https://api.example.com' },
      'apiOrigin',
      'https://api.example.com/',
    ],
    [
      'treats a blank value as unset',
      { VITE_API_ORIGIN: '  ' },
      'apiOrigin',
      'https://localhost:3000/',
    ],
    ['trims surrounding blanks', { VITE_WEB_PUSH_KEY: ' BKey-_1 \n' }, 'webPushKey', 'BKey-_1'],
    [
      'keeps the subscription address as given',
      { VITE_SUBSCRIPTION_URL: 'wss://api.example.com/graphql' },
      'subscriptionUrl',
      'wss://api.example.com/graphql',
    ],
    [
      'ends the collaboration base with a slash',
      { VITE_COLLABORATION_BASE: 'wss://collab.example.com' },
      'collaborationBase',
      'wss://collab.example.com/',
    ],
    [
      'ends the content-delivery base with a slash',
      { VITE_CDN_BASE: 'https://cdn.example.com/files' },
      'contentDeliveryBase',
      'https://cdn.example.com/files/',
    ],
    [
      'leaves out a collaboration base set blank',
      { VITE_COLLABORATION_BASE: '' },
      'collaborationBase',
      '',
    ],
    [
      'leaves out a content-delivery base set blank',
      { VITE_CDN_BASE: ' ' },
      'contentDeliveryBase',
      '',
    ],
    [
      'takes the tag-manager container',
      { VITE_TAG_MANAGER_CONTAINER: 'GTM-AB12CD3' },
      'tagManagerContainer',
      'GTM-AB12CD3',
    ],
    ['takes the application version', { VITE_APP_VERSION: '3.1.56' }, 'appVersion', '3.1.56'],
    [
      'takes the default team logo',
      { VITE_DEFAULT_TEAM_LOGO: 'https://cdn.example/team.png' },
      'defaultTeamLogo',
      'https://cdn.example/team.png',
    ],
    [
      'parses the web-push configuration',
      { VITE_WEB_PUSH_CONFIG: '{"projectId":"hv","appId":"1:2:web:3"}' },
      'webPushConfig',
      { projectId: 'hv', appId: '1:2:web:3' },
    ],
  ];

  it.each(cases)('%s', (_name, env, key, expected) => {
    expect(readBuildConfig(env)[key]).toEqual(expected);
  });

  it.each([
    ['text that is not JSON', '{projectId:', /not valid JSON/],
    ['a JSON array', '["hv"]', /must be a JSON object/],
    ['a JSON string', '"hv"', /must be a JSON object/],
    ['JSON null', 'null', /must be a JSON object/],
    ['a value that is not a string', '{"projectId":7}', /projectId must be a string/],
  ])('refuses a web-push configuration that is %s', (_name, raw, message) => {
    expect(() => readBuildConfig({ VITE_WEB_PUSH_CONFIG: raw })).toThrow(message);
  });

  it('cannot be changed after it is read', () => {
    const config = readBuildConfig({ VITE_WEB_PUSH_CONFIG: '{"projectId":"hv"}' });
    expect(Object.isFrozen(config)).toBe(true);
    expect(Object.isFrozen(config.webPushConfig)).toBe(true);
  });
});

describe('readAuthSettings', () => {
  it('points at the public deployment when nothing is set', () => {
    expect(readAuthSettings({})).toEqual({
      appHost: 'app.halvenrod.com',
      serviceDomain: 'halvenrod.com',
      publicSite: 'https://halvenrod.com',
      termsUrl: 'https://halvenrod.com/terms',
      privacyUrl: 'https://halvenrod.com/privacy',
      appStoreUrl: 'https://apps.apple.com/app/halvenrod/id0000000000',
      androidAppId: 'com.halvenrod.app',
    });
  });

  it.each<[BuildEnv, keyof AuthSettings, string]>([
    [{ VITE_APP_HOST: 'app.example.test' }, 'appHost', 'app.example.test'],
    [{ VITE_SERVICE_DOMAIN: ' example.test\n' }, 'serviceDomain', 'example.test'],
    [{ VITE_PUBLIC_SITE: '   ' }, 'publicSite', 'https://halvenrod.com'],
    [{ VITE_TERMS_URL: 'https://example.test/t' }, 'termsUrl', 'https://example.test/t'],
    [{ VITE_PRIVACY_URL: 'https://example.test/p' }, 'privacyUrl', 'https://example.test/p'],
    [{ VITE_APP_STORE_URL: 'https://store.test/a' }, 'appStoreUrl', 'https://store.test/a'],
    [{ VITE_ANDROID_APP_ID: 'test.example.app' }, 'androidAppId', 'test.example.app'],
  ])('%j sets %s to %s', (env, key, expected) => {
    const settings = readAuthSettings(env);
    expect(settings[key]).toBe(expected);
    expect(Object.isFrozen(settings)).toBe(true);
  });
});

describe('readAssistantSettings', () => {
  it.each<[BuildEnv, AssistantSettings]>([
    [{}, { email: 'brain@halvenrod.com', avatar: '/images/logos/Hver.svg' }],
    [
      { VITE_ASSISTANT_EMAIL: ' ai@example.test ', VITE_ASSISTANT_AVATAR: '/a.png' },
      { email: 'ai@example.test', avatar: '/a.png' },
    ],
    [
      { VITE_ASSISTANT_EMAIL: '  ', VITE_ASSISTANT_AVATAR: '' },
      { email: 'brain@halvenrod.com', avatar: '/images/logos/Hver.svg' },
    ],
  ])('%j reads as %j', (env, expected) => {
    const settings = readAssistantSettings(env);
    expect(settings).toEqual(expected);
    expect(Object.isFrozen(settings)).toBe(true);
  });
});
