import { loadDevMessages, loadErrorMessages } from '@apollo/client/dev';
import type { DocumentNode, InMemoryCache } from '@apollo/client';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import {
  GET_AI_CONVERSATIONS,
  GET_AI_MESSAGES,
  GET_FILES,
  GET_FOLDERS,
  GET_GITHUB_INSTALLATIONS,
  GET_MEETINGROOMS,
  GET_MESSAGES,
  GET_PRIVATS,
  GET_PROJECTS,
  GET_TAGS,
  GET_TEAM,
  GET_TEAMS,
  GET_USERS,
  GET_VIDEOCALLS,
  GET_WALLS,
} from '../../../js/queries';
import { createCache } from '../../startup/api/cache';
import {
  docRow,
  fileRow,
  folderRow,
  messageRow,
  projectRow,
  teamRow,
  videocallRow,
} from '../../../test/fixtures';
import { watchMissingFields } from '../../../test/missing-fields';
import type { Row } from '../../../test/fixtures';
import {
  updateDocCache,
  updateFileCache,
  updateFolderCache,
  updateGithubInstallationCache,
  updateLastViewedCache,
  updateMessageAICache,
  updateMessageCache,
  updatePrivatCache,
  updateReactionCache,
  updateSpaceCache,
  updateTagCache,
  updateTeamCache,
  updateUserCache,
  updateVideocallCache,
} from '.';

loadDevMessages();
loadErrorMessages();

type Vars = Record<string, unknown>;
let cache: InMemoryCache;
let missing: ReturnType<typeof watchMissingFields>;
beforeEach(() => {
  cache = createCache();
  missing = watchMissingFields();
});
afterEach(() => {
  missing.restore();
  expect(missing.messages()).toEqual([]);
});

function seed(query: DocumentNode, field: string, variables: Vars, rows: unknown[]) {
  cache.writeQuery<Record<string, unknown>>({ query, variables, data: { [field]: rows } });
}

function ids(query: DocumentNode, field: string, variables: Vars = {}): string[] {
  const data = cache.readQuery<Record<string, { id: string }[]>>({ query, variables });
  if (!data) throw new Error(`${field} ${JSON.stringify(variables)} reads incomplete`);
  return (data[field] ?? []).map((row) => row.id);
}

function entry(key: string): Record<string, unknown> | undefined {
  return cache.extract()[key];
}

describe('updateFileCache', () => {
  it.each<[string, Row, Vars, boolean]>([
    [
      'moved into a folder: in the folder list',
      fileRow('f1', { folder: 'F', project: 'p1' }),
      { folder: 'F' },
      true,
    ],
    [
      'moved into a folder: out of the space top level',
      fileRow('f1', { folder: 'F', project: 'p1' }),
      { project: 'p1' },
      false,
    ],
    [
      'attached to task T: in the list read with folder = T',
      fileRow('f1', { task: 'T', project: 'p1' }),
      { folder: 'T' },
      true,
    ],
    ['attached to task T: in the task list', fileRow('f1', { task: 'T' }), { task: 'T' }, true],
    ['of another task: not in the task list', fileRow('f1', { task: 'T2' }), { task: 'T' }, false],
    ['in a direct thread: in its list', fileRow('f1', { privat: 'D' }), { privat: 'D' }, true],
    [
      'space top level: in the space list',
      fileRow('f1', { project: 'p1' }),
      { project: 'p1' },
      true,
    ],
    [
      'other space: not in the space list',
      fileRow('f1', { project: 'p2' }),
      { project: 'p1' },
      false,
    ],
    ['all-files list: always', fileRow('f1', { folder: 'F' }), {}, true],
    ['a category list: always', fileRow('f1', { folder: 'F' }), { category: 'video' }, true],
  ])('%s', (_case, file, variables, member) => {
    seed(GET_FILES, 'getFiles', variables, [fileRow('f0')]);
    updateFileCache(cache, file);
    const listed = ids(GET_FILES, 'getFiles', variables);
    expect(listed.includes('f1')).toBe(member);
    if (member) expect(listed[0]).toBe('f1');
  });

  it('takes a file out of its present list when it moves, at the front of the new one', () => {
    seed(GET_FILES, 'getFiles', { project: 'p1' }, [
      fileRow('f0', { project: 'p1' }),
      fileRow('f1', { project: 'p1' }),
    ]);
    seed(GET_FILES, 'getFiles', { folder: 'F' }, [fileRow('f2', { folder: 'F', project: 'p1' })]);
    updateFileCache(cache, {
      __typename: 'File',
      id: 'f1',
      folder: { __typename: 'Folder', id: 'F' },
    });
    expect(ids(GET_FILES, 'getFiles', { project: 'p1' })).toEqual(['f0']);
    expect(ids(GET_FILES, 'getFiles', { folder: 'F' })).toEqual(['f1', 'f2']);
  });

  it('removes a deleted file from every list and drops its entry', () => {
    seed(GET_FILES, 'getFiles', {}, [fileRow('f1'), fileRow('f2')]);
    seed(GET_FILES, 'getFiles', { project: 'p1' }, [fileRow('f1', { project: 'p1' })]);
    updateFileCache(cache, { __typename: 'File', id: 'f1', deletedAt: '2026-12-21T10:00:00Z' });
    expect(ids(GET_FILES, 'getFiles')).toEqual(['f2']);
    expect(ids(GET_FILES, 'getFiles', { project: 'p1' })).toEqual([]);
    expect(entry('File:f1')).toBeUndefined();
  });
});

describe('updateDocCache', () => {
  it.each<[string, Row, Vars, boolean]>([
    ['in its folder list', docRow('d1', { folder: 'F', project: 'p1' }), { folder: 'F' }, true],
    [
      'not at the space top level when in a folder',
      docRow('d1', { folder: 'F', project: 'p1' }),
      { project: 'p1' },
      false,
    ],
    ['at the space top level', docRow('d1', { project: 'p1' }), { project: 'p1' }, true],
    ['not in another space', docRow('d1', { project: 'p2' }), { project: 'p1' }, false],
    ['always in the list without arguments', docRow('d1', { folder: 'F' }), {}, true],
  ])('%s', (_case, doc, variables, member) => {
    seed(GET_WALLS, 'getWalls', variables, [docRow('d0')]);
    updateDocCache(cache, doc);
    const listed = ids(GET_WALLS, 'getWalls', variables);
    expect(listed).toEqual(member ? ['d1', 'd0'] : ['d0']);
  });

  it('stores folder and space as references and clears them on null', () => {
    updateDocCache(cache, docRow('d1', { folder: 'F', project: 'p1' }));
    expect(entry('Wall:d1')?.folder).toEqual({ __ref: 'Folder:F' });
    updateDocCache(cache, { __typename: 'Wall', id: 'd1', folder: null });
    expect(entry('Wall:d1')?.folder).toBeNull();
    expect(entry('Wall:d1')?.project).toEqual({ __ref: 'Project:p1' });
  });
});

describe('updateFolderCache', () => {
  it.each<[string, Row, Vars, boolean]>([
    [
      'a folder made inside F joins F’s children',
      folderRow('n', { upfolder: 'F', project: 'p1' }),
      { folder: 'F' },
      true,
    ],
    [
      '…and not the space’s root list',
      folderRow('n', { upfolder: 'F', project: 'p1' }),
      { project: 'p1' },
      false,
    ],
    [
      'a root folder joins the space root',
      folderRow('n', { project: 'p1' }),
      { project: 'p1' },
      true,
    ],
    [
      'a root folder joins the folder: null list',
      folderRow('n', { project: 'p1' }),
      { folder: null },
      true,
    ],
    [
      'a root folder of another space stays out of this space’s root',
      folderRow('n', { project: 'p2' }),
      { folder: null, project: 'p1' },
      false,
    ],
    [
      'another type stays out',
      folderRow('n', { project: 'p1', type: 'docs' }),
      { project: 'p1', type: 'files' },
      false,
    ],
    [
      'its own type joins',
      folderRow('n', { project: 'p1', type: 'docs' }),
      { project: 'p1', type: 'docs' },
      true,
    ],
  ])('%s', (_case, folder, variables, member) => {
    seed(GET_FOLDERS, 'getFolders', variables, [folderRow('f0')]);
    updateFolderCache(cache, folder);
    expect(ids(GET_FOLDERS, 'getFolders', variables)).toEqual(member ? ['f0', 'n'] : ['f0']);
  });
});

describe('updateSpaceCache', () => {
  it('puts a new space at the front, keeps a present one in place as a reference, drops a deleted one', () => {
    seed(GET_PROJECTS, 'getProjects', {}, [projectRow('p1'), projectRow('p2')]);
    updateSpaceCache(cache, projectRow('p3'));
    updateSpaceCache(cache, { __typename: 'Project', id: 'p2', name: 'Renamed' });
    const data = cache.readQuery<{ getProjects: { id: string; name: string }[] }>({
      query: GET_PROJECTS,
    });
    expect(data?.getProjects.map((p) => [p.id, p.name])).toEqual([
      ['p3', 'Space p3'],
      ['p1', 'Space p1'],
      ['p2', 'Renamed'],
    ]);
    updateSpaceCache(cache, { __typename: 'Project', id: 'p1', deletedAt: '2026-12-21T10:00:00Z' });
    expect(ids(GET_PROJECTS, 'getProjects')).toEqual(['p3', 'p2']);
    expect(entry('Project:p1')).toBeUndefined();
  });

  it('replaces an accepted invitation by the space in place', () => {
    seed(GET_PROJECTS, 'getProjects', {}, [
      projectRow('p1'),
      projectRow('p2', { __typename: 'Invitation' }),
    ]);
    updateSpaceCache(cache, projectRow('p2'));
    expect(cache.extract().ROOT_QUERY?.getProjects).toEqual([
      { __ref: 'Project:p1' },
      { __ref: 'Project:p2' },
    ]);
  });
});

describe('updateTagCache and updatePrivatCache', () => {
  const tag = (id: string, name = id) => ({
    __typename: 'Tag' as const,
    id,
    name,
    color: '#f00',
    isSprint: false,
    deletedAt: null,
  });
  it('never adds a tag, but keeps a present one current', () => {
    seed(GET_TAGS, 'getTags', { project: 'p1' }, [tag('a')]);
    updateTagCache(cache, tag('b'));
    updateTagCache(cache, tag('a', 'Renamed'));
    const data = cache.readQuery<{ getTags: { id: string; name: string }[] }>({
      query: GET_TAGS,
      variables: { project: 'p1' },
    });
    expect(data?.getTags.map((t) => [t.id, t.name])).toEqual([['a', 'Renamed']]);
  });

  it('puts a new direct thread at the front', () => {
    const privat = (id: string) => ({
      __typename: 'Privat' as const,
      id,
      logo: null,
      name: id,
      lastMessage: null,
      updated: null,
      unread: 0,
      users: [],
    });
    seed(GET_PRIVATS, 'getPrivats', {}, [privat('d1')]);
    updatePrivatCache(cache, privat('d2'));
    updatePrivatCache(cache, privat('d1'));
    expect(ids(GET_PRIVATS, 'getPrivats')).toEqual(['d2', 'd1']);
  });
});

describe('updateMessageCache', () => {
  function chatState(key: string) {
    const e = entry(key);
    return { unread: e?.unread, lastMessage: e?.lastMessage };
  }

  beforeEach(() => {
    seed(GET_PROJECTS, 'getProjects', {}, [
      projectRow('p1', { lastMessage: '2026-12-21T09:00:00.000Z', unread: 2 }),
    ]);
  });

  it('puts another member’s message at the front of its space chat and counts it once', () => {
    seed(GET_MESSAGES, 'getMessages', { project: 'p1' }, [
      messageRow('m0', { project: 'p1' }, { createdAt: '2026-12-21T09:00:00.000Z' }),
    ]);
    const message = messageRow('m1', { project: 'p1' });
    updateMessageCache(cache, message, undefined, 'me');
    expect(ids(GET_MESSAGES, 'getMessages', { project: 'p1' })).toEqual(['m1', 'm0']);
    expect(chatState('Project:p1')).toEqual({ unread: 3, lastMessage: '2026-12-21T10:00:00.000Z' });
    // The same message again, then an edit of it: listed once, counted once.
    updateMessageCache(cache, message, undefined, 'me');
    updateMessageCache(cache, { ...message, body: 'edited' }, undefined, 'me');
    expect(ids(GET_MESSAGES, 'getMessages', { project: 'p1' })).toEqual(['m1', 'm0']);
    expect(chatState('Project:p1').unread).toBe(3);
  });

  it.each<[string, Row, { unread: unknown; lastMessage: unknown }]>([
    [
      'a new message in a chat whose list is not loaded counts',
      messageRow('m1', { project: 'p1' }),
      { unread: 3, lastMessage: '2026-12-21T10:00:00.000Z' },
    ],
    [
      'an edit of an older message there does not',
      messageRow('m1', { project: 'p1' }, { createdAt: '2026-12-21T08:00:00.000Z' }),
      { unread: 2, lastMessage: '2026-12-21T09:00:00.000Z' },
    ],
    [
      'an "Activity" line changes neither count nor time',
      messageRow('m1', { project: 'p1' }, { type: 'Activity' }),
      { unread: 2, lastMessage: '2026-12-21T09:00:00.000Z' },
    ],
    [
      'a "videoactivity" line changes neither',
      messageRow('m1', { project: 'p1' }, { type: 'videoactivity' }),
      { unread: 2, lastMessage: '2026-12-21T09:00:00.000Z' },
    ],
    [
      'my own message moves the time only',
      messageRow('m1', { project: 'p1' }, { author: { __typename: 'User', id: 'me' } }),
      { unread: 2, lastMessage: '2026-12-21T10:00:00.000Z' },
    ],
  ])('%s', (_case, message, state) => {
    updateMessageCache(cache, message, undefined, 'me');
    expect(chatState('Project:p1')).toEqual(state);
  });

  it('writes a meeting-room message that also names its space to the room’s chat', () => {
    seed(GET_MESSAGES, 'getMessages', { project: 'p1' }, []);
    seed(GET_MESSAGES, 'getMessages', { meetingroom: 'r1' }, []);
    updateMessageCache(
      cache,
      messageRow('m1', { meetingroom: 'r1', project: 'p1' }),
      undefined,
      'me',
    );
    expect(ids(GET_MESSAGES, 'getMessages', { meetingroom: 'r1' })).toEqual(['m1']);
    expect(ids(GET_MESSAGES, 'getMessages', { project: 'p1' })).toEqual([]);
  });

  it('takes the chat from the scope when given, and appends a reply to its parent once', () => {
    seed(GET_MESSAGES, 'getMessages', { privat: 'd1' }, [messageRow('m0', { privat: 'd1' })]);
    const reply = messageRow(
      'm2',
      { privat: 'd1' },
      {
        parent: {
          __typename: 'Message',
          id: 'm0',
          body: 'hello',
          author: { __typename: 'User', id: 'u2' },
        },
      },
    );
    updateMessageCache(cache, reply, { privat: 'd1' }, 'me');
    updateMessageCache(cache, reply, { privat: 'd1' }, 'me');
    expect(entry('Message:m0')?.replies).toEqual([{ __ref: 'Message:m2' }]);
  });
});

describe('updateReactionCache', () => {
  it('reaches its message once, by message id or by messageId', () => {
    seed(GET_MESSAGES, 'getMessages', { privat: 'd1' }, [messageRow('m0', { privat: 'd1' })]);
    const reaction = {
      __typename: 'Reaction' as const,
      id: 'r1',
      emoji: '👍',
      createdAt: 'x',
      user: { __typename: 'User' as const, id: 'u1' },
      message: { __typename: 'Message' as const, id: 'm0' },
    };
    updateReactionCache(cache, reaction);
    updateReactionCache(cache, reaction);
    updateReactionCache(cache, {
      __typename: 'Reaction',
      id: 'r2',
      emoji: '🎉',
      user: { __typename: 'User', id: 'u2' },
      messageId: 'm0',
    });
    const data = cache.readQuery<{ getMessages: { reactions: { id: string; emoji: string }[] }[] }>(
      { query: GET_MESSAGES, variables: { privat: 'd1' } },
    );
    expect(data?.getMessages[0]?.reactions.map((r) => [r.id, r.emoji])).toEqual([
      ['r1', '👍'],
      ['r2', '🎉'],
    ]);
  });
});

describe('updateLastViewedCache', () => {
  it('marks the first given chat seen with nothing unread', () => {
    seed(GET_MEETINGROOMS, 'getMeetingrooms', {}, [
      {
        __typename: 'Meetingroom',
        id: 'r1',
        name: 'Room',
        author: null,
        lastMessage: null,
        updated: null,
        unread: 4,
        createdAt: 'x',
        updatedAt: 'x',
      },
    ]);
    seed(GET_PROJECTS, 'getProjects', {}, [projectRow('p1', { unread: 5 })]);
    updateLastViewedCache(cache, { meetingroom: 'r1', project: 'p1' });
    expect(entry('Project:p1')?.unread).toBe(0);
    expect(entry('Meetingroom:r1')?.unread).toBe(4);
    expect(typeof entry('Project:p1')?.updated).toBe('string');
  });
});

describe('updateTeamCache', () => {
  beforeEach(() => {
    cache.writeQuery({ query: GET_TEAM, data: { getTeam: teamRow('t1', ['me']) } });
    seed(GET_TEAMS, 'getTeams', {}, [teamRow('t1', ['me'])]);
  });

  it.each<[string, Row, string[]]>([
    [
      'a team listing the user only as invited is in the switcher',
      teamRow('t2', ['other'], { invited: [{ __typename: 'User', id: 'me' }] }),
      ['t1', 't2'],
    ],
    ['a team listing the user as member is appended', teamRow('t2', ['me']), ['t1', 't2']],
    ['a team without the user leaves the switcher', teamRow('t1', ['other']), []],
    [
      'a payload without members only updates a present entry',
      { __typename: 'Team', id: 't3', name: 'X' },
      ['t1'],
    ],
  ])('%s, and the current team stays t1', (_case, team, switcher) => {
    updateTeamCache(cache, team, 'me');
    expect(ids(GET_TEAMS, 'getTeams')).toEqual(switcher);
    expect(cache.extract().ROOT_QUERY?.getTeam).toEqual({ __ref: 'Team:t1' });
  });

  it('keeps the current team current when its own payload arrives', () => {
    updateTeamCache(cache, teamRow('t1', ['me'], { name: 'Renamed' }), 'me');
    const data = cache.readQuery<{ getTeam: { name: string } }>({ query: GET_TEAM });
    expect(data?.getTeam.name).toBe('Renamed');
  });
});

describe('updateUserCache', () => {
  const user = (id: string, firstname = id) => ({
    __typename: 'User' as const,
    id,
    firstname,
    lastname: 'L',
    profileImg: '',
    email: `${id}@x`,
    isAuth: true,
  });
  it('adds a user to the directory only; member lists keep a present entry current', () => {
    seed(GET_USERS, 'getUsers', {}, [user('a')]);
    seed(GET_USERS, 'getUsers', { project: 'p1' }, [user('a')]);
    seed(GET_USERS, 'getUsers', { task: 't1' }, [user('b')]);
    updateUserCache(cache, user('b', 'Bea'));
    updateUserCache(cache, user('a', 'Ann'));
    expect(ids(GET_USERS, 'getUsers')).toEqual(['b', 'a']);
    expect(ids(GET_USERS, 'getUsers', { project: 'p1' })).toEqual(['a']);
    expect(ids(GET_USERS, 'getUsers', { task: 't1' })).toEqual(['b']);
    expect(entry('User:a')?.firstname).toBe('Ann');
  });
});

describe('updateVideocallCache and updateGithubInstallationCache', () => {
  it('puts a live call at the front and removes it once nobody is in it', () => {
    seed(GET_VIDEOCALLS, 'getVideocalls', {}, [videocallRow('c1', ['u1'])]);
    updateVideocallCache(cache, videocallRow('c2', ['u2']));
    expect(ids(GET_VIDEOCALLS, 'getVideocalls')).toEqual(['c2', 'c1']);
    updateVideocallCache(cache, { __typename: 'Videocall', id: 'c1', users: [] });
    expect(ids(GET_VIDEOCALLS, 'getVideocalls')).toEqual(['c2']);
    expect(entry('Videocall:c1')).toBeUndefined();
  });

  it('puts a new installation at the front', () => {
    const inst = (id: string) => ({
      __typename: 'GithubInstallation',
      id,
      accountLogin: 'acme',
      targetType: 'Organization',
      syncPrStatus: true,
      autoLinkByTaskId: true,
      createTasksFromIssues: false,
      issuesProjectId: null,
      repositories: [],
    });
    seed(GET_GITHUB_INSTALLATIONS, 'getGithubInstallations', {}, [inst('g1')]);
    updateGithubInstallationCache(cache, inst('g2'));
    expect(ids(GET_GITHUB_INSTALLATIONS, 'getGithubInstallations')).toEqual(['g2', 'g1']);
  });
});

describe('updateMessageAICache', () => {
  it('puts the turn at the front of its conversation only and moves the conversation’s time', () => {
    const turn = (id: string) => ({
      __typename: 'AiMessage',
      id,
      body: 'hi',
      type: 'ai',
      createdAt: '2026-12-21T10:00:00.000Z',
      spaceId: null,
      category: null,
      itemId: null,
      action: null,
    });
    seed(GET_AI_CONVERSATIONS, 'getAiConversations', {}, [
      {
        __typename: 'AiConversation',
        id: 'a1',
        name: 'Chat',
        type: 'basic',
        createdAt: 'x',
        lastMessage: null,
      },
    ]);
    seed(GET_AI_MESSAGES, 'getAiMessages', { aiconversation: 'a1' }, [turn('m0')]);
    seed(GET_AI_MESSAGES, 'getAiMessages', { aiconversation: 'a2' }, []);
    updateMessageAICache(cache, turn('m1') as never, 'a1');
    expect(ids(GET_AI_MESSAGES, 'getAiMessages', { aiconversation: 'a1' })).toEqual(['m1', 'm0']);
    expect(ids(GET_AI_MESSAGES, 'getAiMessages', { aiconversation: 'a2' })).toEqual([]);
    expect(entry('AiConversation:a1')?.lastMessage).toBe('2026-12-21T10:00:00.000Z');
  });
});
