import { describe, expect, it } from 'vitest';
import {
  isExpiredSignIn,
  isGoneWallReadError,
  isInvalidRefreshToken,
  isMissingSignIn,
  isSignInCloseEvent,
  isSignInMessage,
  isTransientReadError,
  isWallGoneError,
  isWrongWorkspaceWallError,
} from './api-errors';

describe('sign-in messages', () => {
  it.each([
    // message, sign-in, missing, expired
    ['No access token', true, true, false],
    ['Unauthorized: No access token provided', true, true, false],
    ['no access token', false, false, false],
    ['Token expired or invalid', true, false, true],
    ['jwt expired', true, false, true],
    ['JWT expired', true, false, true],
    ['Jwt Expired', false, false, false],
    ['The token has expired', true, false, true],
    ['Token Expired', true, false, true],
    ['EXPIRED TOKEN supplied', true, false, true],
    ['token is expired', false, false, false],
    ['Wrong Task', false, false, false],
    ['Invalid refresh token', false, false, false],
    ['', false, false, false],
  ])('%j', (message, signIn, missing, expired) => {
    expect(isSignInMessage(message)).toBe(signIn);
    expect(isMissingSignIn(message)).toBe(missing);
    expect(isExpiredSignIn(message)).toBe(expired);
  });

  it.each([
    ['Invalid refresh token', true],
    ['GraphQL error: Invalid refresh token', true],
    ['invalid refresh token', false],
    ['Token expired or invalid', false],
  ])('refresh refused: %j is %s', (message, expected) => {
    expect(isInvalidRefreshToken(message)).toBe(expected);
  });
});

describe('read error classifiers', () => {
  it.each([
    // message, path, transient, gone document
    ['anything', ['lastViewed'], true, false],
    ['anything', ['getMessages', 0], true, false],
    ['anything', ['getFolder'], true, false],
    ['Wrong Task', ['getTask'], true, false],
    ['Cannot return null for non-nullable field Query.getTask', ['getTask'], true, false],
    ['Not found', ['getTask'], false, false],
    ['Wrong Task', ['getTasksNew'], false, false],
    ['anything', ['setMessage', 'getMessages'], false, false],
    ['anything', undefined, false, false],
    ['Cannot return null for non-nullable field Query.getWall.', ['getWall'], false, true],
    ['Wrong wall', ['getWall'], false, false],
    ['non-nullable', ['getWalls'], false, false],
  ] as const)('%j at %j', (message, path, transient, gone) => {
    const error = { message, path };
    expect(isTransientReadError(error)).toBe(transient);
    expect(isGoneWallReadError(error)).toBe(gone);
  });
});

describe('document classifiers', () => {
  it.each([
    // error, wrong workspace, gone
    [{ message: 'Wrong workspace' }, true, false],
    [{ message: 'x', graphQLErrors: [{ message: 'WRONG WALL' }] }, true, false],
    [{ message: 'x', errors: [{ message: 'a' }, { message: 'wrong workspace' }] }, true, false],
    [{ message: 'Cannot return null for non-nullable field Query.getWall.' }, false, true],
    [
      {
        message: '',
        graphQLErrors: [{ message: 'Cannot return null for non-nullable field Query.getWall.' }],
      },
      false,
      true,
    ],
    [{ message: 'Cannot return null for non-nullable field Query.getTask.' }, false, false],
    [{ message: 'Wrong Task' }, false, false],
    [new Error('wrong wall'), true, false],
  ])('%j', (error, wrongWorkspace, gone) => {
    expect(isWrongWorkspaceWallError(error)).toBe(wrongWorkspace);
    expect(isWallGoneError(error)).toBe(gone);
  });
});

describe('isSignInCloseEvent', () => {
  it.each([
    [{ code: 4401, reason: 'Unauthorized' }, true],
    [{ code: 4403, reason: 'Forbidden' }, true],
    [{ code: 4400, reason: 'Token expired or invalid' }, true],
    [{ code: 4400, reason: 'No access token' }, false],
    [{ code: 4500, reason: 'Internal' }, false],
    [{ code: 1006, reason: '' }, false],
    [{ code: '4401' }, false],
    [new Error('jwt expired'), false],
    [new Error('Socket closed with event 4401 Unauthorized'), true],
    [new Error('Socket closed with event 4403 Forbidden'), true],
    [new Error('Socket closed with event 4400 Token expired or invalid'), true],
    [new Error('Socket closed with event 4500 Internal server error'), false],
    [new Error('Socket closed with event 1006 '), false],
    [new Error('Socket closed'), false],
    [new Error('xSocket closed with event 4401 Unauthorized'), false],
    [null, false],
  ])('%j is %s', (event, expected) => {
    expect(isSignInCloseEvent(event)).toBe(expected);
  });
});
