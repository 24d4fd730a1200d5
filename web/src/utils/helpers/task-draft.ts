import type { DraftSeed } from '../../components/stores/use-dashboard-store';
import type { ID, Project, StateType, Tag, Task, User } from '../../js/types';

export type { DraftSeed };

type StateRow = Pick<StateType, 'id' | 'value' | 'icon' | 'position'>;

/**
 * The state a task of a space starts in: the one named "backlog" (trimmed, any letter case),
 * else the one with icon 1, else the first.
 */
export function defaultState<T extends StateRow>(states: readonly T[]): T | undefined {
  return (
    states.find((state) => state.value?.trim().toLowerCase() === 'backlog') ??
    states.find((state) => state.icon === 1) ??
    states[0]
  );
}

export interface NewDraftContext {
  /** The route's space, when the dialog opened on one. */
  routeSpaceId?: ID;
  /** The route's list segment: a list id, or "unassigned" for none. */
  routeListId?: string;
  personalSpace?: Partial<Project>;
  /** The space of the draft as known, by id (for its name and mark). */
  findSpace?: (id: ID) => Partial<Project> | undefined;
  /** The states of the draft's space; empty while unknown. */
  states?: readonly StateRow[];
  currentUser?: Partial<User>;
  now?: Date;
}

/**
 * The first draft of a new task: the payload's fields, and for what it leaves open the route's
 * space and list, the personal space, the current user, due now and the space's default state.
 */
export function buildNewDraft(seed: DraftSeed, context: NewDraftContext = {}): Partial<Task> {
  const { routeSpaceId, routeListId, personalSpace, findSpace, states = [] } = context;
  const draft: Partial<Task> = {};
  if (seed.name !== undefined) draft.name = seed.name;
  if (seed.description !== undefined) draft.description = seed.description;
  // 0 is the low priority, not a missing one.
  if (seed.priority !== undefined && seed.priority !== null) draft.priority = seed.priority;
  if (seed.color) draft.color = seed.color;
  if (seed.cover) draft.cover = seed.cover;
  if (seed.tags && seed.tags.length > 0) draft.tags = seed.tags;
  if (seed.length) draft.length = seed.length;
  // An explicit null is a task without a date; only a missing deadline means now.
  draft.deadline =
    seed.deadline !== undefined ? seed.deadline : (context.now ?? new Date()).toISOString();

  const spaceId = seed.project?.id ?? routeSpaceId ?? personalSpace?.id;
  if (seed.project?.id) draft.project = seed.project;
  else if (spaceId)
    draft.project =
      findSpace?.(spaceId) ?? (spaceId === personalSpace?.id ? personalSpace : { id: spaceId });

  if (seed.users && seed.users.length > 0) draft.users = seed.users;
  else if (context.currentUser?.id) draft.users = [context.currentUser];

  const state = seed.stateProject ?? (states.length ? defaultState(states) : undefined);
  if (state) draft.stateProject = state;

  if (seed.sprint) draft.sprint = seed.sprint;
  // The route's list belongs to the route's space only.
  else if (routeListId && routeListId !== 'unassigned' && spaceId === routeSpaceId)
    draft.sprint = { id: routeListId } satisfies Partial<Tag>;
  return draft;
}

/** What decides whether the service's task changed: all of it but the description. */
export function taskFingerprint(task: Partial<Task> | null | undefined): string {
  if (!task) return '';
  const rest: Partial<Task> = { ...task };
  delete rest.description;
  return JSON.stringify(rest);
}

/**
 * The draft after the service's task changed: every field of the loaded task, but never the
 * description (its editor owns it) nor a field being edited or saved here right now.
 */
export function mergeRemote(
  draft: Partial<Task>,
  loaded: Partial<Task>,
  protectedFields: Iterable<string> = [],
): Partial<Task> {
  const skip = new Set<string>(['description', ...protectedFields]);
  const next: Record<string, unknown> = { ...draft };
  for (const [key, value] of Object.entries(loaded)) {
    if (!skip.has(key)) next[key] = value;
  }
  return next;
}
