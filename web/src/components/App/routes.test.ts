import { describe, expect, it } from 'vitest';
import { getPageTitle, isDashboardRoute, isLightweightRoute } from './routes';

const HEX24 = '5f8a1c2b3d4e5f6a7b8c9d0e';

describe('isLightweightRoute', () => {
  it.each([
    ['/signin', true],
    ['/signin/x', false],
    ['/signin?x', false],
    ['/redirect', true],
    ['/redirect/x', false],
    ['/signup', true],
    ['/signup/user/', true],
    ['/signupx', true],
    ['/mobile/open', true],
    ['/meetingroom/abc', true],
    ['/share/doc/1', true],
    ['/doceditor', true],
    ['/', false],
    ['/overview', false],
    ['/chats', false],
    [`/${HEX24}/tasks`, false],
  ])('%s → %s', (path, expected) => {
    expect(isLightweightRoute(path)).toBe(expected);
  });
});

describe('isDashboardRoute', () => {
  it.each([
    ['/', true],
    ['/overview', true],
    ['/overview/tasks', true],
    ['/chats', true],
    ['/chats/abc', true],
    ['/doceditor/1', true],
    [`/${HEX24}`, true],
    [`/${HEX24.toUpperCase()}/docs`, true],
    ['/5F8a1c2b3d4e5f6a7b8c9d0E/files', true],
    [`/${HEX24.slice(1)}`, false],
    [`/${HEX24}0`, false],
    ['/5f8a1c2b3d4e5f6a7b8c9d0g', false],
    ['/tasks', false],
    ['/signin', false],
    ['', false],
  ])('%s → %s', (path, expected) => {
    expect(isDashboardRoute(path)).toBe(expected);
  });
});

describe('getPageTitle', () => {
  it.each([
    ['/signin', 'Sign In'],
    ['/signin/x', 'Platform'],
    ['/signup/forgot', 'Forgot Password'],
    ['/signup/recover', 'Recover Password'],
    ['/signup/finish', 'Signup Finish'],
    ['/signup/verify', 'Verify Email'],
    ['/signup/invite/p/u', 'Signup Invite'],
    ['/signup/user/', 'Signup User'],
    ['/signup', 'Platform'],
    ['/meetingroom/1', 'Meetingroom'],
    ['/share/media/1', 'Share Media'],
    ['/share/doc/1', 'Share Doc'],
    ['/share', 'Platform'],
    ['/doceditor', 'Doc Editor'],
    ['/redirect', 'Redirect'],
    ['/mobile/x', 'Redirect'],
    ['/redirectx', 'Platform'],
    ['/overview', 'Platform'],
    ['/', 'Platform'],
  ])('%s → %s', (path, title) => {
    expect(getPageTitle(path)).toBe(title);
  });
});
