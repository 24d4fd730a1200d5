import { useMutation } from '@apollo/client';
import type { ApolloCache } from '@apollo/client';
import { createElement, useCallback } from 'react';
import { useLightTranslation } from '../general/use-light-translation';
import { DELETE_STATE } from '../../js/queries/states';
import type { ID, StateType } from '../../js/types';
import { useDialog } from '../../prismel/providers/ThemeProvider';
import { dispatchToast } from '../../prismel/utils/toast';
import { forEachVariant, removeStateFromCache, updateTaskCache } from '../../utils/cache-utils';
import { statesInOrder } from '../../utils/helpers/done-names';
import { stateIcon } from '../../utils/helpers/draw-state-icon';
import type { StateWriteResult } from './use-task-state-update';

/** A state as the service answers it. */
type StateRow = Pick<StateType, '__typename' | 'id' | 'value' | 'position' | 'icon'>;

export interface TaskStateDelete {
  /** Deletes without asking; the answer takes the state out of every cached state list. */
  deleteState: (id: ID) => Promise<StateWriteResult>;
  /** Deletes unless it is the last state of its space, which is refused with a toast. */
  removeState: (id: ID) => Promise<StateWriteResult>;
  /** Asks first, then removes. */
  handleDeleteState: (state: StateType) => void;
}

/** How many states the cached list holding `id` has; undefined when no cached list holds it. */
export function siblingStateCount(cache: ApolloCache<unknown>, id: ID): number | undefined {
  let count: number | undefined;
  forEachVariant(cache, 'getStatesProject', ({ value, details }) => {
    if (count !== undefined || !Array.isArray(value)) return undefined;
    const list = value as unknown[];
    if (list.some((item) => details.readField<ID>('id', item as never) === id)) count = list.length;
    return undefined;
  });
  return count;
}

/**
 * The service moves a deleted state's tasks to the first remaining state of its space and
 * tells only the other sessions; this one moves them in its own cache, so that they stay in
 * view instead of vanishing with the column.
 */
export function moveTasksOfDeletedState(cache: ApolloCache<unknown>, id: ID): void {
  let first: ID | undefined;
  forEachVariant(cache, 'getStatesProject', ({ value, details }) => {
    if (first !== undefined || !Array.isArray(value)) return undefined;
    const states = (value as unknown[]).map((item) => ({
      id: details.readField<ID>('id', item as never) ?? '',
      position: details.readField<number>('position', item as never),
    }));
    if (!states.some((state) => state.id === id)) return undefined;
    first = statesInOrder(states.filter((state) => state.id !== id))[0]?.id;
    return undefined;
  });
  if (!first) return;
  const stored = cache.extract() as Record<
    string,
    { __typename?: string; id?: ID; stateProject?: { __ref?: string } | null } | undefined
  >;
  for (const entry of Object.values(stored)) {
    if (entry?.__typename !== 'Task' || !entry.id) continue;
    if (entry.stateProject?.__ref !== cache.identify({ __typename: 'StateProject', id })) continue;
    updateTaskCache(cache, {
      __typename: 'Task',
      id: entry.id,
      stateProject: { __typename: 'StateProject', id: first },
    });
  }
}

export function useTaskStateDelete(): TaskStateDelete {
  const { t } = useLightTranslation();
  const { openDialog } = useDialog();
  const [send, { client }] = useMutation<{ deleteState: StateRow | null }>(DELETE_STATE, {
    errorPolicy: 'all',
  });

  const deleteState = useCallback(
    async (id: ID): Promise<StateWriteResult> => {
      try {
        const { data, errors } = await send({
          variables: { state: id },
          update: (cache, { data: answer }) => {
            if (!answer?.deleteState) return;
            moveTasksOfDeletedState(cache, id);
            removeStateFromCache(cache, id);
          },
        });
        const error = errors?.[0]?.message;
        const state = data?.deleteState ?? null;
        if (error !== undefined || !state) return { ok: false, state, error };
        return { ok: true, state };
      } catch (error) {
        return { ok: false, error: error instanceof Error ? error.message : String(error) };
      }
    },
    [send],
  );

  const removeState = useCallback(
    async (id: ID): Promise<StateWriteResult> => {
      const count = siblingStateCount(client.cache, id);
      if (count !== undefined && count < 2) {
        dispatchToast({
          variant: 'info',
          title: t('taskmanagement.need-one-state-title', 'You need '),
          description: t(
            'taskmanagement.need-one-state',
            'at least one state in your Task Management, you can always change its name.',
          ),
        });
        return { ok: false };
      }
      return deleteState(id);
    },
    [client, deleteState, t],
  );

  const handleDeleteState = useCallback(
    (state: StateType) =>
      openDialog({
        title: state.value ?? '',
        // The kit's confirmation shows no header image, so the icon leads the body.
        body: createElement(
          'div',
          { className: 'flex flex-col items-start gap-3' },
          createElement(
            'span',
            {
              'aria-hidden': true,
              className:
                'flex size-[54px] items-center justify-center rounded-lg border border-primaryBorder bg-secondary',
            },
            stateIcon(state.icon, 34),
          ),
          createElement('p', null, t('messages.sure-remove', { name: t('taskmanagement.state') })),
        ),
        primaryButton: {
          text: t('general.delete'),
          variant: 'cancel',
          onClick: () => void removeState(state.id),
        },
        secondaryButton: { text: t('general.cancel'), onClick: () => undefined },
      }),
    [openDialog, removeState, t],
  );

  return { deleteState, removeState, handleDeleteState };
}
