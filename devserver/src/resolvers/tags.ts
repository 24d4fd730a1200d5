import { canSeeProject, projectFor, tagFor, WRONG_TASK } from '../access.js';
import { fail, requireViewer } from '../context.js';
import type { Project, Tag } from '../model.js';
import { newId, now, type Store } from '../store.js';
import type { Resolvers } from './types.js';
import { publishProject, publishTask } from '../publish.js';
import type { Ctx } from '../context.js';

type Args = Record<string, unknown>;

export const TAG_NAME_MISSING = 'Enter a name';

// The pickers refuse a blank name; a request that skips them gets the same answer.
function tagName(value: unknown): string {
  const name = typeof value === 'string' ? value.trim() : '';
  if (!name) fail(TAG_NAME_MISSING);
  return name;
}

// Tags have no event of their own: other members see a tag through the tasks that carry
// it, so a renamed, recoloured, deleted or restored tag is announced through those tasks.
function publishTasksOf(ctx: Ctx, tag: Tag): void {
  for (const t of ctx.services.store.tasks.values()) {
    if (t.deletedAt || t.projectId !== tag.projectId) continue;
    if (t.sprintId === tag.id || t.tagIds.includes(tag.id)) publishTask(ctx, t);
  }
}

const TRASH_DAYS = 30;

interface DeletedItem {
  id: string;
  type: string;
  name: string;
  deletedAt: string;
  expiresAt: string;
  project: Project | null;
}

function expiry(deletedAt: string): string {
  return new Date(new Date(deletedAt).getTime() + TRASH_DAYS * 24 * 3600 * 1000).toISOString();
}

export const tagResolvers: Resolvers = {
  Query: {
    getTags(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const project = projectFor(store, args.project as string | null, viewer);
      return [...store.tags.values()].filter((t) => t.projectId === project.id && !t.deletedAt);
    },
    getDeletedItems(_p, _a, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const inTeam = (p: Project | undefined) =>
        !!p && p.teamId === viewer.teamId && p.userIds.includes(viewer.id);
      const items: DeletedItem[] = [];
      for (const p of store.projects.values()) {
        if (p.deletedAt && inTeam(p))
          items.push({
            id: p.id,
            type: 'space',
            name: p.name,
            deletedAt: p.deletedAt,
            expiresAt: expiry(p.deletedAt),
            project: p,
          });
      }
      for (const t of store.tasks.values()) {
        const p = store.projects.get(t.projectId);
        if (t.deletedAt && canSeeProject(store, p, viewer.id))
          items.push({
            id: t.id,
            type: 'task',
            name: t.name,
            deletedAt: t.deletedAt,
            expiresAt: expiry(t.deletedAt),
            project: p,
          });
      }
      for (const g of store.tags.values()) {
        const p = store.projects.get(g.projectId);
        if (g.deletedAt && g.isSprint && canSeeProject(store, p, viewer.id))
          items.push({
            id: g.id,
            type: 'list',
            name: g.name,
            deletedAt: g.deletedAt,
            expiresAt: expiry(g.deletedAt),
            project: p,
          });
      }
      for (const t of store.templates.values()) {
        if (
          t.deletedAt &&
          t.teamId === viewer.teamId &&
          store.teams.get(t.teamId)?.userIds.includes(viewer.id)
        )
          items.push({
            id: t.id,
            type: 'template',
            name: t.name,
            deletedAt: t.deletedAt,
            expiresAt: expiry(t.deletedAt),
            project: null,
          });
      }
      return items.sort((a, b) => b.deletedAt.localeCompare(a.deletedAt));
    },
  },
  Mutation: {
    setTag(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const project = projectFor(ctx.services.store, String(args.project), viewer);
      const tag: Tag = {
        id: newId(),
        projectId: project.id,
        name: tagName(args.name),
        color: (args.color as string) ?? null,
        isSprint: args.isSprint === true,
        deletedAt: null,
      };
      ctx.services.store.tags.set(tag.id, tag);
      return tag;
    },
    ediTag(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const tag = tagFor(store, String(args.id), viewer);
      const name = typeof args.name === 'string' ? tagName(args.name) : tag.name;
      const color = args.color !== undefined ? ((args.color as string) ?? null) : tag.color;
      const isSprint = typeof args.isSprint === 'boolean' ? args.isSprint : tag.isSprint;
      const shown = name !== tag.name || color !== tag.color || isSprint !== tag.isSprint;
      Object.assign(tag, { name, color, isSprint });
      if (shown) publishTasksOf(ctx, tag);
      if (Array.isArray(args.tasks) && tag.isSprint) {
        const wanted = new Set(args.tasks.map(String));
        for (const id of wanted) {
          const t = store.tasks.get(id);
          if (!t || t.deletedAt || t.projectId !== tag.projectId) fail(WRONG_TASK);
        }
        for (const t of store.tasks.values()) {
          if (t.projectId !== tag.projectId || t.deletedAt) continue;
          const inList = wanted.has(t.id);
          if (inList === (t.sprintId === tag.id)) continue;
          t.sprintId = inList ? tag.id : null;
          t.updatedAt = now();
          publishTask(ctx, t);
        }
      }
      return tag;
    },
    delTag(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const tag = tagFor(ctx.services.store, String(args.id), viewer);
      tag.deletedAt = now();
      publishTasksOf(ctx, tag);
      return tag;
    },
    restoreDeletedItem(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const entry = findDeleted(ctx.services.store, String(args.id), String(args.type), viewer.id);
      const at = entry.deletedAt;
      entry.entity.deletedAt = null;
      if (entry.type === 'task') publishTask(ctx, store.tasks.get(entry.id)!);
      if (entry.type === 'space') publishProject(ctx, store.projects.get(entry.id)!);
      if (entry.type === 'list') publishTasksOf(ctx, store.tags.get(entry.id)!);
      return {
        id: entry.id,
        type: entry.type,
        name: entry.name,
        deletedAt: at,
        expiresAt: expiry(at),
        project: entry.project,
      };
    },
    purgeDeletedItem(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const entry = findDeleted(store, String(args.id), String(args.type), viewer.id);
      if (entry.type === 'task') store.tasks.delete(entry.id);
      if (entry.type === 'list') store.tags.delete(entry.id);
      if (entry.type === 'space') store.projects.delete(entry.id);
      if (entry.type === 'template') store.templates.delete(entry.id);
      return {
        id: entry.id,
        type: entry.type,
        name: entry.name,
        deletedAt: entry.deletedAt,
        expiresAt: expiry(entry.deletedAt),
        project: null,
      };
    },
  },
  Tag: {
    project: (t: Tag, _a, ctx) => ctx.services.store.projects.get(t.projectId) ?? null,
    tasks: (t: Tag, _a, ctx) =>
      [...ctx.services.store.tasks.values()].filter(
        (x) => !x.deletedAt && (x.sprintId === t.id || x.tagIds.includes(t.id)),
      ),
  },
};

function findDeleted(store: Store, id: string, type: string, userId: string) {
  const notFound = (): never => fail('Wrong Item');
  if (type === 'task') {
    const t = store.tasks.get(id);
    const p = t && store.projects.get(t.projectId);
    if (!t?.deletedAt || !canSeeProject(store, p, userId)) return notFound();
    return { id, type, name: t.name, deletedAt: t.deletedAt, entity: t, project: p };
  }
  if (type === 'list') {
    const g = store.tags.get(id);
    const p = g && store.projects.get(g.projectId);
    if (!g?.deletedAt || !canSeeProject(store, p, userId)) return notFound();
    return { id, type, name: g.name, deletedAt: g.deletedAt, entity: g, project: p };
  }
  if (type === 'space') {
    const p = store.projects.get(id);
    const team = p && store.teams.get(p.teamId);
    if (!p?.deletedAt || !p.userIds.includes(userId) || !team?.userIds.includes(userId))
      return notFound();
    return { id, type, name: p.name, deletedAt: p.deletedAt, entity: p, project: p };
  }
  if (type === 'template') {
    const t = store.templates.get(id);
    const team = t && store.teams.get(t.teamId);
    if (!t?.deletedAt || !team?.userIds.includes(userId)) return notFound();
    return { id, type, name: t.name, deletedAt: t.deletedAt, entity: t, project: null };
  }
  return notFound();
}
