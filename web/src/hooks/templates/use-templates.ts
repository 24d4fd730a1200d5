import { useApolloClient, useQuery } from '@apollo/client';
import type { ApolloClient } from '@apollo/client';
import { useCallback, useState } from 'react';
import {
  CREATE_STATE,
  DEL_TEMPLATE,
  DELETE_STATE,
  EDI_TEMPLATE,
  GET_STATES_PROJECT,
  GET_TEMPLATES,
  SET_TEMPLATE,
  UPDATE_STATE,
} from '../../js/queries';
import type { ID, Template } from '../../js/types';
import { dispatchToast } from '../../prismel/utils/toast';
import { useSpaceCreate } from '../spaces/use-space-create';
import {
  type AlignStep,
  type AlignmentOutcome,
  type CurrentState,
  MISSING_STATE_ICON,
  type SpaceState,
  byPosition,
  cleanStates,
  describeStep,
  planStateAlignment,
  runAlignment,
} from './template-plan';

export type { SpaceState } from './template-plan';

export interface TemplateVariables {
  name?: string;
  type?: Template['type'];
  tasks?: ID[];
  docs?: ID[];
  lists?: ID[];
  spaces?: ID[];
}

export interface TemplateEditVariables extends Omit<TemplateVariables, 'type'> {
  id: ID;
}

export interface TemplatesState {
  /** The team's templates, each with its tasks and their subtasks. */
  templates: Template[];
  loading: boolean;
  creating: boolean;
  editing: boolean;
  /** Each answers the saved template, or null when the service refused (its toast says why). */
  createTemplate: (variables: TemplateVariables) => Promise<Template | null>;
  editTemplate: (variables: TemplateEditVariables) => Promise<Template | null>;
  deleteTemplate: (id: ID) => Promise<boolean>;
  /** The states of a space as the service holds them now, in board order. */
  getSpaceStates: (spaceId: ID) => Promise<SpaceState[]>;
  createSpaceTemplate: (input: { name: string; states: SpaceState[] }) => Promise<Template | null>;
  editSpaceTemplate: (input: {
    id: ID;
    spaceId?: ID;
    name: string;
    states: SpaceState[];
  }) => Promise<Template | null>;
  /** Gives a space the states of a template; answers whether every write was taken. */
  applySpaceStates: (spaceId: ID, states: readonly SpaceState[]) => Promise<boolean>;
}

const NONE: Template[] = [];

async function readStates(client: ApolloClient<unknown>, project: ID): Promise<CurrentState[]> {
  const { data } = await client.query<{ getStatesProject: CurrentState[] | null }>({
    query: GET_STATES_PROJECT,
    variables: { project },
    fetchPolicy: 'network-only',
  });
  return byPosition(data?.getStatesProject ?? []);
}

async function sendStep(client: ApolloClient<unknown>, project: ID, step: AlignStep) {
  if (step.kind === 'delete') {
    const { data } = await client.mutate<{ deleteState: unknown }>({
      mutation: DELETE_STATE,
      variables: { state: step.state },
    });
    return Boolean(data?.deleteState);
  }
  let state: ID | undefined = step.kind === 'update' ? step.state : undefined;
  if (step.kind === 'create') {
    const { data } = await client.mutate<{ createState: { id: ID } | null }>({
      mutation: CREATE_STATE,
      variables: { project, value: step.value, position: step.position },
    });
    state = data?.createState?.id;
    if (!state) return false;
  }
  const { data } = await client.mutate<{ updateState: unknown }>({
    mutation: UPDATE_STATE,
    variables:
      step.kind === 'create'
        ? { state, icon: step.icon }
        : { state, value: step.value, icon: step.icon, position: step.position },
  });
  return Boolean(data?.updateState);
}

/** Says how far an interrupted alignment got; the transport's toast already said why. */
function reportPartial(outcome: AlignmentOutcome) {
  const done = outcome.applied.map(describeStep);
  dispatchToast({
    variant: 'error',
    title: 'The states were not all saved',
    description: `${done.length ? `Applied: ${done.join(', ')}.` : 'Nothing was applied.'} Stopped at: ${
      outcome.failed ? describeStep(outcome.failed) : 'the first step'
    }.`,
  });
}

async function alignStates(
  client: ApolloClient<unknown>,
  spaceId: ID,
  wanted: readonly SpaceState[],
): Promise<boolean> {
  let outcome: AlignmentOutcome;
  try {
    const steps = planStateAlignment(await readStates(client, spaceId), wanted);
    outcome = await runAlignment(steps, (step) => sendStep(client, spaceId, step));
  } catch {
    return false;
  }
  // Read again either way, so the board shows what the space holds now.
  await readStates(client, spaceId).catch(() => undefined);
  if (!outcome.ok) reportPartial(outcome);
  return outcome.ok;
}

// Typed by id only: the full template type is too deep for the cache's generics.
type CachedList = { getTemplates: { id: ID }[] };

function putFirst(client: ApolloClient<unknown>, template: Template) {
  client.cache.updateQuery<CachedList>({ query: GET_TEMPLATES }, (data) =>
    data
      ? { getTemplates: [template, ...data.getTemplates.filter((t) => t.id !== template.id)] }
      : undefined,
  );
}

function dropFromList(client: ApolloClient<unknown>, id: ID) {
  client.cache.updateQuery<CachedList>({ query: GET_TEMPLATES }, (data) =>
    data ? { getTemplates: data.getTemplates.filter((t) => t.id !== id) } : undefined,
  );
}

/**
 * The team's templates and their writes. The writes go through the client rather than
 * mutation hooks: a task saved as a template reports back after the menu that started it
 * has closed, and the save must still land and say so.
 */
export function useTemplates({ skipQuery = false }: { skipQuery?: boolean } = {}): TemplatesState {
  const client = useApolloClient();
  const { setProject } = useSpaceCreate();
  const { data, loading } = useQuery<{ getTemplates: Template[] | null }>(GET_TEMPLATES, {
    fetchPolicy: 'cache-and-network',
    skip: skipQuery,
  });
  const [creatingCount, setCreating] = useState(0);
  const [editingCount, setEditing] = useState(0);

  const busy = useCallback(
    async <T>(set: typeof setCreating, run: () => Promise<T>): Promise<T> => {
      set((n) => n + 1);
      try {
        return await run();
      } finally {
        set((n) => n - 1);
      }
    },
    [],
  );

  const send = useCallback(
    async (variables: TemplateVariables): Promise<Template | null> => {
      try {
        const { data: answer } = await client.mutate<{ setTemplate: Template | null }>({
          mutation: SET_TEMPLATE,
          variables,
        });
        const made = answer?.setTemplate ?? null;
        if (made) putFirst(client, made);
        return made;
      } catch {
        return null;
      }
    },
    [client],
  );

  const sendEdit = useCallback(
    async (variables: TemplateEditVariables): Promise<Template | null> => {
      try {
        const { data: answer } = await client.mutate<{ ediTemplate: Template | null }>({
          mutation: EDI_TEMPLATE,
          variables,
        });
        return answer?.ediTemplate ?? null;
      } catch {
        return null;
      }
    },
    [client],
  );

  const createTemplate = useCallback<TemplatesState['createTemplate']>(
    (variables) =>
      busy(setCreating, async () => {
        const made = await send(variables);
        if (made) dispatchToast({ variant: 'success', title: 'Template created' });
        return made;
      }),
    [busy, send],
  );

  const editTemplate = useCallback<TemplatesState['editTemplate']>(
    (variables) =>
      busy(setEditing, async () => {
        const saved = await sendEdit(variables);
        if (saved) dispatchToast({ variant: 'success', title: 'Template updated' });
        return saved;
      }),
    [busy, sendEdit],
  );

  const deleteTemplate = useCallback<TemplatesState['deleteTemplate']>(
    async (id) => {
      try {
        const { data: answer } = await client.mutate<{ delTemplate: { id: ID } | null }>({
          mutation: DEL_TEMPLATE,
          variables: { id },
        });
        if (!answer?.delTemplate) return false;
      } catch {
        return false;
      }
      dropFromList(client, id);
      dispatchToast({ variant: 'success', title: 'Template deleted' });
      return true;
    },
    [client],
  );

  const getSpaceStates = useCallback<TemplatesState['getSpaceStates']>(
    async (spaceId) =>
      (await readStates(client, spaceId)).map((state) => ({
        name: state.value ?? '',
        icon: state.icon ?? MISSING_STATE_ICON,
      })),
    [client],
  );

  const createSpaceTemplate = useCallback<TemplatesState['createSpaceTemplate']>(
    ({ name, states }) =>
      busy(setCreating, async () => {
        let spaceId: ID | undefined;
        try {
          spaceId = (await setProject({ name })).id;
        } catch {
          return null;
        }
        if (!spaceId || !(await alignStates(client, spaceId, states))) return null;
        const made = await send({ name, type: 'space', spaces: [spaceId] });
        if (made) dispatchToast({ variant: 'success', title: 'Template created' });
        return made;
      }),
    [busy, client, send, setProject],
  );

  const editSpaceTemplate = useCallback<TemplatesState['editSpaceTemplate']>(
    ({ id, spaceId, name, states }) =>
      busy(setEditing, async () => {
        if (spaceId && !(await alignStates(client, spaceId, states))) return null;
        const saved = await sendEdit({ id, name, ...(spaceId ? { spaces: [spaceId] } : {}) });
        if (saved) dispatchToast({ variant: 'success', title: 'Template updated' });
        return saved;
      }),
    [busy, client, sendEdit],
  );

  const applySpaceStates = useCallback<TemplatesState['applySpaceStates']>(
    async (spaceId, states) => {
      const wanted = cleanStates(states);
      if (wanted.length === 0) return true;
      return alignStates(client, spaceId, wanted);
    },
    [client],
  );

  return {
    templates: data?.getTemplates ?? NONE,
    loading,
    creating: creatingCount > 0,
    editing: editingCount > 0,
    createTemplate,
    editTemplate,
    deleteTemplate,
    getSpaceStates,
    createSpaceTemplate,
    editSpaceTemplate,
    applySpaceStates,
  };
}
