import { useApolloClient, useQuery } from '@apollo/client';
import { useCallback, useRef, useState } from 'react';
import { GET_STATES_PROJECT } from '../../js/queries/states';
import type { ID, StateType } from '../../js/types';
import { useTaskCreate } from '../tasks/use-task-create';
import {
  type ListDraft,
  draftPositions,
  draftTaskVariables,
  resolveDraftState,
} from './list-drafts';
import { NEW_LIST_COLOR, useTagCreate } from './use-tag-create';

export interface NewListResult {
  ok: boolean;
  listId?: ID;
}

export interface NewList {
  /**
   * Creates the list, then every named draft in it at once. After a partial failure a second
   * call reuses the list and sends only the drafts that failed, with the same ids and
   * positions, so nothing is created twice.
   */
  create: (name: string, drafts: readonly ListDraft[]) => Promise<NewListResult>;
  creating: boolean;
}

type StatesData = { getStatesProject: StateType[] | null };

export function useNewList({ projectId }: { projectId?: ID }): NewList {
  const client = useApolloClient();
  // Read while the dialog is open, so that the states are at hand when it creates.
  useQuery<StatesData>(GET_STATES_PROJECT, { variables: { project: projectId }, skip: !projectId });
  const { setTag } = useTagCreate({ projectId });
  const tasks = useTaskCreate();
  const [creating, setCreating] = useState(false);
  // What earlier attempts of this dialog achieved.
  const done = useRef<{ listId?: ID; created: Set<ID>; positions: Map<ID, number> }>({
    created: new Set(),
    positions: new Map(),
  });
  const running = useRef(false);

  const create = useCallback(
    async (name: string, drafts: readonly ListDraft[]): Promise<NewListResult> => {
      const trimmed = name.trim();
      if (!trimmed || !projectId || running.current) return { ok: false };
      running.current = true;
      setCreating(true);
      try {
        const kept = done.current;
        if (!kept.listId) {
          const list = await setTag({
            name: trimmed,
            project: projectId,
            isSprint: true,
            color: NEW_LIST_COLOR,
          });
          if (!list.ok || !list.tag?.id) return { ok: false };
          kept.listId = list.tag.id;
        }
        const listId = kept.listId;
        // Without the states the service puts each task in the space's first column.
        const states = await client
          .query<StatesData>({ query: GET_STATES_PROJECT, variables: { project: projectId } })
          .then(({ data }) => data?.getStatesProject ?? [])
          .catch((): StateType[] => []);
        const pending = drafts.filter((d) => d.name.trim() && !kept.created.has(d.id));
        kept.positions = draftPositions(
          pending.map((d) => d.id),
          kept.positions,
          Date.now(),
        );
        const results = await Promise.all(
          pending.map((draft) =>
            tasks
              .setTask({
                variables: draftTaskVariables(draft, {
                  project: projectId,
                  list: listId,
                  state: resolveDraftState(states, draft.sourceStateName),
                  position: kept.positions.get(draft.id)!,
                }),
              })
              .then((result) => {
                if (result.ok) kept.created.add(draft.id);
                return result.ok;
              }),
          ),
        );
        return results.every(Boolean) ? { ok: true, listId } : { ok: false, listId };
      } finally {
        running.current = false;
        setCreating(false);
      }
    },
    [client, projectId, setTag, tasks],
  );

  return { create, creating };
}
