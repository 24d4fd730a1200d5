import { describe, expect, it } from 'vitest';
import type { NotificationType } from '../../js/types';
import { canAnswerEvent, planNotificationClick, spaceBadgePath } from './notification-routing';

const origin = 'https://app.example.test';
const elsewhere = { pathname: '/s1/tasks', origin };
const onChats = { pathname: '/chats/other', origin };

const n = (fields: Partial<NotificationType>): NotificationType => ({ id: 'n1', ...fields });

describe('planNotificationClick', () => {
  it.each<[string, Partial<NotificationType>, typeof elsewhere, unknown]>([
    [
      'a mention of a task',
      { type: 'mentions', task: { id: 't1', name: 'x' }, project: { id: 's1' } },
      elsewhere,
      { kind: 'setChat', chatId: 't1' },
    ],
    [
      'a mention in a space',
      { type: 'mentions', project: { id: 's1' }, privat: { id: 'p1' } },
      elsewhere,
      { kind: 'setChat', chatId: 's1' },
    ],
    [
      'a reaction in a direct thread',
      { type: 'reaction', privat: { id: 'p1' }, meetingroom: { id: 'm1' } },
      elsewhere,
      { kind: 'setChat', chatId: 'p1' },
    ],
    [
      'a mention in a meeting room',
      { type: 'mentionsRoom', meetingroom: { id: 'm1' } },
      elsewhere,
      { kind: 'setChat', chatId: 'm1' },
    ],
    [
      'a mention seen on a chats screen',
      { type: 'mentions', privat: { id: 'p1' } },
      onChats,
      { kind: 'openChat', path: '/chats/p1' },
    ],
    [
      'a file',
      { type: 'fileShared', file: { id: 'f1', name: 'a.pdf' } },
      elsewhere,
      { kind: 'gallery', fileId: 'f1' },
    ],
    [
      'a recording',
      { type: 'recording', file: { id: 'f2', name: 'r.webm' } },
      elsewhere,
      { kind: 'gallery', fileId: 'f2' },
    ],
    [
      'a task',
      { type: 'taskAssigned', task: { id: 't1', name: 'x' } },
      elsewhere,
      { kind: 'taskModal', taskId: 't1' },
    ],
    [
      'a document in a folder',
      { type: 'doc', project: { id: 's1' }, doc: { id: 'd1', title: 'T', folder: { id: 'f9' } } },
      elsewhere,
      { kind: 'navigate', path: '/s1/docs/f9/d/d1' },
    ],
    [
      'a report without a folder',
      { type: 'report', project: { id: 's1' }, doc: { id: 'd1', title: 'T' } },
      elsewhere,
      { kind: 'navigate', path: '/s1/docs/d/d1' },
    ],
    [
      'a space',
      { type: 'space', project: { id: 's1' } },
      elsewhere,
      { kind: 'navigate', path: '/s1' },
    ],
    [
      'an event with a meeting room',
      { type: 'eventCreated', meetingroom: { id: 'm1' }, event: { id: 'e1' } },
      elsewhere,
      {
        kind: 'openWindow',
        options: {
          url: `${origin}/meetingroom/m1`,
          mode: 'native-window',
          label: 'meeting-m1',
          title: 'Meeting',
        },
      },
    ],
    [
      'an event',
      { type: 'EventCreated', event: { id: 'e1', title: 'Standup' } },
      elsewhere,
      { kind: 'eventModal', event: { id: 'e1', title: 'Standup' } },
    ],
    [
      'an unknown kind',
      { type: 'promotion', task: { id: 't1', name: 'x' } },
      elsewhere,
      { kind: 'none' },
    ],
    ['no kind at all', { task: { id: 't1', name: 'x' } }, elsewhere, { kind: 'none' }],
  ])('%s', (_name, fields, where, expected) => {
    expect(planNotificationClick(n(fields), where)).toEqual(expected);
  });

  const toast = (title: string, description: string, grey: boolean) => ({
    kind: 'toast',
    title,
    description,
    grey,
  });
  it.each<[string, Partial<NotificationType>, unknown]>([
    [
      'a mention without any chat',
      { type: 'mentions', task: null, project: null },
      toast('toasts.this_user', 'toasts.is_no_longer_available', false),
    ],
    [
      'a reaction without any chat',
      { type: 'reaction' },
      toast('toasts.this_user', 'toasts.is_no_longer_available', false),
    ],
    [
      'a file without its file',
      { type: 'file', file: null, project: { id: 's1' } },
      toast('toasts.this_file', 'toasts.was_removed', false),
    ],
    [
      'a recording without its file',
      { type: 'recording' },
      toast('toasts.this_file', 'toasts.was_removed', false),
    ],
    [
      'a task without its task',
      { type: 'task', task: null, project: { id: 's1' } },
      toast('toasts.this_task', 'toasts.was_removed', true),
    ],
    [
      'a document without its document',
      { type: 'doc', project: { id: 's1' } },
      toast('toasts.this_document', 'toasts.was_removed', true),
    ],
    [
      'a document without its space',
      { type: 'doc', doc: { id: 'd1', title: 'T' } },
      toast('toasts.this_document', 'toasts.was_removed', true),
    ],
    [
      'a report without its document',
      { type: 'report', doc: null },
      toast('toasts.this_document', 'toasts.was_removed', true),
    ],
    [
      'a space without its space',
      { type: 'space', project: null },
      toast('toasts.this_project', 'toasts.was_removed', true),
    ],
    [
      'an event without room or event',
      { type: 'event', event: null, meetingroom: null },
      toast('toasts.this_meetingroom', 'toasts.was_removed', true),
    ],
  ])('%s gives a toast', (_name, fields, expected) => {
    expect(planNotificationClick(n(fields), elsewhere)).toEqual(expected);
  });
});

describe('spaceBadgePath', () => {
  it.each<[string, Partial<NotificationType>, string | undefined]>([
    ['a space alone', { project: { id: 's1' } }, '/s1'],
    ['a task of the space', { project: { id: 's1' }, task: { id: 't1', name: 'x' } }, '/s1/tasks'],
    ['a file of the space', { project: { id: 's1' }, file: { id: 'f1', name: 'a' } }, '/s1/files'],
    ['no space', { task: { id: 't1', name: 'x' } }, undefined],
  ])('%s', (_name, fields, expected) => {
    expect(spaceBadgePath(n(fields))).toBe(expected);
  });
});

describe('canAnswerEvent', () => {
  const invited = { id: 'e1', usersInvited: [{ id: 'u2' }, { id: 'me' }] };
  it.each<[string, Partial<NotificationType>, string | undefined, boolean]>([
    ['an invitation of mine', { type: 'eventCreated', event: invited }, 'me', true],
    [
      'an invitation of mine with a capital kind',
      { type: 'EventCreated', event: invited },
      'me',
      true,
    ],
    ['an invitation of others', { type: 'eventCreated', event: invited }, 'u3', false],
    [
      'an event notification I answered',
      { type: 'event', event: { id: 'e1', usersInvited: [], usersAccepted: [{ id: 'me' }] } },
      'me',
      false,
    ],
    ['a task notification carrying an event', { type: 'task', event: invited }, 'me', false],
    ['no signed-in user', { type: 'event', event: invited }, undefined, false],
    ['an event without lists', { type: 'event', event: { id: 'e1' } }, 'me', false],
  ])('%s', (_name, fields, userId, expected) => {
    expect(canAnswerEvent(n(fields), userId)).toBe(expected);
  });
});
