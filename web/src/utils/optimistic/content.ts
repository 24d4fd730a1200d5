import { tempId } from './temp-id';
import { asObject, has, isoOrNull, nowIso, pick, pickIfGiven, thin, thinList } from './values';
import type { Entry, Vars } from './values';

/** A new document. `deletedAt` is always present: without it the lists read incomplete. */
export function setDoc(v: Vars): { setWorkspace: Entry } {
  return {
    setWorkspace: {
      __typename: 'Wall',
      id: pick<string | null>('id', null, v) ?? tempId('temp-doc-'),
      title: pick('title', '', v),
      emoji: pick('emoji', '', v),
      cover: pick('cover', null, v),
      shared: pick('shared', false, v),
      description: pick('description', null, v),
      folder: thin('Folder', pick('folder', null, v)),
      project: thin('Project', pick('project', null, v)),
      updatedAt: nowIso(),
      deletedAt: null,
    },
  };
}

/** A document edit; an explicit null emoji or cover is kept, so a clear shows at once. */
export function ediDoc(v: Vars): { updateWall: Entry } {
  const out: Entry = {
    __typename: 'Wall',
    id: pick('wall', undefined, v) ?? pick('id', undefined, v),
  };
  for (const key of ['title', 'shared', 'description', 'emoji', 'cover']) pickIfGiven(out, key, v);
  out.folder = thin('Folder', pick('folder', null, v));
  out.project = thin('Project', pick('project', null, v));
  out.updatedAt = nowIso();
  out.deletedAt = pick('deletedAt', null, v);
  return { updateWall: out };
}

export function delDoc(v: Vars): { delWorkspace: Entry } {
  return { delWorkspace: { __typename: 'Wall', id: v.wall } };
}

function authorOf(value: unknown): Entry | null {
  const a = thin('User', value);
  if (!a) return null;
  return {
    __typename: 'User',
    id: a.id,
    firstname: a.firstname ?? '',
    lastname: a.lastname ?? '',
    profileImg: a.profileImg ?? '',
  };
}

export function ediFile(v: Vars): { ediFile: Entry } {
  const out: Entry = {
    __typename: 'File',
    id: pick<string | null>('file', null, v) ?? pick<string | null>('id', null, v) ?? 'temp-file',
  };
  const optional = ['name', 'type', 'size', 'shared', 'location', 'createdAt', 'base64', 'url'];
  optional.push('category', 'duration', 'report', 'transcription');
  for (const key of optional) pickIfGiven(out, key, v);
  out.author = authorOf(v.author);
  for (const [key, typename] of [
    ['folder', 'Folder'],
    ['project', 'Project'],
    ['privat', 'Privat'],
    ['task', 'Task'],
    ['meetingroom', 'Meetingroom'],
  ] as const) {
    out[key] = thin(typename, pick(key, null, v));
  }
  out.updatedAt = nowIso();
  out.deletedAt = pick('deletedAt', null, v);
  return { ediFile: out };
}

export function delFile(v: Vars): { delFile: Entry } {
  return {
    delFile: {
      __typename: 'File',
      id: v.file,
      name: '',
      type: '',
      url: '',
      location: '',
      category: '',
      base64: '',
      shared: false,
      duration: 0,
      author: null,
      folder: null,
      project: null,
      createdAt: nowIso(),
      size: pick('size', 0, v),
    },
  };
}

const EVENT_PEOPLE = [
  ['usersInvited', 'invited'],
  ['usersAccepted', 'accepted'],
  ['usersRejected', 'rejected'],
] as const;

function meetOf(value: unknown): Entry | null {
  return thin('Meetingroom', value);
}

export function setEvent(v: Vars): { setEvent: Entry } {
  const out: Entry = {
    __typename: 'Event',
    id: pick<string | null>('id', null, v) ?? tempId('temp-event-'),
    title: pick('title', '', v),
    description: pick('description', '', v),
    type: pick('type', '', v),
    recurring: pick('recurring', '', v),
    guests: pick('guests', [], v),
    startDate: isoOrNull(pick('startDate', null, v)),
    endDate: isoOrNull(pick('endDate', null, v)),
    author: thin('User', pick('author', null, v)),
    createdAt: nowIso(),
    updatedAt: nowIso(),
    meet: meetOf(pick('meeting', null, v)),
    deletedAt: null,
  };
  for (const [field, variable] of EVENT_PEOPLE) {
    out[field] = thinList('User', pick(field, pick(variable, [], v), v));
  }
  return { setEvent: out };
}

export function ediEvent(v: Vars, event?: Vars | null): { ediEvent: Entry } {
  const cached = event ?? undefined;
  const get = <T>(key: string, fallback: T): T => pick(key, fallback, v, cached);
  const out: Entry = {
    __typename: 'Event',
    id: get('id', ''),
    title: get('title', ''),
    description: get('description', ''),
    type: get('type', ''),
    recurring: get('recurring', ''),
    guests: get('guests', []),
    startDate: isoOrNull(get('startDate', null)),
    endDate: isoOrNull(get('endDate', null)),
    author: thin('User', get('author', null)),
    location: get('location', null),
    project: thin('Project', get('project', null)),
    day: get('day', null),
    createdAt: pick('createdAt', nowIso(), cached),
    updatedAt: nowIso(),
    meet: has(v, 'meeting') ? meetOf(v.meeting) : meetOf(cached?.meet ?? null),
    deletedAt: get('deletedAt', null),
  };
  for (const [field, variable] of EVENT_PEOPLE) {
    const given = has(v, field) ? v[field] : has(v, variable) ? v[variable] : cached?.[field];
    out[field] = thinList('User', given ?? []);
  }
  return { ediEvent: out };
}

export function setTag(v: Vars): { setTag: Entry } {
  return {
    setTag: {
      __typename: 'Tag',
      id: tempId('temp-tag-'),
      name: pick('name', '', v),
      color: pick('color', '', v),
      isSprint: pick('isSprint', false, v),
      tasks: [],
      project: thin('Project', pick('project', null, v)),
      deletedAt: null,
    },
  };
}

export function ediTag(v: Vars, tag?: Vars | null): { ediTag: Entry } {
  const cached = tag ?? undefined;
  return {
    ediTag: {
      __typename: 'Tag',
      id: pick('id', '', v, cached),
      name: pick('name', '', v, cached),
      color: pick('color', '', v, cached),
      isSprint: pick('isSprint', false, v, cached),
      tasks: thinList('Task', pick('tasks', [], v, cached)),
      project: thin('Project', asObject(cached?.project) ?? pick('project', null, cached)),
      deletedAt: pick('deletedAt', null, cached),
    },
  };
}

/** A deleted tag carries its deletion time, so every tag list hides it at once. */
export function delTag(v: Vars): { delTag: Entry } {
  return {
    delTag: {
      __typename: 'Tag',
      id: v.id,
      name: '',
      color: '',
      isSprint: false,
      tasks: [],
      project: null,
      deletedAt: nowIso(),
    },
  };
}
