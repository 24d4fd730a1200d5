import { useMutation } from '@apollo/client';
import { createElement, useCallback } from 'react';
import { useTranslation } from 'react-i18next';
import { CREATE_STATE, GET_STATES_PROJECT } from '../../js/queries/states';
import type { ID, StateType } from '../../js/types';
import { Icon, hvCirclePlus } from '../../prismel/components/Icons';
import { useDialog } from '../../prismel/providers/ThemeProvider';
import { useParams } from '../use-params';
import type { StateWriteResult } from './use-task-state-update';

type StateEntry = Pick<StateType, 'id' | 'value' | 'position' | 'icon'> & {
  __typename?: 'StateProject';
};
type StatesData = { getStatesProject: StateEntry[] | null };

export interface TaskStateCreate {
  /** Adds a state to a space; the answer joins the space's cached state list. */
  createState: (spaceId: ID, value: string, position?: number) => Promise<StateWriteResult>;
  /** Asks for a name, then adds the route space's new last section; nothing in all spaces. */
  addSection: () => void;
  /** Adds the route space's new last section without asking. */
  createTaskState: (value: string) => Promise<StateWriteResult>;
}

/** The place after every given state: the highest position plus one, 1 for none. */
export function nextStatePosition(states: readonly Pick<StateType, 'position'>[]): number {
  let highest = 0;
  for (const state of states) {
    const position = Math.trunc(state.position ?? 0);
    if (position > highest) highest = position;
  }
  return highest + 1;
}

export function useTaskStateCreate(): TaskStateCreate {
  const { t } = useTranslation();
  const { openDialog } = useDialog();
  const { project } = useParams();
  const [send, { client }] = useMutation<{ createState: StateEntry | null }>(CREATE_STATE, {
    errorPolicy: 'all',
  });

  const createState = useCallback(
    async (spaceId: ID, value: string, position = 1): Promise<StateWriteResult> => {
      try {
        const { data, errors } = await send({
          variables: { project: spaceId, value, position: Math.trunc(position) },
          update: (cache, { data: answer, errors: refused }) => {
            const state = answer?.createState;
            if (refused?.length || !state?.id) return;
            // Only into a list already read: an unread one brings the state when it is read.
            cache.updateQuery<StatesData>(
              { query: GET_STATES_PROJECT, variables: { project: spaceId } },
              (stored) =>
                stored?.getStatesProject && !stored.getStatesProject.some((s) => s.id === state.id)
                  ? { getStatesProject: [...stored.getStatesProject, state] }
                  : undefined,
            );
          },
        });
        const error = errors?.[0]?.message;
        const state = data?.createState ?? null;
        if (error !== undefined || !state) return { ok: false, state, error };
        return { ok: true, state };
      } catch (error) {
        return { ok: false, error: error instanceof Error ? error.message : String(error) };
      }
    },
    [send],
  );

  const createTaskState = useCallback(
    async (value: string): Promise<StateWriteResult> => {
      if (!project) return { ok: false };
      const query = { query: GET_STATES_PROJECT, variables: { project } };
      let states = client.readQuery<StatesData>(query)?.getStatesProject;
      if (!states) {
        try {
          states = (await client.query<StatesData>(query)).data?.getStatesProject ?? [];
        } catch (error) {
          return { ok: false, error: error instanceof Error ? error.message : String(error) };
        }
      }
      return createState(project, value, nextStatePosition(states ?? []));
    },
    [client, createState, project],
  );

  const addSection = useCallback(() => {
    if (!project) return;
    const title = t('general.newsection', 'New Section');
    openDialog({
      variant: 'creation',
      imageHeader: createElement(Icon, { icon: hvCirclePlus, size: 'small' }),
      title,
      description: title,
      initialValue: '',
      primaryButton: {
        text: t('general.create', 'Create'),
        onClick: ({ primaryValue }) => {
          const value = primaryValue.trim();
          if (value) void createTaskState(value);
        },
      },
      secondaryButton: { text: t('general.discard', 'Discard'), onClick: () => undefined },
    });
  }, [createTaskState, openDialog, project, t]);

  return { createState, addSection, createTaskState };
}
