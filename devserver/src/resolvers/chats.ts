import { asText } from '../args.js';
import {
  canSeeChat,
  canSeePrivat,
  CLIENT_ID,
  currentTeam,
  ID_TAKEN,
  isTeamMember,
  projectFor,
  taskFor,
} from '../access.js';
import { type Ctx, fail, requireViewer } from '../context.js';
import { NOT_AVAILABLE_TEXT } from '../texts.js';
import type { ChatRef, Message, MessageEntity, Notification, Privat, User } from '../model.js';
import { newId, now, type Store } from '../store.js';
import type { Resolvers } from './types.js';
import { publishPrivat } from '../publish.js';

type Args = Record<string, unknown>;

export const WRONG_PRIVAT = 'Wrong Privat';
export const WRONG_CHAT = 'Wrong Chat';
export const MESSAGE_PAGE_SIZE = 20;
const NOTIFICATION_PAGE_SIZE = 20;

// Every user who belongs to a chat, whether or not they are signed in.
function chatMembers(store: Store, chat: ChatRef): string[] {
  const candidates =
    chat.kind === 'privat'
      ? (store.privats.get(chat.id)?.userIds ?? [])
      : chat.kind === 'project'
        ? (store.projects.get(chat.id)?.userIds ?? [])
        : (store.projects.get(store.tasks.get(chat.id)?.projectId ?? '')?.userIds ?? []);
  return candidates.filter((id) => canSeeChat(store, chat, id));
}

export function unreadOf(store: Store, chatId: string, userId: string | undefined): number {
  return (userId && store.unread.get(chatId)?.get(userId)) || 0;
}

function setUnread(store: Store, chatId: string, userId: string, count: number): void {
  let perUser = store.unread.get(chatId);
  if (!perUser) store.unread.set(chatId, (perUser = new Map<string, number>()));
  perUser.set(userId, count);
}

// The one chat argument a message operation names; a meeting room is not modelled here.
export function chatFor(store: Store, args: Args, user: User): ChatRef {
  const given = (['project', 'task', 'privat', 'meetingroom'] as const).filter(
    (k) => args[k] != null,
  );
  if (given.length !== 1) fail(WRONG_CHAT);
  const kind = given[0]!;
  const id = String(args[kind]);
  if (kind === 'meetingroom') fail(NOT_AVAILABLE_TEXT);
  if (kind === 'project') projectFor(store, id, user);
  else if (kind === 'task') taskFor(store, id, user);
  else if (!canSeePrivat(store, store.privats.get(id), user.id)) fail(WRONG_PRIVAT);
  return { kind, id };
}

function entitiesOf(value: unknown): MessageEntity[] {
  if (!Array.isArray(value)) return [];
  return value
    .filter((e): e is Record<string, unknown> => !!e && typeof e === 'object')
    .map((e) => ({
      id: newId(),
      type: typeof e.type === 'string' ? e.type : null,
      idMention: typeof e.idMention === 'string' ? e.idMention : null,
      start: typeof e.start === 'number' ? e.start : null,
      end: typeof e.end === 'number' ? e.end : null,
      label: typeof e.label === 'string' ? e.label : null,
    }));
}

// Stores a message as sent by `author`, raises the unread count of every other member
// and announces it to every member of the chat (the sending session excepted).
export function sendMessage(ctx: Ctx, author: User, chat: ChatRef, args: Args): Message {
  const { store } = ctx.services;
  if (args.file != null) fail(NOT_AVAILABLE_TEXT);
  let id = newId();
  if (args.id != null) {
    id = asText(args.id);
    if (!CLIENT_ID.test(id)) fail('Invalid id');
    if (store.messages.has(id)) fail(ID_TAKEN);
  }
  let parentId: string | null = null;
  if (args.parentId != null) {
    const parent = store.messages.get(asText(args.parentId));
    if (!parent || parent.chat.kind !== chat.kind || parent.chat.id !== chat.id)
      fail('Wrong Message');
    parentId = parent.id;
  }
  const at = now();
  const message: Message = {
    id,
    chat,
    authorId: author.id,
    body: typeof args.body === 'string' ? args.body : '',
    type: typeof args.type === 'string' ? args.type : null,
    entities: entitiesOf(args.entities),
    parentId,
    createdAt: at,
  };
  store.messages.set(id, message);
  const target =
    chat.kind === 'project'
      ? store.projects.get(chat.id)
      : chat.kind === 'task'
        ? store.tasks.get(chat.id)
        : store.privats.get(chat.id);
  if (target) target.lastMessage = at;
  for (const member of chatMembers(store, chat)) {
    if (member !== author.id)
      setUnread(store, chat.id, member, unreadOf(store, chat.id, member) + 1);
  }
  ctx.services.events.publish({
    field: 'subMessage',
    payload: message,
    originSessionId: ctx.session?.id ?? null,
    canSee: (userId) => canSeeChat(store, chat, userId),
  });
  return message;
}

export function notify(
  ctx: Ctx,
  fields: Pick<Notification, 'recipientId' | 'authorId' | 'description'> & Partial<Notification>,
): Notification {
  const { store } = ctx.services;
  const notification: Notification = {
    id: newId(),
    type: 'mention',
    projectId: null,
    taskId: null,
    read: false,
    marked: false,
    createdAt: now(),
    ...fields,
  };
  store.notifications.set(notification.id, notification);
  ctx.services.events.publish({
    field: 'subNotification',
    payload: notification,
    originSessionId: ctx.session?.id ?? null,
    canSee: (userId) => userId === notification.recipientId,
  });
  return notification;
}

function ownNotification(store: Store, id: unknown, user: User): Notification {
  const n = store.notifications.get(String(id));
  if (!n || n.recipientId !== user.id) fail('Wrong Notification');
  return n;
}

export const chatResolvers: Resolvers = {
  Query: {
    getPrivats(_p, _a, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const team = currentTeam(store, viewer);
      return [...store.privats.values()].filter(
        (p) => p.teamId === team.id && canSeePrivat(store, p, viewer.id),
      );
    },
    // Meeting rooms are not modelled; the chat lists still need their (empty) list.
    getMeetingrooms(_p, _a, ctx) {
      requireViewer(ctx);
      return [];
    },
    getMessages(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const chat = chatFor(store, args, viewer);
      const skip = typeof args.first === 'number' && args.first > 0 ? args.first : 0;
      return [...store.messages.values()]
        .filter((m) => m.chat.kind === chat.kind && m.chat.id === chat.id)
        .sort((a, b) => b.createdAt.localeCompare(a.createdAt))
        .slice(skip, skip + MESSAGE_PAGE_SIZE);
    },
    getNotifications(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const first =
        typeof args.first === 'number' && args.first > 0
          ? Math.min(args.first, 200)
          : NOTIFICATION_PAGE_SIZE;
      const after = typeof args.after === 'number' && args.after > 0 ? args.after : 0;
      // Newest first; notifications of the same millisecond keep the order they were made
      // in, latest first, so that offsets name the same rows from one page to the next.
      return [...ctx.services.store.notifications.values()]
        .filter(
          (n) => n.recipientId === viewer.id && (!args.project || n.projectId === args.project),
        )
        .reverse()
        .sort((a, b) => b.createdAt.localeCompare(a.createdAt))
        .slice(after, after + first);
    },
  },
  Mutation: {
    setMessage(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      return sendMessage(ctx, viewer, chatFor(ctx.services.store, args, viewer), args);
    },
    lastViewed(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const chat = chatFor(store, args, viewer);
      setUnread(store, chat.id, viewer.id, 0);
      // The user's other sessions clear the chat's count too; nobody else's count changed.
      const field =
        chat.kind === 'project' ? 'subProject' : chat.kind === 'task' ? 'subTask' : 'subPrivat';
      const payload =
        chat.kind === 'project'
          ? store.projects.get(chat.id)
          : chat.kind === 'task'
            ? store.tasks.get(chat.id)
            : store.privats.get(chat.id);
      ctx.services.events.publish({
        field,
        payload,
        originSessionId: ctx.session?.id ?? null,
        canSee: (userId) => userId === viewer.id,
      });
      return true;
    },
    setPrivat(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const team = currentTeam(store, viewer);
      // Inviting an address by e-mail is not modelled.
      if (args.id == null) fail(NOT_AVAILABLE_TEXT);
      const other = asText(args.id);
      if (other === viewer.id || !isTeamMember(team, other)) fail('Wrong User');
      let privat = [...store.privats.values()].find(
        (p) =>
          p.teamId === team.id &&
          p.userIds.length === 2 &&
          p.userIds.includes(viewer.id) &&
          p.userIds.includes(other),
      );
      if (!privat) {
        privat = {
          id: newId(),
          teamId: team.id,
          name: null,
          logo: null,
          userIds: [viewer.id, other],
          lastMessage: null,
          updated: now(),
        };
        store.privats.set(privat.id, privat);
        publishPrivat(ctx, privat);
      }
      if (typeof args.text === 'string' && args.text)
        sendMessage(ctx, viewer, { kind: 'privat', id: privat.id }, { body: args.text });
      return privat;
    },
    readNotifications(_p, _a, ctx) {
      const viewer = requireViewer(ctx);
      for (const n of ctx.services.store.notifications.values())
        if (n.recipientId === viewer.id) n.read = true;
      return true;
    },
    markNotification(_p, args: Args, ctx) {
      const n = ownNotification(ctx.services.store, args.notification, requireViewer(ctx));
      n.marked = true;
      n.read = true;
      return n;
    },
  },
  Subscription: {
    subMessage: {
      subscribe(_p, _a, ctx) {
        const viewer = requireViewer(ctx);
        return ctx.services.events.subscribe({
          field: 'subMessage',
          userId: viewer.id,
          sessionId: ctx.session!.id,
        });
      },
    },
    subPrivat: {
      subscribe(_p, _a, ctx) {
        const viewer = requireViewer(ctx);
        return ctx.services.events.subscribe({
          field: 'subPrivat',
          userId: viewer.id,
          sessionId: ctx.session!.id,
        });
      },
    },
    subNotification: {
      subscribe(_p, _a, ctx) {
        const viewer = requireViewer(ctx);
        return ctx.services.events.subscribe({
          field: 'subNotification',
          userId: viewer.id,
          sessionId: ctx.session!.id,
        });
      },
    },
  },
  Privat: {
    users: (p: Privat, _a, ctx) =>
      p.userIds.map((id) => ctx.services.store.users.get(id)).filter(Boolean),
    unread: (p: Privat, _a, ctx) => unreadOf(ctx.services.store, p.id, ctx.viewer?.id),
    messages: () => [],
    files: () => [],
  },
  Message: {
    author: (m: Message, _a, ctx) => ctx.services.store.users.get(m.authorId) ?? null,
    project: (m: Message, _a, ctx) =>
      m.chat.kind === 'project' ? (ctx.services.store.projects.get(m.chat.id) ?? null) : null,
    task: (m: Message, _a, ctx) =>
      m.chat.kind === 'task' ? (ctx.services.store.tasks.get(m.chat.id) ?? null) : null,
    privat: (m: Message, _a, ctx) =>
      m.chat.kind === 'privat' ? (ctx.services.store.privats.get(m.chat.id) ?? null) : null,
    meetingroom: () => null,
    file: () => null,
    reactions: () => [],
    parent: (m: Message, _a, ctx) =>
      m.parentId ? (ctx.services.store.messages.get(m.parentId) ?? null) : null,
    replies: (m: Message, _a, ctx) =>
      [...ctx.services.store.messages.values()].filter((r) => r.parentId === m.id),
  },
  Notification: {
    author: (n: Notification, _a, ctx) => ctx.services.store.users.get(n.authorId) ?? null,
    project: (n: Notification, _a, ctx) =>
      n.projectId ? (ctx.services.store.projects.get(n.projectId) ?? null) : null,
    task: (n: Notification, _a, ctx) =>
      n.taskId ? (ctx.services.store.tasks.get(n.taskId) ?? null) : null,
    privat: () => null,
    meetingroom: () => null,
    file: () => null,
    doc: () => null,
    event: () => null,
  },
};
