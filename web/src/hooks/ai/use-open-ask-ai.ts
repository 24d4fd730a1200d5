import { useApolloClient, useMutation } from '@apollo/client';
import { useCallback, useRef } from 'react';
import { useNavigate } from 'react-router';
import { GET_AI_CONVERSATIONS, SET_AI_CONVERSATION } from '../../js/queries/ai';

interface AiConversationRow {
  id: string;
  createdAt?: string | null;
  lastMessage?: string | null;
}

/** A conversation nobody has written in yet: no last message, or one stamped at creation. */
export function isEmptyConversation(row: AiConversationRow): boolean {
  return !row.lastMessage || row.lastMessage === row.createdAt;
}

/**
 * Opens an empty AI conversation, reusing one the cached rows hold, else creating one. The rows
 * learn of a new conversation only after its answer, so a second click while one is being
 * created is ignored rather than creating another.
 */
export function useOpenAskAi(): () => Promise<void> {
  const client = useApolloClient();
  const navigate = useNavigate();
  const [create] = useMutation<{ setAiConversation: AiConversationRow }>(SET_AI_CONVERSATION);
  const inFlight = useRef(false);

  return useCallback(async () => {
    if (inFlight.current) return;
    const rows =
      client.readQuery<{ getAiConversations: AiConversationRow[] | null }>({
        query: GET_AI_CONVERSATIONS,
      })?.getAiConversations ?? [];
    const empty = rows.find(isEmptyConversation);
    if (empty) {
      void navigate(`/chats/${empty.id}?type=ai`);
      return;
    }
    inFlight.current = true;
    try {
      const { data } = await create({ variables: { type: 'basic' } });
      const created = data?.setAiConversation;
      if (!created) return;
      client.cache.updateQuery<{ getAiConversations: AiConversationRow[] | null }>(
        { query: GET_AI_CONVERSATIONS },
        (cached) =>
          cached ? { getAiConversations: [created, ...(cached.getAiConversations ?? [])] } : cached,
      );
      void navigate(`/chats/${created.id}?type=ai`);
    } catch {
      // The click can be tried again; the query notices report the failure.
    } finally {
      inFlight.current = false;
    }
  }, [client, create, navigate]);
}
