import { tempId, uuidV4 } from './temp-id';
import { asObject, nowIso, personOf, pick, thin } from './values';
import type { Entry, Vars } from './values';

/** A space or task as a message shows it; a bare id gets empty texts until the answer. */
function chatPlace(typename: 'Project' | 'Task', value: unknown): Entry | null {
  if (value === null || value === undefined || value === '') return null;
  const emptyLogo = typename === 'Project' ? '' : null;
  if (typeof value === 'string') {
    return { __typename: typename, id: value, logo: emptyLogo, name: '', color: '' };
  }
  const o = asObject(value);
  if (!o || o.id === undefined) return null;
  return {
    __typename: typename,
    id: o.id,
    logo: o.logo ?? emptyLogo,
    name: o.name ?? '',
    color: o.color ?? '',
  };
}

function fileOf(value: unknown): Entry | null {
  const file = thin('File', value);
  if (!file) return null;
  // An upload in progress lacks most of what the message row reads.
  return {
    name: '',
    base64: null,
    duration: null,
    createdAt: nowIso(),
    location: '',
    size: 0,
    type: '',
    ...file,
  };
}

function parentOf(value: unknown): Entry | null {
  const parent = thin('Message', value);
  if (!parent) return null;
  return { body: '', author: null, ...parent };
}

export function setMessage(v: Vars): { setMessage: Entry } {
  const author = thin('User', pick('author', null, v) ?? pick('user', null, v));
  const entities = (Array.isArray(v.entities) ? (v.entities as unknown[]) : []).map((raw) => {
    const e = asObject(raw) ?? {};
    return {
      type: null,
      idMention: null,
      start: null,
      end: null,
      label: null,
      ...e,
      __typename: 'Entity',
      id: uuidV4(),
    };
  });
  const parentId = pick<string | null>('parentId', null, v);
  return {
    setMessage: {
      __typename: 'Message',
      id: pick<string | null>('id', null, v) ?? tempId('temp-'),
      body: pick('body', '', v),
      type: pick('type', 'text', v),
      deleted: false,
      entities,
      file: fileOf(pick('file', null, v)),
      createdAt: nowIso(),
      author,
      privat: thin('Privat', pick('privat', null, v)),
      meetingroom: thin('Meetingroom', pick('meetingroom', null, v)),
      project: chatPlace('Project', pick('project', null, v)),
      task: chatPlace('Task', pick('task', null, v)),
      parent: parentOf(pick('parent', null, v) ?? parentId),
      parentId,
      replies: [],
      reactions: [],
    },
  };
}

const PLACEHOLDER_MEETING = {
  __typename: 'Meeting',
  meetingId: 'temp-meeting-id',
  externalMeetingId: 'temp-external-meeting-id',
  mediaRegion: 'us-east-1',
  mediaPlacement: {
    __typename: 'MediaPlacement',
    audioHostUrl: '',
    screenDataUrl: '',
    screenSharingUrl: '',
    screenViewingUrl: '',
    signalingUrl: '',
    turnControlUrl: '',
  },
};

function placeholderAttendee(userId: unknown): Entry {
  return {
    __typename: 'Attendee',
    attendeeId: 'temp-attendee-id',
    joinToken: 'temp-join-token',
    externalUserId: typeof userId === 'string' ? userId : null,
  };
}

/** Joining shows the user alone in the call until the answer brings the others. */
export function joinVideocall(v: Vars, user: Vars | null | undefined): { joinVideocall: Entry } {
  const me = personOf(user);
  return {
    joinVideocall: {
      __typename: 'Videocall',
      id: pick<string | null>('videocall', null, v) ?? tempId('temp-videocall-'),
      name: pick('name', '', v),
      createdAt: nowIso(),
      updatedAt: nowIso(),
      finishedAt: null,
      shouldRecord: false,
      generateReport: false,
      ambientAnswers: false,
      recordingStartedAt: null,
      meetingroom: thin('Meetingroom', pick('meetingroom', null, v)),
      project: thin('Project', pick('project', null, v)),
      task: thin('Task', pick('task', null, v)),
      privat: thin('Privat', pick('privat', null, v)),
      meeting: PLACEHOLDER_MEETING,
      attendee: placeholderAttendee(me?.id),
      users: me ? [me] : [],
    },
  };
}

export function leaveVideocall(
  v: Vars,
  existing: Vars | null | undefined,
  user: Vars | null | undefined,
): { leaveVideocall: Entry } {
  const call = existing ?? {};
  const me = personOf(user);
  const users = (Array.isArray(call.users) ? (call.users as unknown[]) : [])
    .map((u) => thin('User', u))
    .filter((u): u is Entry => u !== null && u.id !== me?.id);
  return {
    leaveVideocall: {
      __typename: 'Videocall',
      id:
        pick<string | null>('id', null, call) ??
        pick<string | null>('videocall', null, v) ??
        'temp-videocall',
      name: pick('name', '', call),
      createdAt: pick('createdAt', nowIso(), call),
      updatedAt: nowIso(),
      finishedAt: pick('finishedAt', null, call),
      shouldRecord: pick('shouldRecord', false, call),
      generateReport: pick('generateReport', false, call),
      ambientAnswers: pick('ambientAnswers', false, call),
      recordingStartedAt: pick('recordingStartedAt', null, call),
      meetingroom: thin('Meetingroom', pick('meetingroom', null, call)),
      project: thin('Project', pick('project', null, call)),
      task: thin('Task', pick('task', null, call)),
      privat: thin('Privat', pick('privat', null, call)),
      meeting: asObject(call.meeting) ?? PLACEHOLDER_MEETING,
      attendee: asObject(call.attendee) ?? placeholderAttendee(me?.id),
      users,
    },
  };
}

export function setReaction(v: Vars, user: Vars | null | undefined): { setReaction: Entry } {
  return {
    setReaction: {
      __typename: 'Reaction',
      id: tempId('temp-'),
      emoji: pick('emoji', '', v),
      createdAt: nowIso(),
      user: personOf(user),
      message: thin('Message', pick('messageId', null, v)),
    },
  };
}

export function delReaction(v: Vars): { delReaction: Entry } {
  return {
    delReaction: { __typename: 'Reaction', id: v.id, message: { __typename: 'Message', id: '' } },
  };
}
