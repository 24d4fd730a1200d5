import { useQuery } from '@apollo/client';
import { useMemo } from 'react';
import { useTranslation } from 'react-i18next';
import { GET_AI_CONVERSATIONS } from '../../js/queries/ai';
import { GET_MEETINGROOMS } from '../../js/queries/meetingrooms';
import { GET_PRIVATS } from '../../js/queries/privats';
import { GET_TASKS_CHAT } from '../../js/queries/tasks';
import type { ChatItemType, ID, Meetingroom, Privat, Project, Task } from '../../js/types';
import type { ConversationAi } from '../../js/types/ai';
import { colorsIcon } from '../../utils/constants/colors';
import { sortByLastMessage } from '../../utils/helpers/comparators';
import { isEmptyConversation } from '../ai/use-open-ask-ai';
import { useSpaceData } from '../spaces/use-space-data';

export const AI_CHAT_LOGO = '/images/logos/Hver.svg';

type TaskChat = Pick<
  Task,
  'id' | 'name' | 'cover' | 'unread' | 'updated' | 'lastMessage' | 'createdAt' | 'project'
> & { stateProject?: { icon?: number | null } | null };

/** The five cached lists the chat rows are made of, in the order they are merged. */
export interface ChatSources {
  privats?: readonly Privat[] | null;
  spaces?: readonly Project[] | null;
  tasks?: readonly TaskChat[] | null;
  ai?: readonly ConversationAi[] | null;
  meetingrooms?: readonly Meetingroom[] | null;
}

type RawChat = Privat | Project | TaskChat | ConversationAi | Meetingroom;

/** The name of an AI conversation that has none yet. */
export type AiChatName = (createdAt: ChatItemType['created']) => string;

function formatDay(value: ChatItemType['created']): string {
  if (value == null || value === '') return '';
  const date = value instanceof Date ? value : new Date(value);
  if (Number.isNaN(date.getTime())) return '';
  return date.toLocaleDateString(undefined, { year: 'numeric', month: 'short', day: 'numeric' });
}

/**
 * The chat rows of the five lists, newest message first (a missing time counts as the
 * oldest). A task counts as a chat only once someone wrote in it; personal spaces have none.
 */
export function mergeChatRows(sources: ChatSources, aiName: AiChatName): ChatItemType[] {
  const rows: ChatItemType[] = [];
  for (const privat of sources.privats ?? []) {
    rows.push({
      id: privat.id,
      name: privat.name,
      logo: privat.logo,
      type: 'private',
      update: privat.updated,
      unread: privat.unread,
      lastMessage: privat.lastMessage,
    });
  }
  for (const space of sources.spaces ?? []) {
    if (space.isPersonal) continue;
    rows.push({
      id: space.id,
      name: space.name,
      logo: space.logo,
      color: space.color,
      type: 'space',
      unread: space.unread,
      update: space.updated,
      lastMessage: space.lastMessage,
    });
  }
  const spaceById = new Map((sources.spaces ?? []).map((space) => [space.id, space]));
  for (const task of sources.tasks ?? []) {
    if (!task.lastMessage || task.lastMessage === String(task.createdAt)) continue;
    const ref = task.project;
    rows.push({
      id: task.id,
      name: task.name,
      logo: task.cover,
      color: colorsIcon(task.stateProject?.icon ?? undefined),
      type: 'task',
      unread: task.unread,
      project: ref?.id ? (spaceById.get(ref.id) ?? (ref as ChatItemType['project'])) : null,
      update: task.updated,
      lastMessage: task.lastMessage,
    });
  }
  for (const conversation of sources.ai ?? []) {
    const updatedAt = (conversation as { updatedAt?: ChatItemType['update'] }).updatedAt;
    rows.push({
      id: conversation.id,
      name: conversation.name || aiName(conversation.createdAt),
      logo: AI_CHAT_LOGO,
      type: 'ai',
      update: updatedAt ?? conversation.lastMessage ?? conversation.createdAt,
      unread: 0,
      lastMessage: conversation.lastMessage ?? conversation.createdAt,
      created: conversation.createdAt,
      isEmpty: isEmptyConversation(conversation),
    });
  }
  for (const room of sources.meetingrooms ?? []) {
    rows.push({
      id: room.id,
      name: room.name || `Meeting with ${room.author?.firstname ?? ''}`.trim(),
      logo: room.project?.logo,
      color: room.project?.color,
      nameProject: room.project?.name,
      isPersonal: room.project?.isPersonal,
      type: 'meetingroom',
      created: room.createdAt,
      project: (room.project as ChatItemType['project']) ?? null,
      update: room.updated,
      unread: room.unread,
      lastMessage: room.lastMessage,
    });
  }
  return rows.sort(sortByLastMessage);
}

const CHAT_KIND: Record<string, ChatItemType['type']> = {
  Privat: 'private',
  Project: 'space',
  Task: 'task',
  Meetingroom: 'meetingroom',
};

/** One cached entity as a chat row; null for a missing one. */
export function convertToChatItem(
  entity:
    | (Partial<RawChat> & {
        __typename?: string;
        id: ID;
        createdAt?: ChatItemType['created'];
        updatedAt?: ChatItemType['update'];
        isOptimistic?: boolean;
      })
    | null
    | undefined,
): ChatItemType | null {
  if (!entity) return null;
  const type = CHAT_KIND[entity.__typename ?? ''] ?? 'ai';
  const record = entity as Record<string, unknown>;
  const author = record.author as { firstname?: string } | undefined;
  const name =
    (record.name as string | undefined) ||
    (type === 'meetingroom' ? `Meeting with ${author?.firstname ?? ''}`.trim() : undefined);
  const state = record.stateProject as { icon?: number } | undefined;
  return {
    id: entity.id,
    name,
    type,
    color: type === 'task' ? colorsIcon(state?.icon) : (record.color as string | undefined),
    logo: record.logo as string | undefined,
    created: entity.createdAt,
    update: entity.updatedAt,
    unread: record.unread as number | undefined,
    project: record.project as ChatItemType['project'],
    lastMessage: record.lastMessage as ChatItemType['lastMessage'],
    isOptimistic: entity.isOptimistic,
  };
}

export interface ChatData {
  /** The row whose id is the one asked for. */
  chat?: ChatItemType;
  /** Every chat row, newest message first. */
  allChats: ChatItemType[];
  /** The five lists as cached, one after the other. */
  allRawChats: RawChat[];
  loading: boolean;
}

/** The one merged list of chats every chat surface reads. */
export function useChatData(id?: ID): ChatData {
  const { t } = useTranslation();
  const privats = useQuery<{ getPrivats: Privat[] | null }>(GET_PRIVATS, {
    fetchPolicy: 'cache-first',
  });
  const tasks = useQuery<{ getTasksNew: TaskChat[] | null }>(GET_TASKS_CHAT, {
    fetchPolicy: 'cache-first',
  });
  const ai = useQuery<{ getAiConversations: ConversationAi[] | null }>(GET_AI_CONVERSATIONS, {
    fetchPolicy: 'cache-first',
  });
  const rooms = useQuery<{ getMeetingrooms: Meetingroom[] | null }>(GET_MEETINGROOMS, {
    fetchPolicy: 'cache-first',
  });
  const { spaces, loading: loadingSpaces } = useSpaceData();
  const privatList = privats.data?.getPrivats;
  const taskList = tasks.data?.getTasksNew;
  const aiList = ai.data?.getAiConversations;
  const roomList = rooms.data?.getMeetingrooms;
  // Recomputed only when one of the five lists changes identity (or the language), so that
  // consumers memoising on the rows do not re-render.
  const { allChats, allRawChats } = useMemo(() => {
    const aiName: AiChatName = (created) =>
      t('ai_chat.ai_chat_date', { defaultValue: 'AI Chat {{date}}', date: formatDay(created) });
    const sources = {
      privats: privatList,
      spaces,
      tasks: taskList,
      ai: aiList,
      meetingrooms: roomList,
    };
    return {
      allChats: mergeChatRows(sources, aiName),
      allRawChats: [
        ...(privatList ?? []),
        ...(spaces ?? []),
        ...(taskList ?? []),
        ...(aiList ?? []),
        ...(roomList ?? []),
      ] as RawChat[],
    };
  }, [privatList, spaces, taskList, aiList, roomList, t]);
  const chat = id ? allChats.find((row) => row.id === id) : undefined;
  const loading =
    privats.loading || tasks.loading || ai.loading || rooms.loading || Boolean(loadingSpaces);
  return { chat, allChats, allRawChats, loading };
}

/** The chat the Chats icon opens: the newest row that is not an empty conversation. */
export function mostRecentChat(rows: readonly ChatItemType[]): ChatItemType | undefined {
  return rows.find((row) => !row.isEmpty);
}
