import { useQuery } from '@apollo/client';
import { useCallback, useMemo, useRef } from 'react';
import { GET_STATES_PROJECT } from '../../js/queries/states';
import type { ID, StateType, Task, TaskWriteResult } from '../../js/types';
import { rcolor } from '../../utils/constants/colors';
import { statesInOrder } from '../../utils/helpers/done-names';
import { generateCuid } from '../../utils/helpers/generate-cuid';
import { type HomeTaskVariables, homeTaskVariables } from '../../utils/helpers/home-task';
import { useSpaceData } from '../spaces/use-space-data';
import { useColumnTasks } from './use-column-tasks';
import { useTaskCreate } from './use-task-create';

export interface HomeTaskCreateOptions {
  /** The route's space; none on the all-spaces view, which creates in the personal space. */
  routeSpaceId?: ID;
  userId?: ID;
  /** The tasks the home list shows. */
  shown: readonly Task[];
  /** The create field is open: only then are the creation column's tasks read. */
  active: boolean;
}

export interface HomeTaskCreate {
  /**
   * Creates a task named `name`; the answer once the service took it or refused it, undefined
   * when nothing could be sent (a blank name, or no space or state to create it in yet).
   */
  createTask: (name: string) => Promise<TaskWriteResult | undefined>;
}

const NO_STATES: StateType[] = [];

/** The home screen's quick create: a task due now, assigned to the user, from its name. */
export function useHomeTaskCreate({
  routeSpaceId,
  userId,
  shown,
  active,
}: HomeTaskCreateOptions): HomeTaskCreate {
  const { personalSpace } = useSpaceData({ skip: Boolean(routeSpaceId) });
  const spaceId = routeSpaceId ?? personalSpace?.id;
  const { setTask } = useTaskCreate();
  const { data } = useQuery<{ getStatesProject: StateType[] | null }>(GET_STATES_PROJECT, {
    variables: { project: spaceId },
    fetchPolicy: 'cache-first',
    skip: !spaceId,
  });
  const states = data?.getStatesProject ?? NO_STATES;
  const firstState = statesInOrder(states)[0]?.id;
  // The column the new tasks land in, so that they go on top of it as the board's quick add
  // puts them.
  const column = useMemo(() => (firstState ? { stateProject: firstState } : {}), [firstState]);
  const { rawTasks: columnRows } = useColumnTasks({
    column,
    projectId: spaceId,
    skip: !active || !firstState || !spaceId,
  });
  // Every task made here, answered or not: each next one goes above them all, so tasks made
  // in one millisecond still get positions of their own.
  const created = useRef<HomeTaskVariables[]>([]);

  const createTask = useCallback(
    async (name: string) => {
      const variables = homeTaskVariables({
        id: generateCuid(),
        name,
        routeSpaceId,
        personalSpaceId: personalSpace?.id,
        states,
        currentUserId: userId,
        color: rcolor(),
        now: new Date(),
        placed: [...columnRows, ...shown, ...created.current],
      });
      if (!variables) return undefined;
      created.current.push(variables);
      return setTask({ variables });
    },
    [columnRows, personalSpace?.id, routeSpaceId, setTask, shown, states, userId],
  );

  return { createTask };
}
