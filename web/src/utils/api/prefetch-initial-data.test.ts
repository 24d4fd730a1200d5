import { ApolloClient, type NormalizedCacheObject } from '@apollo/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createCache } from '../startup/api/cache';
import { ADA } from '../../test/devserver';
import { scriptedLink, type Script } from '../../test/scripted-link';
import { pickRecentChats, prefetchInitialData } from './prefetch-initial-data';

const SPACE = '0123456789abcdef01234567';
const ME = 'me-0001';
const AT = (minute: number) => `2026-12-20T10:${String(minute).padStart(2, '0')}:00.000Z`;

const BASE: Script = {
  GetUser: () => ({ __typename: 'User', id: ME, firstname: 'Ada' }),
  GetTeam: () => ({ __typename: 'Team', id: 'team-1', name: 'Demo' }),
  GetProjects: () => [
    { __typename: 'Project', id: SPACE, isPersonal: false, lastMessage: AT(5) },
    { __typename: 'Project', id: 'personal-1', isPersonal: true, lastMessage: AT(9) },
  ],
  GetStatesProject: ({ project }) =>
    project === SPACE
      ? ['todo', 'doing', 'done'].map((id, position) => ({
          __typename: 'StateProject',
          id,
          position,
        }))
      : [{ __typename: 'StateProject', id: `only-${String(project)}`, position: 0 }],
  GetPrivats: () => [{ __typename: 'Privat', id: 'dm-1', lastMessage: AT(7) }],
  GetTasksChat: () => [
    { __typename: 'Task', id: 'task-talk', lastMessage: AT(6), createdAt: AT(1) },
    { __typename: 'Task', id: 'task-quiet', lastMessage: AT(8), createdAt: AT(8) },
  ],
};

function signIn(user: object | null = { id: ME }) {
  document.cookie = user
    ? `user=${encodeURIComponent(JSON.stringify(user))}; path=/`
    : 'user=; expires=Thu, 01 Jan 1970 00:00:00 GMT; path=/';
}

function setup(path: string, script: Script = {}, delays?: Record<string, number>) {
  window.history.replaceState(null, '', path);
  const { link, sent } = scriptedLink({ ...BASE, ...script }, { delays });
  const client: ApolloClient<NormalizedCacheObject> = new ApolloClient({
    link,
    cache: createCache(),
  });
  return { client, sent };
}

type Row = [string, Record<string, unknown>];
const rows = (sent: Array<{ operation: string; variables: Record<string, unknown> }>): Row[] =>
  sent.map((s) => [s.operation, s.variables]);
const taskPages = (sent: Row[]) => sent.filter(([op]) => op === 'GetTasksNew').map(([, v]) => v);
const ALWAYS = ['GetUser', 'GetTeam', 'GetProjects', 'GetUsers', 'GetPrivats', 'GetTasksChat'];

beforeEach(() => {
  vi.useFakeTimers();
  localStorage.clear();
  signIn();
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  signIn(null);
});

describe('prefetchInitialData: the critical stage by start path', () => {
  const page = { first: 10, skip: 0 };
  it.each([
    [
      'a board grouped by due date',
      `/${SPACE}/tasks`,
      'duedate',
      ['today', 'next7days', 'overdue', 'later', 'unassigned'].map((duedate) => ({
        project: SPACE,
        duedate,
        ...page,
      })),
      [],
    ],
    ['a board grouped by section', `/${SPACE}/tasks`, 'section', [], []],
    ['a board without stored settings', `/${SPACE}/tasks`, null, [], []],
    ["a space's files", `/${SPACE}/files`, null, [], ['GetFiles', 'GetFolders', 'GetFolders']],
    ["a space's docs", `/${SPACE}/docs`, null, [], ['GetWalls']],
    [
      'the all-spaces view, with home\'s own "your work" list',
      '/overview',
      null,
      [{ duedate: 'recently', assignees: [ME], ...page }],
      ['GetFiles', 'GetWalls'],
    ],
    [
      "a space's home",
      `/${SPACE}`,
      null,
      [{ project: SPACE, duedate: 'recently', assignees: [ME], ...page }],
      ['GetFiles', 'GetWalls'],
    ],
  ])('%s', async (_label, path, group, expectedPages, extra) => {
    if (group) localStorage.setItem(`filters_${SPACE}_tasks`, JSON.stringify({ group }));
    const { client, sent } = setup(path);
    await expect(prefetchInitialData(client)).resolves.toBe(true);
    const critical = rows(sent).filter(([op]) => op !== 'GetStatesProject');
    expect(taskPages(critical)).toEqual(expectedPages);
    expect(critical.map(([op]) => op).filter((op) => op !== 'GetTasksNew')).toEqual([
      ...ALWAYS,
      ...extra,
    ]);
    expect(rows(sent).find(([op]) => op === 'GetUsers')?.[1]).toEqual({});
  });

  it.each([
    ['a meeting room', '/meetingroom/abc', true],
    ['the document editor page', '/doceditor/abc', true],
    ['any page without the user cookie', '/overview', false],
  ])('%s: nothing is sent and the result is false', async (_label, path, signedIn) => {
    if (!signedIn) signIn(null);
    const { client, sent } = setup(path);
    await expect(prefetchInitialData(client)).resolves.toBe(false);
    await vi.runAllTimersAsync();
    expect(sent).toEqual([]);
  });

  it('asks for the states of every space once the space list is in, without waiting for them', async () => {
    const { client, sent } = setup('/overview', {}, { GetStatesProject: 10_000 });
    await expect(prefetchInitialData(client)).resolves.toBe(true);
    expect(rows(sent).filter(([op]) => op === 'GetStatesProject')).toEqual([
      ['GetStatesProject', { project: SPACE }],
      ['GetStatesProject', { project: 'personal-1' }],
    ]);
  });

  it('waits for the user when the cookie carries no id, then asks for their list', async () => {
    signIn({ email: ADA });
    const { client, sent } = setup('/overview');
    await prefetchInitialData(client);
    expect(taskPages(rows(sent))).toEqual([
      { duedate: 'recently', assignees: [ME], first: 10, skip: 0 },
    ]);
  });

  it('a failed read leaves the rest; a failed GetTeam ends it before the background stages', async () => {
    const failedUsers = setup('/overview', { GetUsers: () => new Error('boom') });
    await expect(prefetchInitialData(failedUsers.client)).resolves.toBe(true);

    const failedTeam = setup('/overview', { GetTeam: () => new Error('Wrong Team') });
    await expect(prefetchInitialData(failedTeam.client)).resolves.toBe(false);
    await vi.runAllTimersAsync();
    expect(failedTeam.sent.map((s) => s.operation)).not.toContain('GetAiConversations');
    expect(failedTeam.sent.map((s) => s.operation)).not.toContain('GetStatesProject');
  });
});

describe('prefetchInitialData: the background stages', () => {
  it('stage 2 right after the first paint, stage 3 100 ms later, the chats after 3 s one at a time', async () => {
    const { client, sent } = setup(`/${SPACE}/tasks`, {}, { GetMessages: 200 });
    await prefetchInitialData(client);
    const after = (n: number) => rows(sent.slice(n));
    const criticalCount = sent.length;
    expect(after(criticalCount)).toEqual([]);

    await vi.advanceTimersByTimeAsync(0);
    expect(after(criticalCount).map(([op]) => op)).toEqual([
      'GetAiConversations',
      'GetNotifications',
      'GetEvents',
      'GetVideocalls',
      'GetTeams',
    ]);
    expect(after(criticalCount)[1]?.[1]).toEqual({ first: 20 });
    const secondCount = sent.length;

    await vi.advanceTimersByTimeAsync(99);
    expect(sent.length).toBe(secondCount);
    await vi.advanceTimersByTimeAsync(1);
    const third = after(secondCount);
    // The states are answered from the cache, so they are not sent again.
    expect(third).toEqual([
      ['GetFiles', { project: SPACE }],
      ['GetWalls', { project: SPACE }],
      ['GetFiles', {}],
      ['GetUsers', { project: SPACE }],
      ['GetFolders', { project: SPACE, type: 'files' }],
      ['GetFolders', { project: SPACE, type: 'docs' }],
      ['GetTags', { project: SPACE }],
      ...['todo', 'doing', 'done'].map((s): Row => [
        'GetTasksNew',
        { project: SPACE, stateProject: s, first: 10, skip: 0 },
      ]),
    ]);
    const thirdCount = sent.length;

    await vi.advanceTimersByTimeAsync(2899);
    expect(sent.length).toBe(thirdCount);
    await vi.advanceTimersByTimeAsync(1);
    // The space list, the threads and the chat tasks are cached; the rest are read now.
    expect(after(thirdCount).map(([op]) => op)).toEqual(['GetMeetingrooms', 'GetMessages']);
    await vi.advanceTimersByTimeAsync(1000);
    const messages = sent.filter((s) => s.operation === 'GetMessages');
    // Newest first: the direct thread (10:07), the task chat (10:06), the space (10:05); the
    // personal space and the task that never had a message are left out.
    expect(messages.map((m) => m.variables)).toEqual([
      { privat: 'dm-1' },
      { task: 'task-talk' },
      { project: SPACE },
    ]);
    expect(messages[1]!.at - messages[0]!.at).toBe(200);
    expect(messages[2]!.at - messages[1]!.at).toBe(200);
  });

  it('the home and the section grouping add no column pages in stage 3; due-date grouping none either', async () => {
    localStorage.setItem(`filters_${SPACE}_tasks`, JSON.stringify({ group: 'duedate' }));
    const board = setup(`/${SPACE}/tasks`);
    await prefetchInitialData(board.client);
    const before = taskPages(rows(board.sent)).length;
    await vi.advanceTimersByTimeAsync(200);
    expect(taskPages(rows(board.sent)).length).toBe(before);

    const home = setup('/overview');
    await prefetchInitialData(home.client);
    await vi.advanceTimersByTimeAsync(200);
    expect(taskPages(rows(home.sent)).map((v) => v.stateProject)).toEqual([undefined]);
  });

  it('logs a failing background stage instead of throwing it', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { client } = setup('/overview');
    await prefetchInitialData(client);
    // The client itself breaks after the critical stage, as a torn-down page's would.
    vi.spyOn(client, 'query').mockImplementation(() => {
      throw new Error('client stopped');
    });
    await vi.advanceTimersByTimeAsync(3000);
    expect(error).toHaveBeenCalledWith('Failed to prefetch critical data:', expect.any(Error));
  });
});

describe('pickRecentChats', () => {
  const empty = { privats: [], projects: [], tasks: [], aiConversations: [], meetingrooms: [] };
  it.each([
    ['nothing', empty, []],
    [
      'a task whose last message is its creation is left out',
      { ...empty, tasks: [{ id: 't', lastMessage: AT(3), createdAt: AT(3) }] },
      [],
    ],
    [
      'an AI conversation without messages counts by its creation',
      {
        ...empty,
        aiConversations: [{ id: 'ai', lastMessage: null, createdAt: AT(4) }],
        privats: [{ id: 'd', lastMessage: AT(2) }],
      },
      ['aiconversation:ai', 'privat:d'],
    ],
    [
      'personal spaces and chats without a message are left out',
      {
        ...empty,
        projects: [
          { id: 'p', isPersonal: true, lastMessage: AT(9) },
          { id: 's', isPersonal: false, lastMessage: null },
        ],
        meetingrooms: [{ id: 'r', lastMessage: AT(1) }],
      },
      ['meetingroom:r'],
    ],
  ])('%s', (_label, lists, expected) => {
    expect(pickRecentChats(lists).map((c) => `${c.kind}:${c.id}`)).toEqual(expected);
  });

  it('keeps the ten newest', () => {
    const privats = Array.from({ length: 14 }, (_, i) => ({ id: `d${i}`, lastMessage: AT(i) }));
    expect(pickRecentChats({ ...empty, privats }).map((c) => c.id)).toEqual(
      Array.from({ length: 10 }, (_, i) => `d${13 - i}`),
    );
  });
});
