import type { ID, StateType, Task } from '../../js/types';
import { statesInOrder } from './done-names';
import type { BoardPositionKey } from './positions';
import { topPosition } from './quick-add';

export interface HomeTaskInput {
  /** The client's id for the new task. */
  id: ID;
  name: string;
  /** The route's space; none on the all-spaces view. */
  routeSpaceId?: ID;
  personalSpaceId?: ID;
  /** The creation space's states. */
  states: readonly Pick<StateType, 'id' | 'position'>[];
  currentUserId?: ID;
  color: string;
  now: Date;
  /**
   * The tasks the new one must come before: the creation column's loaded tasks, the ones
   * the list shows and those created here before, answered or not.
   */
  placed: readonly Partial<Pick<Task, BoardPositionKey>>[];
}

export interface HomeTaskVariables {
  id: ID;
  name: string;
  project: ID;
  stateProject: ID;
  positionSection: number;
  positionDuedate: number;
  positionAsignee: number;
  deadline: string;
  length: { hours: number; days: number; weeks: number };
  users: ID[];
  color: string;
}

/**
 * What the home screen's quick create sends: into the route's space, else the personal space,
 * in its first state, due now, assigned to the user, on top of every task it was told of in
 * each grouping. Undefined when there is no name, no space or no state to create it in.
 */
export function homeTaskVariables(input: HomeTaskInput): HomeTaskVariables | undefined {
  const name = input.name.trim();
  const project = input.routeSpaceId ?? input.personalSpaceId;
  const state = statesInOrder(input.states)[0];
  if (!name || !project || !state) return undefined;
  return {
    id: input.id,
    name,
    project,
    stateProject: state.id,
    positionSection: topPosition(input.placed, 'positionSection'),
    positionDuedate: topPosition(input.placed, 'positionDuedate'),
    positionAsignee: topPosition(input.placed, 'positionAsignee'),
    deadline: input.now.toISOString(),
    length: { hours: 0, days: 0, weeks: 0 },
    users: input.currentUserId ? [input.currentUserId] : [],
    color: input.color,
  };
}
