import { useMutation } from '@apollo/client';
import { useCallback, useRef } from 'react';
import { SET_AI_CONVERSATION } from '../../js/queries';
import type { ConversationAi } from '../../js/types/ai';

/**
 * Starts a new empty AI conversation. While one is being created a second call returns
 * nothing and sends nothing, so a double click never leaves two empty conversations.
 */
export function useAiConversationCreate(): () => Promise<ConversationAi | undefined> {
  const [send] = useMutation<{ setAiConversation: ConversationAi | null }>(SET_AI_CONVERSATION);
  const inFlight = useRef(false);
  return useCallback(async () => {
    if (inFlight.current) return undefined;
    inFlight.current = true;
    try {
      const { data } = await send({ variables: { type: 'basic' }, errorPolicy: 'all' });
      return data?.setAiConversation ?? undefined;
    } finally {
      inFlight.current = false;
    }
  }, [send]);
}
