import { useCallback } from 'react';
import { useTranslation } from 'react-i18next';
import type { ID } from '../../js/types';
import { dispatchToast } from '../../prismel/utils/toast';

/**
 * A change to an event. An answer to an invitation carries only the member's own answer
 * (`accepted: [me]` or `rejected: [me]`): whole lists built from this client's copy would
 * undo what others answered meanwhile.
 */
export interface EventUpdateVariables {
  id: ID;
  title?: string;
  description?: string;
  startDate?: string;
  endDate?: string;
  type?: string;
  recurring?: string;
  invited?: ID[];
  accepted?: ID[];
  rejected?: ID[];
  guests?: string[];
  meeting?: ID;
}

export interface EventUpdateResult {
  ok: boolean;
}

/**
 * Changes an event. The service does not keep events yet, so every change answers
 * `{ ok: false }` with a toast saying so, and nothing is shown as done.
 */
export function useEventUpdate(): {
  ediEvent: (variables: EventUpdateVariables) => Promise<EventUpdateResult>;
  updateEvent: (variables: EventUpdateVariables) => Promise<EventUpdateResult>;
  loading: boolean;
} {
  const { t } = useTranslation();
  const ediEvent = useCallback(
    (variables: EventUpdateVariables): Promise<EventUpdateResult> => {
      void variables;
      dispatchToast({ variant: 'error', title: t('toasts.not_available_yet') });
      return Promise.resolve({ ok: false });
    },
    [t],
  );
  return { ediEvent, updateEvent: ediEvent, loading: false };
}
