// Entities in the full shape of the catalogue's fragments, for tests on a real cache and for
// the benchmarks, so this module stays free of the test runner.
import type { Task } from '../js/types';

/** Loose payload shape for tests: what the wire carries, nested refs included. */
export type Row = Record<string, unknown> & { id: string };

export function taskRow(id: string, overrides: Record<string, unknown> = {}): Task & Row {
  return {
    __typename: 'Task' as const,
    id,
    idCode: 1,
    name: `Task ${id}`,
    color: '#D5E1E4',
    positionSection: 1,
    positionDuedate: 1,
    positionAsignee: 1,
    userPosition: 0,
    updatedAt: '2026-12-01T10:00:00.000Z',
    deadline: null,
    parentTask: null,
    sprint: null,
    tags: [],
    priority: null,
    stateProject: { __typename: 'StateProject' as const, id: 'sA', icon: 1, value: 'To do' },
    files: [],
    users: [],
    followers: [],
    project: { __typename: 'Project' as const, id: 'p1' },
    completedAt: null,
    recurrentFrequency: null,
    recurrentAmount: null,
    createdAt: '2026-12-01T10:00:00.000Z',
    unread: 0,
    isTemplate: false,
    deletedAt: null,
    ...overrides,
  };
}

export function stateRef(id: string, value = id) {
  return { __typename: 'StateProject' as const, id, icon: 1, value };
}

export function userRef(id: string) {
  return { __typename: 'User' as const, id };
}

const ref = (typename: string, id: string | null | undefined) =>
  id ? { __typename: typename, id } : null;

export function fileRow(
  id: string,
  place: { folder?: string; task?: string; privat?: string; project?: string } = {},
  extra: Record<string, unknown> = {},
): Row {
  return {
    __typename: 'File',
    id,
    name: `${id}.png`,
    type: 'image/png',
    shared: false,
    size: 10,
    url: null,
    base64: null,
    duration: null,
    location: `files/${id}`,
    category: 'image',
    folder: ref('Folder', place.folder),
    author: ref('User', 'u1'),
    project: ref('Project', place.project),
    privat: ref('Privat', place.privat),
    task: ref('Task', place.task),
    meetingroom: null,
    report: null,
    transcription: null,
    createdAt: '2026-12-01T10:00:00.000Z',
    deletedAt: null,
    ...extra,
  };
}

export function docRow(
  id: string,
  place: { folder?: string; project?: string } = {},
  extra: Record<string, unknown> = {},
): Row {
  return {
    __typename: 'Wall',
    id,
    title: `Doc ${id}`,
    emoji: null,
    cover: null,
    shared: false,
    description: null,
    folder: ref('Folder', place.folder),
    project: ref('Project', place.project),
    updatedAt: '2026-12-01T10:00:00.000Z',
    deletedAt: null,
    ...extra,
  };
}

export function folderRow(
  id: string,
  place: { upfolder?: string; project?: string; type?: string } = {},
): Row {
  return {
    __typename: 'Folder',
    id,
    type: place.type ?? 'files',
    name: `Folder ${id}`,
    upfolder: ref('Folder', place.upfolder),
    project: ref('Project', place.project),
    deletedAt: null,
  };
}

export function projectRow(id: string, extra: Record<string, unknown> = {}): Row {
  return {
    __typename: 'Project',
    id,
    name: `Space ${id}`,
    isPersonal: false,
    logo: '',
    color: '#000',
    position: 100,
    updated: null,
    unread: 0,
    lastMessage: null,
    createdAt: '2026-12-01T10:00:00.000Z',
    deletedAt: null,
    users: [{ __typename: 'User', id: 'u1', isAuth: true }],
    ...extra,
  };
}

export function messageRow(
  id: string,
  chat: Record<string, string>,
  extra: Record<string, unknown> = {},
): Row {
  return {
    __typename: 'Message',
    id,
    body: 'hello',
    type: 'text',
    author: { __typename: 'User', id: 'u2' },
    file: null,
    createdAt: '2026-12-21T10:00:00.000Z',
    privat: ref('Privat', chat.privat),
    project: ref('Project', chat.project),
    task: chat.task
      ? { __typename: 'Task', id: chat.task, logo: null, name: 'T', color: '#fff' }
      : null,
    meetingroom: ref('Meetingroom', chat.meetingroom),
    entities: [],
    reactions: [],
    parent: null,
    replies: [],
    ...extra,
  };
}

export function teamRow(id: string, users: string[], extra: Record<string, unknown> = {}): Row {
  return {
    __typename: 'Team',
    id,
    logo: '',
    url: 'app',
    name: `Team ${id}`,
    storage: 0,
    ambientAnswers: false,
    brainMention: false,
    reportsAi: false,
    meetingAssistant: false,
    onboarding: null,
    users: users.map((u) => ({ __typename: 'User', id: u })),
    createdAt: '2026-12-01T10:00:00.000Z',
    ...extra,
  };
}

export function videocallRow(id: string, users: string[]): Row {
  return {
    __typename: 'Videocall',
    id,
    name: 'Call',
    createdAt: 'x',
    updatedAt: 'x',
    finishedAt: null,
    ambientAnswers: false,
    generateReport: false,
    shouldRecord: false,
    recordingStartedAt: null,
    meetingroom: null,
    project: null,
    task: null,
    privat: null,
    meeting: null,
    attendee: null,
    users: users.map((u) => ({ __typename: 'User', id: u })),
  };
}
