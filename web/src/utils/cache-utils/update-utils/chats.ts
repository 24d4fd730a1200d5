import { parse } from 'graphql';
import type { ApolloCache, DocumentNode, Reference } from '@apollo/client';
import type { Message, MessageAi, Privat, Reaction } from '../../../js/types';
import { entityExists, idOf, inBatch, nowIso, resolveCache, writeEntity } from '../entity';
import type { CacheOrClient, Payload, RefTypes } from '../entity';
import { forEachVariant, idOfStored, indexOfEntity, reconcileList } from '../variants';

export function updatePrivatCache(c: CacheOrClient, privat: Payload<Privat>): void {
  const id = idOf(privat?.id);
  if (!id) return;
  const cache = resolveCache(c);
  inBatch(cache, 'privat', () => {
    const ref = writeEntity(cache, 'Privat', privat, { users: 'User' });
    if (!ref) return;
    forEachVariant(cache, 'getPrivats', ({ value }) =>
      reconcileList(value, ref, id, true, 'front'),
    );
  });
}

/** The chat kinds a message can belong to, each with its list argument and entry type. */
const CHAT_KINDS = [
  { arg: 'privat', typename: 'Privat' },
  { arg: 'task', typename: 'Task' },
  // Before `project`: a meeting room's message may also name the room's space, and belongs
  // in the room's chat, not the space's.
  { arg: 'meetingroom', typename: 'Meetingroom' },
  { arg: 'project', typename: 'Project' },
] as const;

type ChatArg = (typeof CHAT_KINDS)[number]['arg'];

/** Which chat a message is written to: each field a bare id or an object with `id`. */
export type ChatScope = Partial<Record<ChatArg, unknown>>;

interface Chat {
  arg: ChatArg;
  typename: string;
  id: string;
}

function chatOf(source: ChatScope | undefined): Chat | undefined {
  if (!source) return undefined;
  for (const kind of CHAT_KINDS) {
    const id = idOf(source[kind.arg]);
    if (id) return { arg: kind.arg, typename: kind.typename, id };
  }
  return undefined;
}

const MESSAGE_REF_TYPES: RefTypes = {
  author: 'User',
  privat: 'Privat',
  project: 'Project',
  task: 'Task',
  meetingroom: 'Meetingroom',
  file: 'File',
  parent: 'Message',
  replies: 'Message',
  reactions: 'Reaction',
  entities: 'Entity',
};

/** Generated activity lines move neither the chat's last-message time nor its unread count. */
const SILENT_TYPES = new Set(['Activity', 'videoactivity']);

const chatStateFragments = new Map<string, DocumentNode>();

function chatState(
  cache: ApolloCache<unknown>,
  chat: Chat,
): { lastMessage?: string | null; unread?: number | null } | null {
  let fragment = chatStateFragments.get(chat.typename);
  if (!fragment) {
    fragment = parse(`fragment ChatState on ${chat.typename} { id lastMessage unread }`);
    chatStateFragments.set(chat.typename, fragment);
  }
  return cache.readFragment({
    id: `${chat.typename}:${chat.id}`,
    fragment,
    returnPartialData: true,
  });
}

function timeOf(value: unknown): number {
  if (typeof value !== 'string' && !(value instanceof Date)) return Number.NaN;
  return new Date(value).getTime();
}

function appendToEntityList(
  cache: ApolloCache<unknown>,
  typename: string,
  ownerId: string,
  fieldName: string,
  ref: Reference,
  id: string,
  itemTypename: string,
): void {
  let seen = false;
  cache.modify({
    id: `${typename}:${ownerId}`,
    fields: {
      [fieldName](value: unknown) {
        seen = true;
        if (!Array.isArray(value)) return value;
        const list = value as unknown[];
        return indexOfEntity(list, ref, id) >= 0 ? list : [...list, ref];
      },
    },
  });
  // An owner stored without that list gets one holding the new item.
  if (!seen && entityExists(cache, typename, ownerId)) {
    writeEntity(cache, typename, { id: ownerId, [fieldName]: [{ __typename: itemTypename, id }] });
  }
}

/**
 * The message writer. The chat's last-message time and unread count move only for a message
 * that is new: one inserted into a stored list of its chat now, or, when none of its chat's
 * lists is stored, one later than the chat's last message. Edits and repeated deliveries of a
 * message therefore never count twice.
 */
export function updateMessageCache(
  c: CacheOrClient,
  message: Payload<Message>,
  scope?: ChatScope,
  currentUserId?: string,
): void {
  const id = idOf(message?.id);
  if (!id) return;
  const cache = resolveCache(c);
  inBatch(cache, 'message', () => {
    const chat = chatOf(scope) ?? chatOf(message);
    const ref = writeEntity(cache, 'Message', message, MESSAGE_REF_TYPES);
    if (!ref) return;

    let listsOfChat = 0;
    let inserted = false;
    if (chat) {
      forEachVariant(cache, 'getMessages', ({ args, value }) => {
        if (args[chat.arg] !== chat.id || !Array.isArray(value)) return undefined;
        listsOfChat += 1;
        const list = value as unknown[];
        if (indexOfEntity(list, ref, id) >= 0) return undefined;
        inserted = true;
        return [ref, ...list];
      });
    }

    const parentId = idOf(message.parent) ?? idOf(message.parentId);
    if (parentId && parentId !== id) {
      appendToEntityList(cache, 'Message', parentId, 'replies', ref, id, 'Message');
    }

    const createdAt = message.createdAt;
    if (!chat || createdAt === undefined || createdAt === null) return;
    if (SILENT_TYPES.has(message.type ?? '')) return;
    const state = chatState(cache, chat);
    if (!state) return;
    const isNew = listsOfChat > 0 ? inserted : !(timeOf(state.lastMessage) >= timeOf(createdAt));
    if (!isNew) return;
    const createdText = createdAt instanceof Date ? createdAt.toISOString() : createdAt;
    const authorId = idOf(message.author);
    const raise = currentUserId !== undefined && authorId !== currentUserId;
    writeEntity(cache, chat.typename, {
      id: chat.id,
      lastMessage: createdText,
      ...(raise ? { unread: (state.unread ?? 0) + 1 } : {}),
    });
  });
}

/** Read state: the first chat given (direct thread, task, space, meeting room) is seen now. */
export function updateLastViewedCache(c: CacheOrClient, chat: ChatScope): void {
  const cache = resolveCache(c);
  const order = ['privat', 'task', 'project', 'meetingroom'] as const;
  const arg = order.find((name) => idOf(chat?.[name]));
  const kind = CHAT_KINDS.find((k) => k.arg === arg);
  const id = arg ? idOf(chat[arg]) : undefined;
  if (!kind || !id) return;
  inBatch(cache, 'last viewed', () => {
    if (!entityExists(cache, kind.typename, id)) return;
    writeEntity(cache, kind.typename, { id, updated: nowIso(), unread: 0 });
  });
}

/** The message a reaction belongs to: `message.id`, a bare `message`, else `messageId`. */
function reactionMessageId(reaction: Payload<Reaction>): string | undefined {
  return idOf(reaction.message) ?? idOf(reaction.messageId);
}

export function updateReactionCache(c: CacheOrClient, reaction: Payload<Reaction>): void {
  const id = idOf(reaction?.id);
  const messageId = reaction ? reactionMessageId(reaction) : undefined;
  if (!id || !messageId) return;
  const cache = resolveCache(c);
  inBatch(cache, 'reaction', () => {
    const ref = writeEntity(cache, 'Reaction', reaction, { user: 'User', message: 'Message' });
    if (!ref) return;
    appendToEntityList(cache, 'Message', messageId, 'reactions', ref, id, 'Reaction');
  });
}

export function updateMessageAICache(
  c: CacheOrClient,
  message: Payload<MessageAi>,
  conversationId: string,
): void {
  const id = idOf(message?.id);
  if (!id || !conversationId) return;
  const cache = resolveCache(c);
  inBatch(cache, 'AI message', () => {
    const ref = writeEntity(cache, message.__typename ?? 'AiMessage', message);
    if (!ref) return;
    forEachVariant(cache, 'getAiMessages', ({ args, value }) => {
      if (args.aiconversation !== conversationId || !Array.isArray(value)) return undefined;
      const list = value as unknown[];
      return indexOfEntity(list, ref, id) >= 0 ? undefined : [ref, ...list];
    });
    const createdAt = message.createdAt;
    if (createdAt === undefined || createdAt === null) return;
    // The conversation's entry is found through the stored lists, whatever its type name.
    let conversation: Reference | undefined;
    forEachVariant(cache, 'getAiConversations', ({ value }) => {
      if (!Array.isArray(value) || conversation) return undefined;
      const found = (value as unknown[]).find((item) => idOfStored(item) === conversationId);
      if (found && typeof found === 'object' && '__ref' in found) conversation = found as Reference;
      return undefined;
    });
    if (!conversation) return;
    const typename = conversation.__ref.slice(0, conversation.__ref.indexOf(':'));
    writeEntity(cache, typename, {
      id: conversationId,
      lastMessage: createdAt instanceof Date ? createdAt.toISOString() : createdAt,
    });
  });
}
