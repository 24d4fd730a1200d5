import { describe, expect, it } from 'vitest';
import { parseRoute, type RouteInfo } from './parse-route';

const SPACE = 'ABCDEF0123456789abcdef01';

describe('parseRoute', () => {
  it.each<[string, RouteInfo]>([
    [`/${SPACE}`, { spaceId: SPACE }],
    [`/${SPACE}/`, { spaceId: SPACE }],
    [`/${SPACE}/tasks`, { spaceId: SPACE, category: 'tasks' }],
    [`/${SPACE}/docs/folder/d/doc`, { spaceId: SPACE, category: 'docs' }],
    [`/${SPACE}/tasks-list`, { spaceId: SPACE, category: 'tasks' }],
    [`/${SPACE}/-x`, { spaceId: SPACE }],
    [`/${SPACE}0/tasks`, {}],
    [`/${SPACE.slice(1)}/tasks`, {}],
    [`${SPACE}/tasks`, {}],
    [`//${SPACE}/tasks`, {}],
    ['/overview/tasks', {}],
    ['/chats', {}],
    ['/', {}],
    ['', {}],
  ])('%s → %j', (path, expected) => {
    expect(parseRoute(path)).toEqual(expected);
  });
});
