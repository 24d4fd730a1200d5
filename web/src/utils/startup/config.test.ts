import { describe, expect, it } from 'vitest';
import type { BuildConfig, BuildEnv } from './config';
import { readBuildConfig } from './config';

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
