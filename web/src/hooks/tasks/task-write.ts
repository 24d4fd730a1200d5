import type { ApolloCache } from '@apollo/client';
import { GET_STATES_PROJECT } from '../../js/queries';
import type { ID, StateType, Task, TaskWriteResult, User } from '../../js/types';
import { useTaskBoardStore } from '../../components/stores/use-task-board-store';
import { findStateProjectInCache, findUserInCache } from '../../utils/cache-utils';
import type { CacheOrClient } from '../../utils/cache-utils';
import { resolveCache } from '../../utils/cache-utils/entity';
import { lookupDoneColumn } from '../../utils/helpers/done-names';

/**
 * The data of a task mutation as the hooks type it: the full `Task` type is too deep for the
 * client's optimistic-answer types.
 */
export type TaskWriteData = Record<string, Record<string, unknown> | null>;

/**
 * How every task mutation runs. A refusal is an answer, never a throw ("all"); and the client
 * writes nothing of an answer by itself ("no-cache"), since with "all" it would store a partial
 * answer beside its error: the hooks' own writers store accepted answers (and the optimistic
 * ones), nothing else.
 */
export const TASK_WRITE_POLICY = { errorPolicy: 'all', fetchPolicy: 'no-cache' } as const;

interface WriteAnswer {
  data?: unknown;
  errors?: readonly { message: string }[];
}

/** The answer's root field when the answer carries no error: only then did the service take it. */
export function answered<T = Task>(result: WriteAnswer, field: string): T | undefined {
  if (result.errors && result.errors.length > 0) return undefined;
  const data = result.data as Record<string, T | null | undefined> | null | undefined;
  return data?.[field] ?? undefined;
}

/**
 * Runs one task mutation and answers whether the service took it. Refusals and transport
 * failures never throw: the transport has already shown them, the cache has rolled back.
 */
export async function runTaskWrite(
  send: () => Promise<WriteAnswer>,
  field: string,
): Promise<TaskWriteResult> {
  try {
    const result = await send();
    const task = answered(result, field);
    if (task) return { ok: true, task };
    const error = result.errors?.map((e) => e.message).join('\n');
    return { ok: false, error: error || 'The service answered no task' };
  } catch (error) {
    return { ok: false, error: error instanceof Error ? error.message : String(error) };
  }
}

/** A person as task lists show one. */
export function thinUser(user: Partial<User>): Partial<User> & { __typename: 'User'; id: ID } {
  return {
    __typename: 'User',
    id: user.id!,
    firstname: user.firstname ?? '',
    lastname: user.lastname ?? '',
    profileImg: user.profileImg ?? '',
  };
}

/** The cached people among the ids, as thin entries, sorted by id. */
export function cachedUsers(c: CacheOrClient, ids: readonly ID[]) {
  return ids
    .map((id) => findUserInCache(c, id))
    .filter((user): user is User => !!user?.id)
    .map(thinUser)
    .sort((a, b) => (a.id < b.id ? -1 : a.id > b.id ? 1 : 0));
}

/** A space's states as the cache holds them, in no particular order; none when uncached. */
type StateRow = Pick<StateType, 'id' | 'value' | 'position' | 'icon' | '__typename'>;

export function cachedSpaceStates(c: CacheOrClient, projectId: ID | undefined): StateRow[] {
  if (!projectId) return [];
  try {
    const cache: ApolloCache<unknown> = resolveCache(c);
    const data = cache.readQuery<{ getStatesProject: StateRow[] | null }>({
      query: GET_STATES_PROJECT,
      variables: { project: projectId },
    });
    return data?.getStatesProject ?? [];
  } catch {
    return [];
  }
}

/** A state by id: from the board on screen, else the cache. */
export function knownState(c: CacheOrClient, stateId: ID): StateRow | undefined {
  const board = useTaskBoardStore.getState().sectionStates.find((state) => state.id === stateId);
  return board ?? findStateProjectInCache(c, stateId) ?? undefined;
}

/** The done column a move of `task` into `targetStateId` is measured against. */
export function doneColumnFor(
  c: CacheOrClient,
  task: Pick<Task, 'project'> | null | undefined,
  targetStateId: ID | null | undefined,
): StateRow | undefined {
  return lookupDoneColumn(
    targetStateId,
    useTaskBoardStore.getState().sectionStates,
    cachedSpaceStates(c, task?.project?.id),
  );
}
