import { asText } from '../args.js';
import {
  canSeeProject,
  canSeeTask,
  CLIENT_ID,
  currentTeam,
  ID_TAKEN,
  projectFor,
  tagFor,
  taskFor,
} from '../access.js';
import { fail, requireViewer } from '../context.js';
import type { Task, Template, TrackingTime, User } from '../model.js';
import { addTask, newId, now, type Store } from '../store.js';
import { NOT_AVAILABLE_TEXT } from '../texts.js';
import type { Resolvers } from './types.js';
import { publishTask } from '../publish.js';

type Args = Record<string, unknown>;

const KINDS = ['task', 'doc', 'list', 'space'];
const WRONG_TEMPLATE = 'Wrong Template';
const WRONG_START_TIME = 'Wrong start time';

// An ISO-8601 date and time with its offset ("2026-12-27T09:00:00.000Z"), normalised to UTC;
// null for anything else, a bare date or a local time without offset included.
const INSTANT = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(:\d{2}(\.\d{1,9})?)?(Z|[+-]\d{2}:\d{2})$/i;
function instant(value: unknown): string | null {
  if (typeof value !== 'string' || !INSTANT.test(value)) return null;
  const [year, month, day] = value.slice(0, 10).split('-').map(Number) as [number, number, number];
  // Dates parse leniently (the 30th of February becomes March): the day must exist.
  if (new Date(Date.UTC(year, month - 1, day)).getUTCDate() !== day) return null;
  const at = new Date(value);
  return Number.isNaN(at.getTime()) ? null : at.toISOString();
}

function ids(value: unknown): string[] {
  return Array.isArray(value) ? [...new Set(value.map(String))] : [];
}

// A template keeps a copy of each task, so later edits of the task leave it as saved.
function snapshot(store: Store, source: Task, user: User, parentTaskId: string | null): Task {
  const { id: _id, idCode: _code, ...rest } = source;
  const copy = addTask(store, {
    ...rest,
    authorId: user.id,
    name: source.name,
    isTemplate: true,
    parentTaskId,
    userIds: [...source.userIds],
    tagIds: [...source.tagIds],
    followerIds: [],
  });
  for (const sub of [...store.tasks.values()]) {
    if (sub.parentTaskId === source.id && !sub.deletedAt && !sub.isTemplate)
      snapshot(store, sub, user, copy.id);
  }
  return copy;
}

function fill(store: Store, template: Template, args: Args, user: User): void {
  if (ids(args.docs).length) fail(NOT_AVAILABLE_TEXT);
  if (args.tasks !== undefined)
    template.taskIds = ids(args.tasks).map(
      (id) => snapshot(store, taskFor(store, id, user), user, null).id,
    );
  if (args.lists !== undefined)
    template.listIds = ids(args.lists).map((id) => tagFor(store, id, user).id);
  if (args.spaces !== undefined)
    template.spaceIds = ids(args.spaces).map((id) => projectFor(store, id, user).id);
}

function templateFor(store: Store, id: string, user: User): Template {
  const template = store.templates.get(id);
  if (
    !template ||
    template.deletedAt ||
    template.teamId !== user.teamId ||
    !store.teams.get(template.teamId)?.userIds.includes(user.id)
  )
    fail(WRONG_TEMPLATE);
  return template;
}

export const templateResolvers: Resolvers = {
  Query: {
    getTemplates(_p, _a, ctx) {
      const viewer = requireViewer(ctx);
      const team = currentTeam(ctx.services.store, viewer);
      return [...ctx.services.store.templates.values()].filter(
        (t) => t.teamId === team.id && !t.deletedAt,
      );
    },
    getReport(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const wanted = ids(args.projects);
      const from =
        typeof args.startdate === 'string' && args.startdate
          ? new Date(args.startdate).getTime()
          : -Infinity;
      const to =
        typeof args.enddate === 'string' && args.enddate
          ? new Date(args.enddate).getTime()
          : Infinity;
      const teamTasks = [...store.tasks.values()].filter((t) => {
        const project = store.projects.get(t.projectId);
        if (!canSeeTask(store, t, viewer.id) || t.isTemplate || project?.teamId !== viewer.teamId)
          return false;
        if (wanted.length && !wanted.includes(t.projectId)) return false;
        const at = new Date(t.createdAt).getTime();
        return at >= from && at <= to;
      });
      return { teamTasks };
    },
  },
  Mutation: {
    setTemplate(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const team = currentTeam(store, viewer);
      const type = asText(args.type ?? 'task');
      if (!KINDS.includes(type)) fail('Wrong template type');
      const at = now();
      const template: Template = {
        id: newId(),
        teamId: team.id,
        authorId: viewer.id,
        name: asText(args.name ?? 'Template'),
        type,
        taskIds: [],
        listIds: [],
        spaceIds: [],
        createdAt: at,
        updatedAt: at,
        deletedAt: null,
      };
      fill(store, template, args, viewer);
      store.templates.set(template.id, template);
      return template;
    },
    ediTemplate(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const template = templateFor(store, String(args.id), viewer);
      if (typeof args.name === 'string') template.name = args.name;
      fill(store, template, args, viewer);
      template.updatedAt = now();
      return template;
    },
    delTemplate(_p, args: Args, ctx) {
      const template = templateFor(ctx.services.store, String(args.id), requireViewer(ctx));
      template.deletedAt = now();
      return template;
    },
    addTimeEntry(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const task = taskFor(store, String(args.task), viewer);
      const id = String(args.id);
      const held = store.trackingTimes.get(id);
      // The same entry sent again (an answer lost on the way, a second tab stopping the same
      // stopwatch) answers the stored one: an entry is kept once.
      if (held && held.userId === viewer.id && held.taskId === task.id) return held;
      if (!CLIENT_ID.test(id) || held) fail(ID_TAKEN);
      if (!Number.isInteger(args.duration) || (args.duration as number) < 0) fail('Wrong duration');
      const startTime = instant(args.startTime);
      if (!startTime) fail(WRONG_START_TIME);
      const entry: TrackingTime = {
        id,
        taskId: task.id,
        userId: viewer.id,
        duration: args.duration as number,
        startTime,
        description: (args.description as string) ?? null,
        createdAt: now(),
      };
      store.trackingTimes.set(id, entry);
      publishTask(ctx, task);
      return entry;
    },
    removeTimeEntry(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const entry = store.trackingTimes.get(String(args.id));
      // Only one's own entries, on a task one can still see.
      if (
        !entry ||
        entry.userId !== viewer.id ||
        !canSeeTask(store, store.tasks.get(entry.taskId), viewer.id)
      )
        fail('Wrong Time Entry');
      store.trackingTimes.delete(entry.id);
      publishTask(ctx, store.tasks.get(entry.taskId)!);
      return entry;
    },
  },
  Template: {
    tasks: (t: Template, _a, ctx) =>
      t.taskIds.map((id) => ctx.services.store.tasks.get(id)).filter(Boolean),
    lists: (t: Template, _a, ctx) =>
      t.listIds.map((id) => ctx.services.store.tags.get(id)).filter((g) => g && !g.deletedAt),
    spaces: (t: Template, _a, ctx) =>
      t.spaceIds
        .map((id) => ctx.services.store.projects.get(id))
        .filter((p) => canSeeProject(ctx.services.store, p, ctx.viewer?.id ?? '')),
    docs: () => [],
  },
  TrackingTime: {
    user: (e: TrackingTime, _a, ctx) => ctx.services.store.users.get(e.userId) ?? null,
  },
};
