import { useApolloClient } from '@apollo/client';
import { useMemo } from 'react';
import type { ChatItemType, User } from '../../js/types';
import { findIdInCache } from '../../utils/cache-utils';
import { useUsers } from '../users/use-users';

/**
 * The people of a chat as the breadcrumb shows them: the members of the chat's cached thread,
 * space or task, resolved through the directory. An AI conversation has none; a meeting room's
 * come from its event, which the calendar reads.
 */
export function useChatParticipants(chat: ChatItemType | undefined): Partial<User>[] {
  const client = useApolloClient();
  const { resolveUsers } = useUsers();
  return useMemo(() => {
    if (!chat || chat.type === 'ai' || chat.type === 'meetingroom') return [];
    const entity = findIdInCache(client, chat.id) as { users?: Partial<User>[] } | null;
    return resolveUsers(entity?.users ?? []) as Partial<User>[];
  }, [chat, client, resolveUsers]);
}
