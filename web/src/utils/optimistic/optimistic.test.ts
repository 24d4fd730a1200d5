import { ApolloClient, ApolloLink, Observable, gql } from '@apollo/client';
import type { DocumentNode, InMemoryCache } from '@apollo/client';
import { loadDevMessages, loadErrorMessages } from '@apollo/client/dev';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import * as Q from '../../js/queries';
import {
  findDocInCache,
  findEventInCache,
  findTagInCache,
  findTaskInCache,
  removeDocFromCache,
  removeFileFromCache,
  removeProjectFromCache,
  removeReactionCache,
  removeTaskFromCache,
  updateDocCache,
  updateEventCache,
  updateFileCache,
  updateMessageCache,
  updateReactionCache,
  updateTagCache,
  updateTaskCache,
  updateTeamCache,
  updateUserCache,
  updateVideocallCache,
} from '../cache-utils';
import {
  docRow,
  fileRow,
  messageRow,
  projectRow,
  stateRef,
  taskRow,
  teamRow,
  videocallRow,
} from '../../test/fixtures';
import { watchMissingFields } from '../../test/missing-fields';
import { createCache } from '../startup/api/cache';
import { EMPTY_TASK_DESCRIPTION, optimisticResponses as O, tempId, uuidV4 } from '.';

loadDevMessages();
loadErrorMessages();

type Vars = Record<string, unknown>;
type Data = Record<string, Record<string, unknown>>;
type Cache = InMemoryCache;

const ME = { __typename: 'User', id: 'me', firstname: 'Ann', lastname: 'Lee', profileImg: 'a.png' };
const USER = {
  ...ME,
  email: 'ann@example.com',
  language: 'en',
  theme: 'default',
  settings: [],
  role: 'dev',
  promotion: null,
  logged: true,
  login: '',
  createdAt: '2026-01-01T00:00:00.000Z',
  deviceId: null,
  onboardingChecklist: {
    __typename: 'OnboardingChecklist',
    learnBasics: true,
    inviteTeam: false,
    joinCommunity: false,
    checkoutAiAgents: false,
    askAiForHelp: false,
    downloadApp: false,
    personalizePlatform: false,
    dismissed: false,
  },
};
const EVENT = {
  __typename: 'Event',
  id: 'e1',
  title: 'Standup',
  description: '',
  startDate: '2026-12-22T09:00:00.000Z',
  endDate: '2026-12-22T09:15:00.000Z',
  type: 'Meeting',
  recurring: '',
  meet: null,
  author: { __typename: 'User', id: 'me' },
  usersInvited: [],
  usersAccepted: [],
  usersRejected: [],
  deletedAt: null,
};
const TAG = {
  __typename: 'Tag',
  id: 'tag1',
  name: 'Bug',
  color: '#f00',
  isSprint: false,
  deletedAt: null,
};
const STATE = gql`
  fragment State on StateProject {
    id
    icon
    value
  }
`;
const TASKS_A = { query: Q.GET_TASKS, variables: { project: 'p1', stateProject: 'sA' } };
const TASKS_B = { query: Q.GET_TASKS, variables: { project: 'p1', stateProject: 'sB' } };

let cache: InMemoryCache;
let client: ApolloClient<unknown>;
let missing: ReturnType<typeof watchMissingFields>;
let pending: { error: (e: Error) => void } | undefined;

function write(query: DocumentNode, data: Record<string, unknown>, variables: Vars = {}) {
  cache.writeQuery<Record<string, unknown>>({ query, data, variables });
}

beforeEach(() => {
  cache = createCache();
  // The service answers only when a test fails the call, so the optimistic layer stays to be read.
  const link = new ApolloLink(
    () =>
      new Observable((observer) => {
        pending = observer;
      }),
  );
  client = new ApolloClient({ cache, link });
  write(
    Q.GET_TASKS,
    { getTasksNew: [taskRow('t1', { files: [{ __typename: 'File', id: 'f9' }] })] },
    TASKS_A.variables,
  );
  write(Q.GET_TASKS, { getTasksNew: [] }, TASKS_B.variables);
  cache.writeFragment({ id: 'StateProject:sB', fragment: STATE, data: stateRef('sB', 'Doing') });
  missing = watchMissingFields();
});

afterEach(() => {
  missing.restore();
  client.stop();
});

/** Sends the mutation with the builder's answer and the hook's update step; never answered. */
function send(
  mutation: DocumentNode,
  variables: Vars,
  response: Data,
  update?: (c: Cache, data: Data) => void,
) {
  void client
    .mutate({
      mutation,
      variables,
      optimisticResponse: response,
      update: update ? (c, { data }) => update(c as Cache, data as Data) : undefined,
    })
    .catch(() => undefined);
}

function readList(query: DocumentNode, variables: Vars = {}) {
  const diff = cache.diff<Record<string, unknown>>({
    query,
    variables,
    optimistic: true,
    returnPartialData: true,
  });
  return diff;
}

function rootOf(response: Data) {
  return Object.values(response)[0]!;
}

interface Case {
  name: keyof typeof O;
  mutation: DocumentNode;
  seed?: () => void;
  build: () => Data;
  variables?: Vars;
  update?: (c: Cache, data: Data) => void;
  list: { query: DocumentNode; variables?: Vars };
  /** The id the list must hold after the write, or must not hold for removals. */
  holds?: string;
  lacks?: string;
}

const task = () => findTaskInCache(cache, 't1') as unknown as Vars;

const cases: Case[] = [
  {
    name: 'setTask',
    mutation: Q.SET_TASK,
    build: () =>
      O.setTask({
        id: 'cnewtask000000000000000001',
        name: 'New',
        project: 'p1',
        stateProject: stateRef('sA', 'To do'),
      }),
    update: (c, d) => updateTaskCache(c, rootOf(d)),
    list: TASKS_A,
    holds: 'cnewtask000000000000000001',
  },
  {
    name: 'ediTask',
    mutation: Q.EDI_TASK,
    build: () => O.ediTask({ id: 't1', stateProject: stateRef('sB', 'Doing') }, task()),
    update: (c, d) => updateTaskCache(c, rootOf(d)),
    list: TASKS_B,
    holds: 't1',
  },
  {
    name: 'duplicateTask',
    mutation: Q.DUPLICATE_TASK,
    build: () => O.duplicateTask({ id: 'ccopy00000000000000000001', task: 't1' }, task()),
    update: (c, d) => updateTaskCache(c, rootOf(d)),
    list: TASKS_A,
    holds: 'ccopy00000000000000000001',
  },
  {
    name: 'delTask',
    mutation: Q.DEL_TASK,
    build: () => O.delTask({ task: 't1' }),
    update: (c) => removeTaskFromCache(c, 't1'),
    list: TASKS_A,
    lacks: 't1',
  },
  {
    name: 'followTask',
    mutation: Q.FOLLOW_TASK,
    build: () => O.followTask({ task: 't1' }, { ...task(), followers: [ME] }),
    update: (c, d) => updateTaskCache(c, rootOf(d)),
    list: TASKS_A,
    holds: 't1',
  },
  {
    name: 'unfollowTask',
    mutation: Q.UNFOLLOW_TASK,
    build: () => O.unfollowTask({ task: 't1' }, { ...task(), followers: [] }),
    update: (c, d) => updateTaskCache(c, rootOf(d)),
    list: TASKS_A,
    holds: 't1',
  },
  {
    name: 'ediUser',
    mutation: Q.EDI_USER,
    seed: () => write(Q.GET_USER, { getUser: USER }),
    build: () => O.ediUser({ ...USER, firstname: 'Anna' }),
    update: (c, d) => updateUserCache(c, rootOf(d)),
    list: { query: Q.GET_USER },
  },
  {
    name: 'configureWorkspace',
    mutation: Q.CONFIGURE_WORKSPACE,
    seed: () => write(Q.GET_TEAMS, { getTeams: [teamRow('t1', ['me'])] }),
    build: () =>
      O.configureWorkspace({
        ...teamRow('t1', ['me']),
        team: 't1',
        onboarding: { role: 'dev', teamSize: '5' },
      }),
    update: (c, d) => updateTeamCache(c, rootOf(d), 'me'),
    list: { query: Q.GET_TEAMS },
    holds: 't1',
  },
  {
    name: 'setTeam',
    mutation: Q.SET_TEAM,
    seed: () => write(Q.GET_TEAMS, { getTeams: [teamRow('t1', ['me'])] }),
    build: () => O.setTeam({ name: 'Fresh', users: ['me'] }),
    update: (c, d) => updateTeamCache(c, rootOf(d), 'me'),
    list: { query: Q.GET_TEAMS },
  },
  {
    name: 'updateTeam',
    mutation: Q.UPDATE_TEAM,
    seed: () => write(Q.GET_TEAM, { getTeam: teamRow('t1', ['me']) }),
    build: () => O.updateTeam({ ...teamRow('t1', ['me']), team: 't1', name: 'Renamed' }),
    update: (c, d) => updateTeamCache(c, rootOf(d), 'me'),
    list: { query: Q.GET_TEAM },
  },
  ...(['leaveTeam', 'removeUserTeam', 'addUserTeam'] as const).map((name): Case => ({
    name,
    mutation: {
      leaveTeam: Q.LEAVE_TEAM,
      removeUserTeam: Q.REMOVE_USER_TEAM,
      addUserTeam: Q.ADD_USER_TEAM,
    }[name],
    seed: () =>
      write(Q.GET_TEAMS, { getTeams: [teamRow('t1', ['me']), teamRow('t2', ['me', 'u2'])] }),
    build: () =>
      O[name]({
        ...teamRow('t2', ['me', 'u2']),
        team: 't2',
        users: name === 'leaveTeam' ? ['u2'] : ['me'],
      }),
    update: (c, d) => updateTeamCache(c, rootOf(d), 'me'),
    list: { query: Q.GET_TEAMS },
    ...(name === 'leaveTeam' ? { lacks: 't2' } : { holds: 't2' }),
  })),
  {
    name: 'initiateMeetingroom',
    mutation: Q.INITIATE_MEETINGROOM,
    seed: () => write(Q.GET_MEETINGROOMS, { getMeetingrooms: [] }),
    build: () =>
      O.initiateMeetingroom({ id: 'croom0000000000000000001', project: 'p1', author: ME }),
    // Rooms join their list through the meetings screen; here the room's own entry is read.
    update: (c, d) =>
      c.modify({
        fields: {
          getMeetingrooms: (list: unknown): unknown[] => [
            { __ref: `Meetingroom:${String(rootOf(d).id)}` },
            ...(list as unknown[]),
          ],
        },
      }),
    list: { query: Q.GET_MEETINGROOMS },
    holds: 'croom0000000000000000001',
  },
  {
    name: 'setMessage',
    mutation: Q.SET_MESSAGE,
    seed: () =>
      write(
        Q.GET_MESSAGES,
        { getMessages: [messageRow('m0', { privat: 'd1' })] },
        { privat: 'd1' },
      ),
    build: () =>
      O.setMessage({
        body: 'hi',
        privat: 'd1',
        author: ME,
        entities: [{ type: 'user', idMention: 'u2', start: 0, end: 3 }],
        file: { id: 'up1', name: 'a.png' },
      }),
    update: (c, d) => updateMessageCache(c, rootOf(d), undefined, 'me'),
    list: { query: Q.GET_MESSAGES, variables: { privat: 'd1' } },
  },
  {
    name: 'setDoc',
    mutation: Q.SET_WORKSPACE,
    seed: () =>
      write(Q.GET_WALLS, { getWalls: [docRow('d1', { project: 'p1' })] }, { project: 'p1' }),
    build: () => O.setDoc({ id: 'cdoc00000000000000000001', title: 'Notes', project: 'p1' }),
    update: (c, d) => updateDocCache(c, rootOf(d)),
    list: { query: Q.GET_WALLS, variables: { project: 'p1' } },
    holds: 'cdoc00000000000000000001',
  },
  {
    name: 'ediDoc',
    mutation: Q.EDI_WALL,
    seed: () =>
      write(
        Q.GET_WALLS,
        { getWalls: [docRow('d1', { project: 'p1' }, { emoji: '📄' })] },
        { project: 'p1' },
      ),
    build: () =>
      O.ediDoc({ ...(findDocInCache(cache, 'd1') as unknown as Vars), wall: 'd1', emoji: null }),
    update: (c, d) => updateDocCache(c, rootOf(d)),
    list: { query: Q.GET_WALLS, variables: { project: 'p1' } },
    holds: 'd1',
  },
  {
    name: 'delDoc',
    mutation: Q.DEL_WORKSPACE,
    seed: () =>
      write(Q.GET_WALLS, { getWalls: [docRow('d1', { project: 'p1' })] }, { project: 'p1' }),
    build: () => O.delDoc({ wall: 'd1' }),
    update: (c) => removeDocFromCache(c, 'd1'),
    list: { query: Q.GET_WALLS, variables: { project: 'p1' } },
    lacks: 'd1',
  },
  {
    name: 'ediFile',
    mutation: Q.EDI_FILE,
    seed: () =>
      write(Q.GET_FILES, { getFiles: [fileRow('f1', { project: 'p1' })] }, { project: 'p1' }),
    build: () =>
      O.ediFile({ ...fileRow('f1', { project: 'p1' }), file: 'f1', name: 'renamed.png' }),
    update: (c, d) => updateFileCache(c, rootOf(d)),
    list: { query: Q.GET_FILES, variables: { project: 'p1' } },
    holds: 'f1',
  },
  {
    name: 'delFile',
    mutation: Q.DEL_FILE,
    seed: () =>
      write(Q.GET_FILES, { getFiles: [fileRow('f1', { project: 'p1' })] }, { project: 'p1' }),
    build: () => O.delFile({ file: 'f1', size: 10 }),
    update: (c) => removeFileFromCache(c, 'f1'),
    list: { query: Q.GET_FILES, variables: { project: 'p1' } },
    lacks: 'f1',
  },
  {
    name: 'setEvent',
    mutation: Q.SET_EVENT,
    seed: () => write(Q.GET_EVENTS, { getEvents: [EVENT] }),
    build: () =>
      O.setEvent({
        id: 'cevent000000000000000001',
        title: 'Review',
        description: '',
        startDate: '2026-12-23T10:00:00Z',
        endDate: '2026-12-23T11:00:00Z',
        type: 'Event',
        recurring: '',
        author: ME,
        invited: ['u2'],
      }),
    update: (c, d) => updateEventCache(c, rootOf(d)),
    list: { query: Q.GET_EVENTS },
    holds: 'cevent000000000000000001',
  },
  {
    name: 'ediEvent',
    mutation: Q.EDI_EVENT,
    seed: () => write(Q.GET_EVENTS, { getEvents: [EVENT] }),
    build: () =>
      O.ediEvent(
        { id: 'e1', title: 'Standup (moved)', accepted: ['me'] },
        findEventInCache(cache, 'e1') as unknown as Vars,
      ),
    update: (c, d) => updateEventCache(c, rootOf(d)),
    list: { query: Q.GET_EVENTS },
    holds: 'e1',
  },
  {
    name: 'setTag',
    mutation: Q.SET_TAG,
    seed: () => write(Q.GET_TAGS, { getTags: [TAG] }, { project: 'p1' }),
    build: () => O.setTag({ name: 'Feature', color: '#0f0', project: 'p1' }),
    // New tags join their list through the tag hooks; the list must still read complete.
    update: (c, d) =>
      c.modify({
        fields: {
          getTags: (list: unknown): unknown[] => [
            ...(list as unknown[]),
            { __ref: `Tag:${String(rootOf(d).id)}` },
          ],
        },
      }),
    list: { query: Q.GET_TAGS, variables: { project: 'p1' } },
  },
  {
    name: 'ediTag',
    mutation: Q.EDI_TAG,
    seed: () => write(Q.GET_TAGS, { getTags: [TAG] }, { project: 'p1' }),
    build: () =>
      O.ediTag({ id: 'tag1', name: 'Defect' }, findTagInCache(cache, 'tag1') as unknown as Vars),
    update: (c, d) => updateTagCache(c, rootOf(d)),
    list: { query: Q.GET_TAGS, variables: { project: 'p1' } },
    holds: 'tag1',
  },
  {
    name: 'delTag',
    mutation: Q.DEL_TAG,
    seed: () => write(Q.GET_TAGS, { getTags: [TAG] }, { project: 'p1' }),
    build: () => O.delTag({ id: 'tag1' }),
    update: (c, d) => updateTagCache(c, rootOf(d)),
    list: { query: Q.GET_TAGS, variables: { project: 'p1' } },
    lacks: 'tag1',
  },
  {
    name: 'joinVideocall',
    mutation: Q.JOIN_VIDEOCALL,
    seed: () => write(Q.GET_VIDEOCALLS, { getVideocalls: [videocallRow('c1', ['u2'])] }),
    build: () => O.joinVideocall({ project: 'p1' }, ME),
    update: (c, d) => updateVideocallCache(c, rootOf(d)),
    list: { query: Q.GET_VIDEOCALLS },
  },
  {
    name: 'leaveVideocall',
    mutation: Q.LEAVE_VIDEOCALL,
    seed: () => write(Q.GET_VIDEOCALLS, { getVideocalls: [videocallRow('c1', ['me', 'u2'])] }),
    build: () => O.leaveVideocall({ videocall: 'c1' }, videocallRow('c1', ['me', 'u2']), ME),
    update: (c, d) => updateVideocallCache(c, rootOf(d)),
    list: { query: Q.GET_VIDEOCALLS },
    holds: 'c1',
  },
  {
    name: 'setReaction',
    mutation: Q.SET_REACTION,
    seed: () =>
      write(
        Q.GET_MESSAGES,
        { getMessages: [messageRow('m0', { privat: 'd1' })] },
        { privat: 'd1' },
      ),
    build: () => O.setReaction({ messageId: 'm0', emoji: '👍' }, ME),
    update: (c, d) => updateReactionCache(c, rootOf(d)),
    list: { query: Q.GET_MESSAGES, variables: { privat: 'd1' } },
    holds: 'm0',
  },
  {
    name: 'delReaction',
    mutation: Q.DEL_REACTION,
    seed: () =>
      write(
        Q.GET_MESSAGES,
        {
          getMessages: [
            messageRow(
              'm0',
              { privat: 'd1' },
              {
                reactions: [
                  {
                    __typename: 'Reaction',
                    id: 'r1',
                    emoji: '👍',
                    user: { __typename: 'User', id: 'me' },
                  },
                ],
              },
            ),
          ],
        },
        { privat: 'd1' },
      ),
    build: () => O.delReaction({ id: 'r1' }),
    update: (c) => removeReactionCache(c, 'r1'),
    list: { query: Q.GET_MESSAGES, variables: { privat: 'd1' } },
    holds: 'm0',
  },
  {
    name: 'delProject',
    mutation: Q.DEL_PROJECT,
    seed: () => write(Q.GET_PROJECTS, { getProjects: [projectRow('p1'), projectRow('p2')] }),
    build: () => O.delProject({ project: 'p2' }),
    update: (c) => removeProjectFromCache(c, 'p2'),
    list: { query: Q.GET_PROJECTS },
    lacks: 'p2',
  },
];

function listIds(value: Record<string, unknown> | undefined): string[] {
  const root = value ? Object.values(value)[0] : undefined;
  if (Array.isArray(root)) return (root as { id: string }[]).map((item) => item.id);
  return root && typeof root === 'object' ? [(root as { id: string }).id] : [];
}

describe('optimistic builders', () => {
  it('covers every builder', () => {
    expect(new Set(cases.map((c) => c.name))).toEqual(new Set(Object.keys(O)));
  });

  it.each(cases.map((c) => [c.name, c] as const))(
    '%s writes a complete entry that its list reads back without a missing field',
    (_name, c) => {
      c.seed?.();
      const response = c.build();
      send(c.mutation, c.variables ?? {}, response, c.update);
      const diff = readList(c.list.query, c.list.variables);
      expect(missing.messages()).toEqual([]);
      expect(diff.missing).toBeUndefined();
      expect(diff.complete).toBe(true);
      const ids = listIds(diff.result);
      const own = String(rootOf(response).id);
      if (c.lacks) expect(ids).not.toContain(c.lacks);
      else expect(ids).toContain(c.holds ?? own);
    },
  );
});

describe('optimistic edge cases', () => {
  const listIdsOf = (list: { query: DocumentNode; variables?: Vars }) =>
    listIds(readList(list.query, list.variables).result);

  it('never shows an edited template task on a board, not even before the answer', () => {
    write(Q.GET_TASKS, { getTasksNew: [] }, { project: 'p1' });
    const template = { ...taskRow('tpl', { isTemplate: true }) };
    send(
      Q.EDI_TASK,
      { id: 'tpl' },
      O.ediTask({ id: 'tpl', name: 'Template step' }, template),
      (c, d) => updateTaskCache(c, rootOf(d)),
    );
    expect(listIdsOf({ query: Q.GET_TASKS, variables: { project: 'p1' } })).toEqual([]);
    expect(listIdsOf(TASKS_A)).toEqual(['t1']);
  });

  it('returns the card to its old column when the edit fails', async () => {
    const done = client
      .mutate({
        mutation: Q.EDI_TASK,
        variables: { id: 't1', stateProject: 'sB' },
        optimisticResponse: O.ediTask({ id: 't1', stateProject: stateRef('sB', 'Doing') }, task()),
        update: (c, { data }) => updateTaskCache(c as Cache, (data as Data).ediTask!),
      })
      .catch(() => 'failed');
    expect(listIdsOf(TASKS_B)).toEqual(['t1']);
    pending?.error(new Error('refused'));
    expect(await done).toBe('failed');
    expect(listIdsOf(TASKS_A)).toEqual(['t1']);
    expect(listIdsOf(TASKS_B)).toEqual([]);
  });

  it('moves the card at once while the edit is on its way, keeping its attachments', () => {
    send(
      Q.EDI_TASK,
      { id: 't1' },
      O.ediTask({ id: 't1', stateProject: stateRef('sB', 'Doing') }, task()),
      (c, d) => updateTaskCache(c, rootOf(d)),
    );
    expect(listIdsOf(TASKS_A)).toEqual([]);
    const b = readList(TASKS_B.query, TASKS_B.variables).result as {
      getTasksNew: { files: unknown[] }[];
    };
    expect(b.getTasksNew[0]?.files).toEqual([{ __typename: 'File', id: 'f9' }]);
  });

  it('shows a cleared deadline and a priority of 0 as given', () => {
    const cached = { ...task(), deadline: '2026-12-24T10:00:00.000Z', priority: 2 };
    const edit = O.ediTask({ id: 't1', deadline: null, priority: 0 }, cached).ediTask;
    expect(edit).toMatchObject({ deadline: null, priority: 0, name: 'Task t1', unread: 0 });
  });

  it('shows a cleared emoji at once', () => {
    write(
      Q.GET_WALLS,
      { getWalls: [docRow('d1', { project: 'p1' }, { emoji: '📄' })] },
      { project: 'p1' },
    );
    send(
      Q.EDI_WALL,
      { wall: 'd1' },
      O.ediDoc({ ...(findDocInCache(cache, 'd1') as unknown as Vars), wall: 'd1', emoji: null }),
      (c, d) => updateDocCache(c, rootOf(d)),
    );
    const walls = readList(Q.GET_WALLS, { project: 'p1' }).result as {
      getWalls: { emoji: unknown }[];
    };
    expect(walls.getWalls[0]?.emoji).toBeNull();
  });

  it('sorts a duplicate just after its source in every grouping', () => {
    const source = { ...task(), positionSection: 5, positionDuedate: 7, positionAsignee: 9 };
    const copy = O.duplicateTask({ id: 'ccopy', task: 't1' }, source).duplicateTask;
    for (const key of ['positionSection', 'positionDuedate', 'positionAsignee'] as const) {
      expect(copy[key]).toBeGreaterThan(source[key]);
      expect(copy[key]).toBeLessThan(source[key] + 0.001);
    }
    expect(copy).toMatchObject({ id: 'ccopy', files: [], messages: [], unread: 0 });
  });

  it('shows the user alone in a joined call until the answer', () => {
    const call = O.joinVideocall({ project: 'p1' }, ME).joinVideocall;
    expect(call.users).toEqual([
      { __typename: 'User', id: 'me', firstname: 'Ann', lastname: 'Lee', profileImg: 'a.png' },
    ]);
    expect(call.attendee).toMatchObject({ externalUserId: 'me' });
    const left = O.leaveVideocall(
      { videocall: 'c1' },
      videocallRow('c1', ['me', 'u2']),
      ME,
    ).leaveVideocall;
    expect((left.users as { id: string }[]).map((u) => u.id)).toEqual(['u2']);
  });

  it('gives a new task the defaults', () => {
    const t = O.setTask({ name: 'Write plan', priority: 0 }).setTask;
    expect(t).toMatchObject({
      letter: 'Wr',
      color: '#D5E1E4',
      priority: 0,
      description: EMPTY_TASK_DESCRIPTION,
      length: { weeks: 0, days: 0, hours: 0, minutes: 0 },
      deletedAt: null,
      isTemplate: null,
    });
    expect(String(t.id)).toMatch(/^temp-task-\d+/);
    expect(JSON.parse(EMPTY_TASK_DESCRIPTION)).toEqual([
      {
        id: 'temp',
        type: 'paragraph',
        props: { textColor: 'default', backgroundColor: 'default', textAlignment: 'left' },
        content: [],
        children: [],
      },
    ]);
  });

  it('hides a deleted tag from its list at once', () => {
    expect(O.delTag({ id: 'x' }).delTag.deletedAt).toEqual(expect.any(String));
  });
});

describe('temporary ids', () => {
  it('never collide within one millisecond', () => {
    const ids = [
      tempId('temp-', 1000),
      tempId('temp-', 1000),
      tempId('temp-task-', 1000),
      tempId('temp-', 1001),
    ];
    expect(new Set(ids).size).toBe(ids.length);
    expect(ids[0]).toBe('temp-1000');
    expect(ids[3]).toBe('temp-1001');
    const messages = [O.setMessage({ body: 'a' }), O.setMessage({ body: 'b' })].map(
      (m) => m.setMessage.id,
    );
    expect(messages[0]).not.toBe(messages[1]);
  });

  it('gives mentions random version-4 ids', () => {
    expect(uuidV4()).toMatch(
      /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/,
    );
    expect(uuidV4()).not.toBe(uuidV4());
  });
});
