import { type ApolloClient, useApolloClient, useSubscription } from '@apollo/client';
import { useEffect, useRef } from 'react';
import { useDashboardStore } from '../../components/stores/use-dashboard-store';
import { SUB_MESSAGE } from '../../js/queries';
import type { Message, Project, Task, User } from '../../js/types';
import { Avatar } from '../../prismel/components/Avatar';
import { dispatchToast } from '../../prismel/utils/toast';
import { findTaskInCache, updateMessageCache } from '../../utils/cache-utils';
import { blockBodyToPlainText } from '../../utils/helpers/block-body-to-plain-text';
import { cookieUserId } from '../../utils/helpers/cookie-user-id';
import { getCookie } from '../../utils/helpers/get-cookie';
import { sound } from '../../utils/helpers/sounds';
import { useParams } from '../use-params';
import { useSpaceData } from '../spaces/use-space-data';
import { useUsers } from '../users/use-users';
import { useCurrentUser } from '../users/use-current-user';
import { useUnreadRecount } from '../use-unread-recount';

export const ASSISTANT_NAME = 'Halvenrod Brain';
export const ASSISTANT_IMAGE = '/images/logos/Hver.svg';
export const MESSAGE_TOAST_MS = 50_000;

type Author = Partial<User> | null | undefined;
type Resolver = <T extends { id?: string | null } | null | undefined>(ref: T) => unknown;

function isAssistant(message: Message): boolean {
  const author = message.author as Author;
  return message.type === 'ai' || (!author?.firstname && !author?.lastname);
}

export function senderName(message: Message): string {
  if (isAssistant(message)) return ASSISTANT_NAME;
  const author = message.author as Author;
  return [author?.firstname, author?.lastname].filter(Boolean).join(' ');
}

/** The chat a message belongs to, in the order the right panel opens it. */
export function messageChatId(message: Message): string | undefined {
  return (
    message.privat?.id ??
    message.task?.id ??
    message.project?.id ??
    message.meetingroom?.id ??
    undefined
  );
}

function PlaceAvatar({ place }: { place: Partial<Task> | Partial<Project> }) {
  const initial = (place.name ?? '').trim().charAt(0).toUpperCase();
  return (
    <Avatar variant="primary" className="size-9">
      {place.logo ? <Avatar.Image src={place.logo} alt={place.name ?? ''} /> : null}
      <Avatar.Fallback
        className="flex size-full items-center justify-center font-semibold text-white"
        style={{ backgroundColor: place.color ?? undefined }}
      >
        {initial}
      </Avatar.Fallback>
    </Avatar>
  );
}

function messageIcon(client: ApolloClient<unknown>, message: Message) {
  if (!message.privat?.id) {
    const taskId = message.task?.id;
    const task = taskId ? (findTaskInCache(client, taskId) ?? message.task) : undefined;
    if (task) return <PlaceAvatar place={task} />;
    if (message.project?.id) return <PlaceAvatar place={message.project} />;
  }
  const src = isAssistant(message) ? ASSISTANT_IMAGE : (message.author as Author)?.profileImg;
  return src ? (
    <img src={src} alt="" width={36} height={36} className="rounded-[5px]" />
  ) : undefined;
}

/** Writes a message event and, for another member's message, sounds and toasts it. */
export function handleMessageEvent(input: {
  client: ApolloClient<unknown>;
  message: Message | null | undefined;
  currentUserId: string | undefined;
  resolveUser: Resolver;
  resolveProject: Resolver;
  openChat: (chatId: string) => void;
  scheduleRecount: () => void;
}): void {
  const { client, currentUserId } = input;
  const raw = input.message;
  if (!raw || !raw.author) return;
  const message: Message = {
    ...raw,
    author: (input.resolveUser(raw.author) ?? raw.author) as Message['author'],
    project: raw.project ? (input.resolveProject(raw.project) ?? raw.project) : raw.project,
  };
  // The writer gets the event as received: directory fields are for showing, not storing.
  updateMessageCache(client, raw, undefined, currentUserId);
  if (message.type === 'Activity') return;
  if (currentUserId !== undefined && message.author?.id === currentUserId) return;
  sound('message');
  const chatId = messageChatId(message);
  dispatchToast({
    variant: 'info',
    icon: messageIcon(client, message),
    title: `${senderName(message)}: `,
    description: blockBodyToPlainText(message.body),
    action: chatId ? { text: 'Open', onClick: () => input.openChat(chatId) } : undefined,
    duration: MESSAGE_TOAST_MS,
  });
  input.scheduleRecount();
}

/** Other members' messages, from every chat of the user; also mounted by the live meeting view. */
export function useMessageSubscription(): void {
  const client = useApolloClient() as ApolloClient<unknown>;
  const { chatid } = useParams();
  const { scheduleRecount } = useUnreadRecount(chatid);
  const { user } = useCurrentUser('cache-only');
  const { resolveUser } = useUsers({ fetchPolicy: 'cache-only' });
  const { resolveProject } = useSpaceData();
  const setChat = useDashboardStore((s) => s.setChat);
  const latest = useRef({ user, resolveUser, resolveProject, setChat, scheduleRecount });
  useEffect(() => {
    latest.current = { user, resolveUser, resolveProject, setChat, scheduleRecount };
  });

  useSubscription<{ subMessage: Message | null }>(SUB_MESSAGE, {
    skip: !getCookie('user'),
    onData: ({ data }) => {
      const now = latest.current;
      handleMessageEvent({
        client,
        message: data.data?.subMessage,
        currentUserId: now.user?.id ?? cookieUserId(),
        resolveUser: now.resolveUser,
        resolveProject: now.resolveProject,
        openChat: (id) => now.setChat(id),
        scheduleRecount: now.scheduleRecount,
      });
    },
  });
}
