import { useMutation } from '@apollo/client';
import { useCallback } from 'react';
import { REMOVE_TIME_ENTRY } from '../../js/queries';
import type { ID, TrackingTime } from '../../js/types';
import { dispatchToast } from '../../prismel/utils/toast';
import { removeTimeEntryFromCache } from './time-entry-cache';
import { TASK_WRITE_POLICY, answered } from './task-write';
import { writeError, type TimeEntryWriteResult } from './use-add-time-entry';

export interface RemoveTimeEntryState {
  /** Removes one entry: gone from the cached task at once, back again on a refusal. */
  removeTimeEntry: (entryId: ID, taskId: ID) => Promise<TimeEntryWriteResult>;
  loading: boolean;
}

type RemoveTimeEntryData = { removeTimeEntry: Pick<TrackingTime, 'id' | '__typename'> | null };

export function useRemoveTimeEntry(): RemoveTimeEntryState {
  const [mutate, { loading }] = useMutation<RemoveTimeEntryData, { id: ID }>(REMOVE_TIME_ENTRY, {
    ...TASK_WRITE_POLICY,
    // This hook shows its own error toast; the transport's would repeat it.
    context: { silentError: true },
  });

  const removeTimeEntry = useCallback(
    async (entryId: ID, taskId: ID): Promise<TimeEntryWriteResult> => {
      let result: TimeEntryWriteResult;
      try {
        const answer = await mutate({
          variables: { id: entryId },
          optimisticResponse: { removeTimeEntry: { __typename: 'TrackingTime', id: entryId } },
          update: (cache, written) => {
            if (answered(written, 'removeTimeEntry'))
              removeTimeEntryFromCache(cache, taskId, entryId);
          },
        });
        const removed = answered<TrackingTime>(answer, 'removeTimeEntry');
        result = removed
          ? { ok: true, entry: removed }
          : { ok: false, error: writeError(answer.errors, 'The service removed no entry') };
      } catch (error) {
        result = { ok: false, error: error instanceof Error ? error.message : String(error) };
      }
      if (!result.ok) {
        dispatchToast({
          variant: 'error',
          title: 'Failed to Remove Time Entry',
          description: 'Unable to delete the time entry. Please try again.',
        });
      }
      return result;
    },
    [mutate],
  );

  return { removeTimeEntry, loading };
}
