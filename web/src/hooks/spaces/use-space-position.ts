import { useMutation } from '@apollo/client';
import { useCallback } from 'react';
import { GET_PROJECTS, UPDATE_SPACE_POSITION } from '../../js/queries';
import type { ID, Project } from '../../js/types';
import { planNewPosition } from '../../utils/helpers/positions';

interface PositionVariables {
  project: ID;
  position: number;
}

export interface SpacePositionState {
  /**
   * Moves the space at `from` to `to`, both indexes of `spaces` as the sidebar shows them.
   * A drop at the same place, or outside the list, sends nothing and answers false.
   */
  moveSpace: (spaces: readonly Project[], from: number, to: number) => boolean;
}

export function useSpacePosition(): SpacePositionState {
  const [mutate] = useMutation<{ updateSpacePosition: boolean }, PositionVariables>(
    UPDATE_SPACE_POSITION,
    {
      // Also runs on the optimistic answer, so the list reorders before the service replies;
      // a failed request drops that layer and the old order comes back.
      update: (cache, { data }, { variables }) => {
        if (!data?.updateSpacePosition || !variables) return;
        const stored = cache.readQuery<{ getProjects: Project[] | null }>({ query: GET_PROJECTS });
        if (!stored?.getProjects) return;
        cache.writeQuery({
          query: GET_PROJECTS,
          data: {
            getProjects: stored.getProjects.map((space) =>
              space.id === variables.project ? { ...space, position: variables.position } : space,
            ),
          },
        });
      },
    },
  );
  const moveSpace = useCallback(
    (spaces: readonly Project[], from: number, to: number): boolean => {
      const space = spaces[from];
      if (!space || from === to || to < 0 || to >= spaces.length) return false;
      const { position, renumbered } = planNewPosition(spaces, from, to, 'position');
      // The neighbours are rewritten only when the gap at the drop was used up.
      const writes = [{ project: space.id, position }].concat(
        renumbered.map((entry) => ({ project: entry.id, position: entry.position })),
      );
      for (const variables of writes) {
        // The transport's policy reports a failure; the optimistic layer is rolled back.
        mutate({ variables, optimisticResponse: { updateSpacePosition: true } }).catch(
          () => undefined,
        );
      }
      return true;
    },
    [mutate],
  );
  return { moveSpace };
}
