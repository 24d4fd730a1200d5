import { asText } from '../args.js';
import {
  canSeeProject,
  CLIENT_ID,
  ID_TAKEN,
  personalProject,
  projectFor,
  tagFor,
  taskFor,
  teamFor,
  WRONG_PROJECT,
  WRONG_STATE,
  WRONG_TAG,
  WRONG_TASK,
} from '../access.js';
import { fail, requireViewer, type Ctx } from '../context.js';
import { dueBucket, zoneOf } from '../due.js';
import type { Length, Project, StateProject, Tag, Task, User } from '../model.js';
import {
  addTask,
  byId,
  byPosition,
  comparePositions,
  now,
  statesOf,
  type Store,
} from '../store.js';
import type { Resolvers } from './types.js';
import { unreadOf } from './chats.js';
import { publishTask } from '../publish.js';

type Args = Record<string, unknown>;

export const PAGE_SIZE = 20;
export const PARENT_CYCLE = 'A task cannot be a subtask of itself or of its subtasks';
export const COLUMN_PAGE_SIZE = 10;
export const INVALID_POSITION = 'Invalid position';
const MAX_PAGE = 200;

function sameSet(a: string[], b: string[]): boolean {
  const sb = new Set(b);
  return a.length === b.length && a.every((x) => sb.has(x));
}

function idList(value: unknown): string[] {
  return Array.isArray(value)
    ? [...new Set(value.filter((v): v is string => typeof v === 'string'))]
    : [];
}

// Whether hanging `taskId` under `parentId` would make the task its own ancestor. A loop
// already among the ancestors that does not pass through the task ends the walk.
function makesCycle(store: Store, taskId: string, parentId: string): boolean {
  const seen = new Set<string>();
  for (let id: string | null | undefined = parentId; id; id = store.tasks.get(id)?.parentTaskId) {
    if (id === taskId) return true;
    if (seen.has(id)) return false;
    seen.add(id);
  }
  return false;
}

// Every reference a task write names must lie inside the task's space.
function checkRefs(
  store: Store,
  project: Project,
  args: Args,
  user: User,
  taskId: string | undefined,
): Partial<Task> {
  const out: Partial<Task> = {};
  if (args.stateProject != null) {
    const state = store.states.get(asText(args.stateProject));
    if (!state || state.projectId !== project.id) fail(WRONG_STATE);
    out.stateId = state.id;
  }
  if (args.users != null) {
    const users = idList(args.users);
    if (users.some((id) => !project.userIds.includes(id))) fail('Wrong User');
    out.userIds = users;
  }
  const ownTag = (id: string, sprint: boolean): Tag => {
    const tag = tagFor(store, id, user);
    if (tag.projectId !== project.id || tag.isSprint !== sprint) fail(WRONG_TAG);
    return tag;
  };
  if (args.tags != null) out.tagIds = idList(args.tags).map((id) => ownTag(id, false).id);
  if (args.sprint !== undefined)
    out.sprintId = args.sprint === null ? null : ownTag(asText(args.sprint), true).id;
  if (args.parentTask !== undefined) {
    if (args.parentTask === null) out.parentTaskId = null;
    else {
      const parent = taskFor(store, asText(args.parentTask), user);
      if (parent.projectId !== project.id) fail(WRONG_TASK);
      if (taskId !== undefined && makesCycle(store, taskId, parent.id)) fail(PARENT_CYCLE);
      out.parentTaskId = parent.id;
    }
  }
  for (const key of ['name', 'color', 'logo', 'cover', 'recurrentFrequency'] as const) {
    if (args[key] !== undefined) (out as Record<string, unknown>)[key] = args[key];
  }
  for (const key of ['positionSection', 'positionAsignee', 'positionDuedate'] as const) {
    if (typeof args[key] === 'number') out[key] = args[key];
  }
  if (args.priority !== undefined) out.priority = args.priority as number | null;
  if (args.recurrentAmount !== undefined)
    out.recurrentAmount = args.recurrentAmount as number | null;
  if (args.deadline !== undefined)
    out.deadline = args.deadline === null ? null : new Date(asText(args.deadline)).toISOString();
  if (args.length !== undefined) out.length = args.length ?? null;
  return out;
}

// Completion follows the state: the last column of a space is its done column.
// The names that mark a column as the finished one, as the client reads them.
const DONE_NAMES = new Set(['completed', 'complete', 'done', 'finished', 'closed']);

// A space's done column: the first (in column order) with a done name, else the right-most.
export function doneStateOf(store: Store, projectId: string): StateProject | undefined {
  const states = statesOf(store, projectId);
  return (
    states.find((s) => DONE_NAMES.has(s.value.trim().toLowerCase())) ?? states[states.length - 1]
  );
}

export function applyCompletion(store: Store, task: Task): void {
  const done = doneStateOf(store, task.projectId);
  if (done && task.stateId === done.id) task.completedAt ??= now();
  else task.completedAt = null;
}

// After a column change (added, renamed, moved, removed) the done column may be another one:
// every task of the space gets its completion again, and those whose completion changed are
// announced, beside the tasks the caller already changed.
export function recomputeCompletion(ctx: Ctx, projectId: string, changed: Task[] = []): void {
  const { store } = ctx.services;
  const announce = new Set(changed);
  for (const task of store.tasks.values()) {
    if (task.projectId !== projectId || task.deletedAt) continue;
    const before = task.completedAt;
    applyCompletion(store, task);
    if (task.completedAt !== before) {
      task.updatedAt = now();
      announce.add(task);
    }
  }
  for (const task of announce) publishTask(ctx, task);
}

// Just after a position, also at clock-sized values where a fixed small step is lost; an
// unpositioned (0) task's copy stays unpositioned.
function justAfter(value: number): number {
  if (!Number.isFinite(value) || value === 0) return 0;
  const next = value + Math.max(0.00001, Math.abs(value) * Number.EPSILON * 4);
  return next === 0 ? value / 2 : next;
}

function matches(task: Task, args: Args, user: User, at: Date, zone?: string): boolean {
  if (task.deletedAt || task.isTemplate) return false;
  if (args.stateProject && task.stateId !== args.stateProject) return false;
  if (args.parentTask && task.parentTaskId !== args.parentTask) return false;
  if (Array.isArray(args.assignees) && !sameSet(task.userIds, idList(args.assignees))) return false;
  if (
    typeof args.name === 'string' &&
    args.name &&
    !task.name.toLowerCase().includes(args.name.toLowerCase())
  )
    return false;
  if (args.onlyChat && !task.lastMessage) return false;
  if (typeof args.duedate === 'string' && args.duedate) {
    if (args.duedate === 'recently')
      return (
        task.authorId === user.id ||
        task.userIds.includes(user.id) ||
        task.followerIds.includes(user.id)
      );
    if (dueBucket(task.deadline, at, zone) !== args.duedate) return false;
  }
  return true;
}

// A board column lists its tasks by the position of its grouping, as the board shows them;
// recent work comes newest first, any other list newest created first.
function taskOrder(args: Args): (a: Task, b: Task) => number {
  if (args.duedate === 'recently')
    return (a, b) => b.updatedAt.localeCompare(a.updatedAt) || b.idCode - a.idCode || byId(a, b);
  if (args.stateProject) return byPosition('positionSection');
  if (Array.isArray(args.assignees)) return byPosition('positionAsignee');
  if (typeof args.duedate === 'string' && args.duedate) return byPosition('positionDuedate');
  return (a, b) => b.createdAt.localeCompare(a.createdAt) || b.idCode - a.idCode || byId(a, b);
}

// Subtasks as the client lists them: by their own position, equal ones by creation, then id.
function subtaskOrder(a: Task, b: Task): number {
  return (
    comparePositions(a, b, 'userPosition') || a.createdAt.localeCompare(b.createdAt) || byId(a, b)
  );
}

export const taskResolvers: Resolvers = {
  Query: {
    getTasksNew(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      let projects: Project[];
      if (args.project) projects = [projectFor(store, asText(args.project), viewer)];
      else
        projects = [...store.projects.values()].filter(
          (p) => p.teamId === viewer.teamId && canSeeProject(store, p, viewer.id),
        );
      const ids = new Set(projects.map((p) => p.id));
      const at = new Date();
      const zone = zoneOf(args.sort);
      const rows = [...store.tasks.values()]
        .filter((t) => ids.has(t.projectId) && matches(t, args, viewer, at, zone))
        .sort(taskOrder(args));
      const fallback = args.stateProject ? COLUMN_PAGE_SIZE : PAGE_SIZE;
      const first = Math.min(
        typeof args.first === 'number' && args.first > 0 ? args.first : fallback,
        MAX_PAGE,
      );
      const skip = typeof args.skip === 'number' && args.skip > 0 ? args.skip : 0;
      return rows.slice(skip, skip + first);
    },
    getTask(_p, args: Args, ctx) {
      return taskFor(ctx.services.store, String(args.id), requireViewer(ctx));
    },
  },
  Mutation: {
    setTask(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const project = args.project
        ? projectFor(store, asText(args.project), viewer)
        : personalProject(store, viewer);
      const fields = checkRefs(
        store,
        project,
        args,
        viewer,
        args.id != null ? asText(args.id) : undefined,
      );
      if (args.id != null) {
        const id = asText(args.id);
        if (!CLIENT_ID.test(id)) fail('Invalid id');
        const existing = store.tasks.get(id);
        if (existing) {
          // A repeated create of one's own task is an upsert; anyone else's id is refused.
          if (
            existing.authorId !== viewer.id ||
            existing.projectId !== project.id ||
            existing.deletedAt
          )
            fail(ID_TAKEN);
          Object.assign(existing, fields, { updatedAt: now() });
          applyCompletion(store, existing);
          publishTask(ctx, existing);
          return existing;
        }
      }
      const task = addTask(store, {
        ...(args.id != null ? { id: asText(args.id) } : {}),
        ...fields,
        projectId: project.id,
        authorId: viewer.id,
        name: String(args.name),
        isTemplate: args.isTemplate === true,
        fileIds: idList(args.files),
        length: (args.length as Length | null) ?? { hours: 0, days: 0, weeks: 0 },
      });
      applyCompletion(store, task);
      publishTask(ctx, task);
      return task;
    },
    ediTask(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const task = taskFor(store, String(args.id), viewer);
      const from = store.projects.get(task.projectId)!;
      let target = from;
      if (args.newproject != null && args.newproject !== task.projectId) {
        target = projectFor(store, asText(args.newproject), viewer);
        if (target.teamId !== from.teamId) fail(WRONG_PROJECT);
      }
      const fields = checkRefs(store, target, args, viewer, task.id);
      if (target !== from) {
        // Columns, tags and assignees belong to a space; what the new space lacks is dropped.
        fields.stateId ??= statesOf(store, target.id)[0]?.id ?? null;
        fields.tagIds ??= [];
        fields.sprintId ??= null;
        fields.userIds = (fields.userIds ?? task.userIds).filter((id) =>
          target.userIds.includes(id),
        );
        fields.parentTaskId ??= null;
        fields.projectId = target.id;
      }
      Object.assign(task, fields, { updatedAt: now() });
      applyCompletion(store, task);
      publishTask(
        ctx,
        task,
        target === from ? [] : from.userIds.filter((id) => !target.userIds.includes(id)),
      );
      // A parent lies in its subtasks' space, so the subtasks left behind become top-level
      // tasks there; otherwise deleting the parent with its subtasks would reach into a space
      // its new members may not belong to.
      if (target !== from) {
        for (const sub of store.tasks.values()) {
          if (sub.parentTaskId !== task.id || sub.projectId === target.id) continue;
          sub.parentTaskId = null;
          sub.updatedAt = task.updatedAt;
          if (!sub.deletedAt) publishTask(ctx, sub);
        }
      }
      return task;
    },
    duplicateTask(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const source = taskFor(store, String(args.task), viewer);
      if (args.id != null && (store.tasks.has(asText(args.id)) || !CLIENT_ID.test(asText(args.id))))
        fail(ID_TAKEN);
      const { id: _drop, idCode: _code, ...rest } = source;
      const copy = addTask(store, {
        ...rest,
        ...(args.id != null ? { id: asText(args.id) } : {}),
        authorId: viewer.id,
        name: source.name,
        userIds: [...source.userIds],
        tagIds: [...source.tagIds],
        followerIds: [],
        createdAt: now(),
        updatedAt: now(),
        // Just after its source in every grouping.
        positionSection: justAfter(source.positionSection),
        positionDuedate: justAfter(source.positionDuedate),
        positionAsignee: justAfter(source.positionAsignee),
      });
      publishTask(ctx, copy);
      return copy;
    },
    delTask(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const task = taskFor(store, String(args.task), viewer);
      const at = now();
      task.deletedAt = at;
      task.updatedAt = at;
      publishTask(ctx, task);
      for (const sub of store.tasks.values()) {
        if (sub.parentTaskId !== task.id || sub.deletedAt) continue;
        if (args.delSubtasks) sub.deletedAt = at;
        else sub.parentTaskId = null;
        sub.updatedAt = at;
        publishTask(ctx, sub);
      }
      return task;
    },
    followTask(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const task = taskFor(ctx.services.store, String(args.task), viewer);
      if (!task.followerIds.includes(viewer.id)) task.followerIds.push(viewer.id);
      publishTask(ctx, task);
      return task;
    },
    unfollowTask(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const task = taskFor(ctx.services.store, String(args.task), viewer);
      task.followerIds = task.followerIds.filter((id) => id !== viewer.id);
      publishTask(ctx, task);
      return task;
    },
    updateSubtaskPosition(_p, args: Args, ctx) {
      const task = taskFor(ctx.services.store, String(args.task), requireViewer(ctx));
      // A literal such as 1e999 reaches the resolver as Infinity; no order could place it.
      const position = args.position;
      if (typeof position !== 'number' || !Number.isFinite(position)) fail(INVALID_POSITION);
      task.userPosition = position;
      task.updatedAt = now();
      publishTask(ctx, task);
      return true;
    },
  },
  Subscription: {
    subTask: {
      subscribe(_p, args: Args, ctx) {
        const viewer = requireViewer(ctx);
        const team = teamFor(ctx.services.store, String(args.team), viewer);
        const { store } = ctx.services;
        return ctx.services.events.subscribe({
          field: 'subTask',
          userId: viewer.id,
          sessionId: ctx.session!.id,
          accepts: (e) => store.projects.get((e.payload as Task).projectId)?.teamId === team.id,
        });
      },
    },
  },
  Task: {
    stateProject: (t: Task, _a, ctx) =>
      t.stateId ? (ctx.services.store.states.get(t.stateId) ?? null) : null,
    project: (t: Task, _a, ctx) => ctx.services.store.projects.get(t.projectId) ?? null,
    // A deleted list is hidden like a deleted tag; restoring it brings it back on its tasks.
    sprint: (t: Task, _a, ctx) => {
      const list = t.sprintId ? ctx.services.store.tags.get(t.sprintId) : undefined;
      return list && !list.deletedAt ? list : null;
    },
    tags: (t: Task, _a, ctx) =>
      t.tagIds.map((id) => ctx.services.store.tags.get(id)).filter((g) => g && !g.deletedAt),
    parentTask: (t: Task, _a, ctx) =>
      t.parentTaskId ? (ctx.services.store.tasks.get(t.parentTaskId) ?? null) : null,
    subtasks: (t: Task, _a, ctx) =>
      [...ctx.services.store.tasks.values()]
        .filter((s) => s.parentTaskId === t.id && !s.deletedAt)
        .sort(subtaskOrder),
    users: (t: Task, _a, ctx) =>
      t.userIds.map((id) => ctx.services.store.users.get(id)).filter(Boolean),
    followers: (t: Task, _a, ctx) =>
      t.followerIds.map((id) => ctx.services.store.users.get(id)).filter(Boolean),
    author: (t: Task, _a, ctx) => ctx.services.store.users.get(t.authorId) ?? null,
    files: (t: Task) => t.fileIds.map((id) => ({ id })),
    trackingTimes: (t: Task, _a, ctx) =>
      [...ctx.services.store.trackingTimes.values()].filter((e) => e.taskId === t.id),
    unread: (t: Task, _a, ctx) => unreadOf(ctx.services.store, t.id, ctx.viewer?.id),
    updated: (t: Task) => t.updatedAt,
  },
};
