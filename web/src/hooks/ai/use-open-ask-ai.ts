import { useApolloClient } from '@apollo/client';
import { useCallback } from 'react';
import { useNavigate } from 'react-router';
import { GET_AI_CONVERSATIONS } from '../../js/queries/ai';
import type { ConversationAi } from '../../js/types/ai';
import { useAiConversationCreate } from './use-ai-conversation-create';

type AiConversationRow = Pick<ConversationAi, 'id' | 'createdAt' | 'lastMessage'>;

/** A conversation nobody has written in yet: no last message, or one stamped at creation. */
export function isEmptyConversation(row: AiConversationRow): boolean {
  return !row.lastMessage || row.lastMessage === String(row.createdAt);
}

/**
 * Opens an empty AI conversation, reusing one the cached rows hold, else creating one. The rows
 * learn of a new conversation only after its answer, so a second click while one is being
 * created is ignored rather than creating another.
 */
export function useOpenAskAi(): () => Promise<void> {
  const client = useApolloClient();
  const navigate = useNavigate();
  const create = useAiConversationCreate();

  return useCallback(async () => {
    const rows =
      client.readQuery<{ getAiConversations: AiConversationRow[] | null }>({
        query: GET_AI_CONVERSATIONS,
      })?.getAiConversations ?? [];
    const empty = rows.find(isEmptyConversation);
    if (empty) {
      void navigate(`/chats/${empty.id}?type=ai`);
      return;
    }
    try {
      // Undefined while another click's conversation is still being created.
      const created = await create();
      if (!created) return;
      client.cache.updateQuery<{ getAiConversations: AiConversationRow[] | null }>(
        { query: GET_AI_CONVERSATIONS },
        (cached) =>
          cached ? { getAiConversations: [created, ...(cached.getAiConversations ?? [])] } : cached,
      );
      void navigate(`/chats/${created.id}?type=ai`);
    } catch {
      // The click can be tried again; the query notices report the failure.
    }
  }, [client, create, navigate]);
}
