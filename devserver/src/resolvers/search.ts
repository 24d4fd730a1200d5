import { asText } from '../args.js';
import { canSeeChat, canSeeTask, isTeamMember, projectFor } from '../access.js';
import { fail, requireViewer } from '../context.js';
import type { Message, Project, Task, User } from '../model.js';
import type { Store } from '../store.js';
import type { Resolvers } from './types.js';

type Args = Record<string, unknown>;

export const WRONG_FILTER = 'Wrong Filter';
export const WRONG_DATE = 'Wrong Date';
export const SEARCH_LIMIT = 50;

// Documents and files are not modelled yet: their filters are valid and find nothing.
const KINDS: Record<string, { tasks: boolean; messages: boolean }> = {
  All: { tasks: true, messages: true },
  Task: { tasks: true, messages: false },
  Messages: { tasks: false, messages: true },
  Docs: { tasks: false, messages: false },
  File: { tasks: false, messages: false },
};

// Where a message was written, in the words the client shows as its source.
const MESSAGE_TYPES = { project: 'space', task: 'task_comment', privat: 'chat' } as const;

export interface SearchHit {
  id: string;
  type: 'Task' | 'Message';
  logo: string | null;
  color: string | null;
  title: string;
  emoji: null;
  createdAt: string;
  description: string | null;
  project: string | null;
  projectTitle: string | null;
  projectLogo: string | null;
  projectColor: string | null;
  messageId: string | null;
  messageType: string | null;
  link: null;
}

function words(text: string): string[] {
  return text
    .toLowerCase()
    .split(/\s+/)
    .filter((w) => w !== '');
}

// Every typed word must appear somewhere in the hit, in any case.
function matchesAll(wanted: string[], ...fields: Array<string | null>): boolean {
  const haystack = fields
    .filter((f): f is string => !!f)
    .join('\n')
    .toLowerCase();
  return wanted.every((w) => haystack.includes(w));
}

function dateArg(value: unknown): number | undefined {
  if (value === undefined || value === null || value === '') return undefined;
  const at = typeof value === 'number' ? value : Date.parse(asText(value));
  if (!Number.isFinite(at)) fail(WRONG_DATE);
  return at;
}

// The readable text of a message body: block-editor JSON, or plain text in older messages.
export function messageText(body: string): string {
  const trimmed = body.trim();
  if (!trimmed.startsWith('[') && !trimmed.startsWith('{')) return body;
  let parsed: unknown;
  try {
    parsed = JSON.parse(trimmed);
  } catch {
    return body;
  }
  return blockText(parsed).replace(/\s+/g, ' ').trim();
}

function inlineText(node: unknown): string {
  if (typeof node === 'string') return node;
  if (Array.isArray(node)) return node.map(inlineText).join('');
  if (!node || typeof node !== 'object') return '';
  const n = node as Record<string, unknown>;
  if (typeof n.text === 'string') return n.text;
  return inlineText(n.content);
}

function blockText(node: unknown): string {
  if (Array.isArray(node)) return node.map(blockText).join(' ');
  if (!node || typeof node !== 'object') return typeof node === 'string' ? node : '';
  const n = node as Record<string, unknown>;
  return [typeof n.text === 'string' ? n.text : '', inlineText(n.content), blockText(n.children)]
    .filter((part) => part !== '')
    .join(' ');
}

function spaceFields(project: Project | undefined) {
  return {
    project: project?.id ?? null,
    projectTitle: project?.name ?? null,
    projectLogo: project?.logo ?? null,
    projectColor: project?.color ?? null,
  };
}

function taskHit(store: Store, task: Task): SearchHit {
  return {
    id: task.id,
    type: 'Task',
    logo: task.logo,
    color: task.color,
    title: task.name,
    emoji: null,
    createdAt: task.createdAt,
    description: task.preview,
    ...spaceFields(store.projects.get(task.projectId)),
    messageId: null,
    messageType: null,
    link: null,
  };
}

function messageSpace(store: Store, message: Message): Project | undefined {
  if (message.chat.kind === 'project') return store.projects.get(message.chat.id);
  if (message.chat.kind === 'task')
    return store.projects.get(store.tasks.get(message.chat.id)?.projectId ?? '');
  return undefined;
}

// `messageId` is the chat the message belongs to: the chats route opens it by that id.
function messageHit(store: Store, message: Message, text: string): SearchHit {
  return {
    id: message.id,
    type: 'Message',
    logo: store.users.get(message.authorId)?.profileImg ?? null,
    color: null,
    title: text,
    emoji: null,
    createdAt: message.createdAt,
    description: null,
    ...spaceFields(messageSpace(store, message)),
    messageId: message.chat.id,
    messageType: MESSAGE_TYPES[message.chat.kind],
    link: null,
  };
}

// A message is found only where its reader could open it: a chat of the current team that
// they belong to, and never the chat of a template task.
function messageVisible(store: Store, message: Message, viewer: User): boolean {
  const { chat } = message;
  if (!canSeeChat(store, chat, viewer.id)) return false;
  if (chat.kind === 'privat') return store.privats.get(chat.id)?.teamId === viewer.teamId;
  if (chat.kind === 'task') {
    const task = store.tasks.get(chat.id);
    return (
      !!task && !task.isTemplate && store.projects.get(task.projectId)?.teamId === viewer.teamId
    );
  }
  return store.projects.get(chat.id)?.teamId === viewer.teamId;
}

function inSpace(store: Store, message: Message, spaceId: string): boolean {
  return messageSpace(store, message)?.id === spaceId;
}

export const searchResolvers: Resolvers = {
  Query: {
    getSearch(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const filter = args.filter == null || args.filter === '' ? 'All' : asText(args.filter);
      const kind = KINDS[filter];
      if (!kind) fail(WRONG_FILTER);
      const from = dateArg(args.startdate);
      const to = dateArg(args.enddate);
      const space = args.space ? projectFor(store, asText(args.space), viewer) : undefined;
      if (!isTeamMember(store.teams.get(viewer.teamId ?? ''), viewer.id)) return [];
      const wanted = words(typeof args.text === 'string' ? args.text : '');
      if (wanted.length === 0) return [];
      const inWindow = (createdAt: string) => {
        const at = Date.parse(createdAt);
        return (from === undefined || at >= from) && (to === undefined || at <= to);
      };

      const hits: SearchHit[] = [];
      if (kind.tasks) {
        for (const task of store.tasks.values()) {
          if (task.isTemplate || !canSeeTask(store, task, viewer.id)) continue;
          if (store.projects.get(task.projectId)?.teamId !== viewer.teamId) continue;
          if (space && task.projectId !== space.id) continue;
          if (!inWindow(task.createdAt) || !matchesAll(wanted, task.name, task.preview)) continue;
          hits.push(taskHit(store, task));
        }
      }
      if (kind.messages) {
        for (const message of store.messages.values()) {
          if (!messageVisible(store, message, viewer)) continue;
          if (space && !inSpace(store, message, space.id)) continue;
          if (!inWindow(message.createdAt)) continue;
          const text = messageText(message.body);
          if (!matchesAll(wanted, text)) continue;
          hits.push(messageHit(store, message, text));
        }
      }
      return hits
        .sort(
          (a, b) =>
            b.createdAt.localeCompare(a.createdAt) || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0),
        )
        .slice(0, SEARCH_LIMIT);
    },
  },
};
