import { describe, expect, it } from 'vitest';
import type { Meetingroom, Privat, Project } from '../../js/types';
import type { ConversationAi } from '../../js/types/ai';
import { colorsIcon } from '../../utils/constants/colors';
import { convertToChatItem, mergeChatRows, mostRecentChat } from './use-chat-data';

const aiName = (created: unknown) => `AI Chat of ${String(created)}`;

describe('mergeChatRows', () => {
  const privats: Privat[] = [{ id: 'dm', name: 'Ada', lastMessage: '2026-05-03T00:00:00.000Z' }];
  const spaces: Project[] = [
    { id: 'me', name: 'Mine', isPersonal: true, lastMessage: '2026-05-09T00:00:00.000Z' },
    { id: 'p1', name: 'Launch', color: '#fff', lastMessage: '2026-05-01T00:00:00.000Z' },
  ];
  const tasks = [
    // Nobody wrote in it: its only "message" is its creation.
    {
      id: 'quiet',
      name: 'Quiet',
      createdAt: '2026-05-08T00:00:00.000Z',
      lastMessage: '2026-05-08T00:00:00.000Z',
    },
    {
      id: 't1',
      name: 'Write copy',
      cover: 'cover.png',
      createdAt: '2026-04-01T00:00:00.000Z',
      lastMessage: '2026-05-05T00:00:00.000Z',
      stateProject: { icon: 4 },
      project: { id: 'p1' },
    },
  ];
  const ai: ConversationAi[] = [
    { id: 'a1', name: '', createdAt: '2026-05-07T00:00:00.000Z', lastMessage: null },
  ];
  const meetingrooms: Meetingroom[] = [
    { id: 'm1', name: '', author: { firstname: 'Ben' }, lastMessage: null },
  ];
  const rows = mergeChatRows({ privats, spaces, tasks, ai, meetingrooms }, aiName);

  it('merges the five lists newest first, a missing time last', () => {
    expect(rows.map((row) => [row.id, row.type])).toEqual([
      ['a1', 'ai'],
      ['t1', 'task'],
      ['dm', 'private'],
      ['p1', 'space'],
      ['m1', 'meetingroom'],
    ]);
  });

  it('leaves out personal spaces and tasks nobody wrote in', () => {
    expect(rows.map((row) => row.id)).not.toContain('me');
    expect(rows.map((row) => row.id)).not.toContain('quiet');
  });

  it('names what has no name, colours tasks by state, resolves the task space', () => {
    const byId = Object.fromEntries(rows.map((row) => [row.id, row]));
    expect(byId.a1).toMatchObject({
      name: 'AI Chat of 2026-05-07T00:00:00.000Z',
      isEmpty: true,
      lastMessage: '2026-05-07T00:00:00.000Z',
      unread: 0,
    });
    expect(byId.m1?.name).toBe('Meeting with Ben');
    expect(byId.t1).toMatchObject({ color: colorsIcon(4), logo: 'cover.png' });
    expect(byId.t1?.project?.name).toBe('Launch');
  });

  it('the Chats icon skips empty conversations', () => {
    expect(mostRecentChat(rows)?.id).toBe('t1');
    expect(mostRecentChat([])).toBeUndefined();
  });
});

describe('convertToChatItem', () => {
  it.each([
    [{ __typename: 'Privat', id: 'x', name: 'Ada' }, 'private', 'Ada'],
    [{ __typename: 'Project', id: 'x', name: 'Launch' }, 'space', 'Launch'],
    [{ __typename: 'Task', id: 'x', name: 'Copy' }, 'task', 'Copy'],
    [
      { __typename: 'Meetingroom', id: 'x', author: { firstname: 'Ben' } },
      'meetingroom',
      'Meeting with Ben',
    ],
    [{ __typename: 'ConversationAi', id: 'x', name: 'Plan' }, 'ai', 'Plan'],
  ])('%o is a %s row named %s', (entity, type, name) => {
    expect(convertToChatItem(entity)).toMatchObject({ id: 'x', type, name });
  });

  it('answers null for a missing entity', () => {
    expect(convertToChatItem(null)).toBeNull();
  });
});
