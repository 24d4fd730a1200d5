import { useApolloClient, useMutation } from '@apollo/client';
import { useCallback } from 'react';
import { ADD_TIME_ENTRY } from '../../js/queries';
import type { ID, TrackingTime } from '../../js/types';
import { dispatchToast } from '../../prismel/utils/toast';
import { findUserInCache } from '../../utils/cache-utils';
import { cookieUserId } from '../../utils/helpers/cookie-user-id';
import { generateCuid } from '../../utils/helpers/generate-cuid';
import { appendTimeEntryToCache } from './time-entry-cache';
import { TASK_WRITE_POLICY, answered, thinUser } from './task-write';

export interface AddTimeEntryVariables {
  task: ID;
  /** Whole seconds. */
  duration: number;
  description?: string | null;
  /** ISO-8601 instant; the service requires it. */
  startTime: string;
  /** The client's id of the entry: sending it again never stores the entry twice. */
  id: ID;
}

export interface TimeEntryWriteResult {
  ok: boolean;
  /** The entry as the service stored it (for a removal, its id). */
  entry?: TrackingTime;
  /** The transport's error text when the service refused or could not be reached. */
  error?: string;
}

export interface AddTimeEntryState {
  /**
   * Saves one entry: the task's cached entries show it at once and lose it again on a
   * refusal. Without `startTime` the entry ends now; without `id` it gets a new one.
   */
  addTimeEntry: (
    taskId: ID,
    duration: number,
    description?: string | null,
    startTime?: string,
    id?: ID,
  ) => Promise<TimeEntryWriteResult>;
  /**
   * Saves entries kept before the task existed (a new task's draft) with their own ids, all
   * at once; answers each entry's result, in order, and shows one toast for any failure.
   */
  addTimeEntries: (
    taskId: ID,
    entries: readonly Pick<TrackingTime, 'id' | 'duration' | 'startTime' | 'description'>[],
  ) => Promise<TimeEntryWriteResult[]>;
  loading: boolean;
}

type AddTimeEntryData = { addTimeEntry: TrackingTime | null };

/** The text of a failed write: the service's refusal, else the transport's error. */
export function writeError(errors: readonly { message: string }[] | undefined, fallback: string) {
  return errors?.map((e) => e.message).join('\n') || fallback;
}

export function useAddTimeEntry(): AddTimeEntryState {
  const client = useApolloClient();
  const [mutate, { loading }] = useMutation<AddTimeEntryData, AddTimeEntryVariables>(
    ADD_TIME_ENTRY,
    // This hook shows its own error toast; the transport's would repeat it.
    { ...TASK_WRITE_POLICY, context: { silentError: true } },
  );

  const send = useCallback(
    async (variables: AddTimeEntryVariables, toast: boolean): Promise<TimeEntryWriteResult> => {
      const me = cookieUserId();
      const user = me ? thinUser(findUserInCache(client, me) ?? { id: me }) : null;
      // Every selected field is given, so that the cached task reads whole while it waits.
      const optimistic = {
        __typename: 'TrackingTime',
        id: variables.id,
        duration: variables.duration,
        startTime: variables.startTime,
        description: variables.description ?? null,
        createdAt: new Date().toISOString(),
        user,
      };
      let result: TimeEntryWriteResult;
      try {
        const answer = await mutate({
          variables,
          optimisticResponse: { addTimeEntry: optimistic } as unknown as AddTimeEntryData,
          update: (cache, written) => {
            const entry = answered<TrackingTime>(written, 'addTimeEntry');
            if (entry) appendTimeEntryToCache(cache, variables.task, entry);
          },
        });
        const entry = answered<TrackingTime>(answer, 'addTimeEntry');
        result = entry
          ? { ok: true, entry }
          : { ok: false, error: writeError(answer.errors, 'The service answered no entry') };
      } catch (error) {
        result = { ok: false, error: error instanceof Error ? error.message : String(error) };
      }
      if (!result.ok && toast) {
        dispatchToast({
          variant: 'error',
          title: 'Failed to Add Time Entry',
          description: 'Unable to save the time entry. Please try again.',
        });
      }
      return result;
    },
    [client, mutate],
  );

  const addTimeEntry = useCallback<AddTimeEntryState['addTimeEntry']>(
    (taskId, duration, description, startTime, id) =>
      send(
        {
          task: taskId,
          duration,
          description: description ?? null,
          startTime: startTime ?? new Date(Date.now() - duration * 1000).toISOString(),
          id: id ?? generateCuid(),
        },
        true,
      ),
    [send],
  );

  const addTimeEntries = useCallback<AddTimeEntryState['addTimeEntries']>(
    async (taskId, entries) => {
      const results = await Promise.all(
        entries.map((entry) =>
          send(
            {
              task: taskId,
              duration: entry.duration ?? 0,
              description: entry.description ?? null,
              startTime: entry.startTime ?? new Date().toISOString(),
              id: entry.id,
            },
            false,
          ),
        ),
      );
      // One toast for the whole batch.
      if (results.some((r) => !r.ok)) {
        dispatchToast({
          variant: 'error',
          title: 'Failed to Add Time Entry',
          description: 'Unable to save the time entry. Please try again.',
        });
      }
      return results;
    },
    [send],
  );

  return { addTimeEntry, addTimeEntries, loading };
}
