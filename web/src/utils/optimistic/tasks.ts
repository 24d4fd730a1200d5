import { positionJustAfter } from '../helpers/positions';
import { tempId } from './temp-id';
import { asObject, has, isoOrNull, nowIso, pick, thin, thinList } from './values';
import type { Entry, Vars } from './values';

export const DEFAULT_TASK_COLOR = '#D5E1E4';

/** The empty description: one empty paragraph of the block editor, as JSON text. */
export const EMPTY_TASK_DESCRIPTION = JSON.stringify([
  {
    id: 'temp',
    type: 'paragraph',
    props: { textColor: 'default', backgroundColor: 'default', textAlignment: 'left' },
    content: [],
    children: [],
  },
]);

const EPOCH = new Date(0).toISOString();
const LENGTH_UNITS = ['weeks', 'days', 'hours', 'minutes'] as const;

function lengthOf(...sources: unknown[]): Entry {
  const out: Entry = { __typename: 'Length' };
  for (const unit of LENGTH_UNITS) {
    out[unit] = 0;
    for (const source of sources) {
      const value = asObject(source)?.[unit];
      if (typeof value === 'number') {
        out[unit] = value;
        break;
      }
    }
  }
  return out;
}

/**
 * A parent as a reference. Its name travels when known (given with it, or the cached task's
 * own parent); a bare id stays a bare reference rather than blanking the parent's cached name.
 */
function parentOf(value: unknown, known?: unknown): Entry | null {
  const ref = thin('Task', value);
  if (!ref) return null;
  const knownParent = asObject(known);
  const name =
    ref.name ?? (knownParent && knownParent.id === ref.id ? knownParent.name : undefined);
  return name === undefined
    ? { __typename: 'Task', id: ref.id }
    : { __typename: 'Task', id: ref.id, name };
}

function stateOf(value: unknown): Entry | null {
  return thin('StateProject', value);
}

/** Every field a task list reads, from the merged variables, then the task, then defaults. */
function taskFields(v: Vars, task: Vars | undefined, id: string): Entry {
  const get = <T>(key: string, fallback: T): T => pick(key, fallback, v, task);
  const name = get('name', '');
  return {
    __typename: 'Task',
    id,
    idCode: get('idCode', ''),
    name,
    letter: name.slice(0, 2),
    route: get('route', ''),
    color: get('color', DEFAULT_TASK_COLOR),
    positionSection: get('positionSection', 0),
    positionDuedate: get('positionDuedate', 0),
    positionAsignee: get('positionAsignee', 0),
    userPosition: get('userPosition', 0),
    recurrentFrequency: get('recurrentFrequency', null),
    recurrentAmount: get('recurrentAmount', null),
    trackingTimes: get('trackingTimes', []),
    totalTrackedTime: get('totalTrackedTime', 0),
    updated: nowIso(),
    updatedAt: nowIso(),
    lastMessage: nowIso(),
    createdAt: nowIso(),
    unread: 0,
    cover: get('cover', null),
    description: get('description', EMPTY_TASK_DESCRIPTION),
    length: lengthOf(v.length, task?.length),
    deadline: isoOrNull(get('deadline', null)),
    tags: thinList('Tag', get('tags', [])),
    parentTask: parentOf(get('parentTask', null), task?.parentTask),
    sprint: thin('Tag', get('sprint', null)),
    // 0 (low) is a priority, not a missing one.
    priority: get('priority', null),
    completedAt: get('completedAt', null),
    state: stateOf(get('state', null)),
    stateProject: stateOf(get('stateProject', null)),
    messages: [],
    files: [],
    users: thinList('User', get('users', [])),
    followers: thinList('User', get('followers', [])),
    githubLinks: get('githubLinks', []),
    project: thin('Project', get('project', null)),
    isTemplate: get('isTemplate', null),
    deletedAt: get('deletedAt', null),
  };
}

export function setTask(v: Vars): { setTask: Entry } {
  const id = pick<string | null>('id', null, v) ?? tempId('temp-task-');
  return { setTask: taskFields(v, undefined, id) };
}

export function ediTask(v: Vars, task?: Vars | null): { ediTask: Entry } {
  const cached = task ?? undefined;
  const id = pick<string>('id', '', v, cached);
  const out = taskFields(v, cached, id);
  out.createdAt = pick('createdAt', nowIso(), v, cached);
  out.lastMessage = pick('lastMessage', EPOCH, cached);
  out.letter = has(v, 'name')
    ? (typeof v.name === 'string' ? v.name : '').slice(0, 2)
    : pick('letter', String(out.name).slice(0, 2), cached);
  if (has(v, 'parentTask')) {
    out.parentTask = v.parentTask === null ? null : parentOf(v.parentTask, cached?.parentTask);
  } else {
    out.parentTask = parentOf(cached?.parentTask ?? null);
  }
  out.sprint = has(v, 'sprint') ? thin('Tag', v.sprint) : thin('Tag', cached?.sprint ?? null);
  out.messages = pick('messages', [], cached);
  // The card keeps its attachment count while the answer is on its way.
  out.files = thinList('File', pick('files', [], v, cached));
  out.isTemplate = pick('isTemplate', null, v, cached);
  return { ediTask: out };
}

export function duplicateTask(v: Vars, task?: Vars | null): { duplicateTask: Entry } {
  const source = task ?? {};
  const id = pick<string | null>('id', null, v) ?? tempId('temp-task-');
  const out = taskFields({}, source, id);
  // Just after its source in every grouping.
  for (const key of ['positionSection', 'positionDuedate', 'positionAsignee'] as const) {
    out[key] = positionJustAfter(out[key] as number | undefined);
  }
  out.createdAt = pick('createdAt', nowIso(), source);
  out.lastMessage = pick('lastMessage', EPOCH, source);
  out.deletedAt = null;
  return { duplicateTask: out };
}

export function delTask(v: Vars): { delTask: Entry } {
  return {
    delTask: {
      __typename: 'Task',
      id: v.task,
      parentTask: parentOf(pick('parentTask', null, v)),
    },
  };
}

function followPayload(task: Vars | null | undefined): Entry {
  const source = task ?? {};
  const out = taskFields({}, source, typeof source.id === 'string' ? source.id : '');
  for (const key of [
    'updated',
    'updatedAt',
    'createdAt',
    'lastMessage',
    'unread',
    'files',
    'messages',
  ]) {
    if (has(source, key)) out[key] = source[key];
  }
  out.files = thinList('File', pick('files', [], source));
  out.followers = thinList('User', pick('followers', [], source));
  return out;
}

/** The caller has already added the user to the task's followers. */
export function followTask(_v: Vars, task?: Vars | null): { followTask: Entry } {
  return { followTask: followPayload(task) };
}

/** The caller has already taken the user out of the task's followers. */
export function unfollowTask(_v: Vars, task?: Vars | null): { unfollowTask: Entry } {
  return { unfollowTask: followPayload(task) };
}
