import { useApolloClient, useQuery } from '@apollo/client';
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useDashboardStore } from '../../components/stores/use-dashboard-store';
import type { TaskModalPayload } from '../../components/stores/use-dashboard-store';
import { GET_STATES_PROJECT } from '../../js/queries/states';
import { GET_TASK } from '../../js/queries/tasks';
import type { ID, Length, StateType, Task, Template } from '../../js/types';
import { findTaskInCache } from '../../utils/cache-utils';
import { cookieUserId } from '../../utils/helpers/cookie-user-id';
import { generateCuid } from '../../utils/helpers/generate-cuid';
import {
  type DraftSeed,
  buildNewDraft,
  defaultState,
  mergeRemote,
  taskFingerprint,
} from '../../utils/helpers/task-draft';
import { diffTimeEntries, toEdiTaskVariables } from '../../utils/helpers/task-draft-save';
import { lengthInput } from '../../utils/helpers/task-edit-variables';
import { type CrumbTask, breadcrumbChain } from '../../utils/helpers/task-breadcrumb';
import { useParams } from '../use-params';
import { useSpaceData } from '../spaces/use-space-data';
import type { SpaceEntry } from '../spaces/use-space-data';
import { useCurrentUser } from '../users/use-current-user';
import { useAddTimeEntry } from './use-add-time-entry';
import { useRemoveTimeEntry } from './use-remove-time-entry';
import { useTaskCreate } from './use-task-create';
import { useTaskData } from './use-task-data';
import { useTaskUpdate } from './use-task-update';

export interface DraftWriteResult {
  ok: boolean;
  error?: string;
}

export interface InitializedTask {
  /** The dialog's task: the saved task as last merged, or the new task being written. */
  draft: Partial<Task> | null;
  /** The saved task as the service last answered it (with its description). */
  originalTask: Task | undefined;
  savedTaskId: ID | undefined;
  isNew: boolean;
  isTemplate: boolean;
  /** The draft still shows another task than the one asked for. */
  switching: boolean;
  /** Set when the saved task could not be read: the transport's error or a plain notice. */
  loadError: string | undefined;
  /** The one entry for every change of the dialog; answers once the change is kept. */
  updateTask: (update: Partial<Task>) => Promise<DraftWriteResult>;
  /** Marks a field as being edited here, so that remote changes leave it alone meanwhile. */
  setFieldEditing: (field: keyof Task, editing: boolean) => void;
  /** Closes, or asks first for a new draft with changes. */
  handleCloseModal: () => void;
  confirmingDiscard: boolean;
  cancelDiscard: () => void;
  discard: () => void;
  /** Sends the new draft; the dialog closes only once the service took it. */
  createTask: () => Promise<DraftWriteResult>;
  creating: boolean;
  /** Why the last create failed. */
  createError: string | undefined;
  /** Copies a template's first task into the new draft. */
  applyTemplate: (template: Template) => void;
  /** The client id the new draft will be created with. */
  draftClientId: ID;
  /** The text the description starts from: the saved task's, or the payload's Markdown. */
  initialDescription: string;
  space: SpaceEntry | undefined;
  personalSpace: SpaceEntry | undefined;
  states: StateType[];
}

const NO_STATES: StateType[] = [];
const NO_SEED: TaskModalPayload = {};

type HeldFields = Record<string, number>;

// Every field the edit answer does not carry, kept in the cache once the service took it, so
// that the task read with it does not fall back to the old value.
const UNANSWERED_FIELDS = ['cover', 'logo', 'length'] as const;

function fullLength(length: Length | null | undefined): Length | null {
  if (!length) return null;
  return {
    __typename: 'Length',
    weeks: length.weeks ?? 0,
    days: length.days ?? 0,
    hours: length.hours ?? 0,
    minutes: length.minutes ?? 0,
  };
}

function seedOf(payload: TaskModalPayload): DraftSeed {
  const rest: Record<string, unknown> = { ...payload };
  for (const key of ['id', 'isTemplate', 'onCreated', 'aiTask']) delete rest[key];
  return { ...(rest as DraftSeed), ...payload.aiTask };
}

const refIds = (refs: readonly { id?: ID | null }[] | undefined) =>
  (refs ?? []).map((ref) => ref.id).filter((id): id is ID => !!id);

/** The task dialog's draft: loading, merging remote changes, saving and creating. */
export function useInitializeTask(initialTask: TaskModalPayload = NO_SEED): InitializedTask {
  const client = useApolloClient();
  const setModal = useDashboardStore((s) => s.setModal);
  const { project: routeSpaceId, category, id: routeSegment } = useParams();
  const savedTaskId = 'id' in initialTask ? initialTask.id : undefined;
  const isTemplate = initialTask.isTemplate === true;
  const onCreated = initialTask.onCreated;
  const seed = useMemo(() => seedOf(initialTask), [initialTask]);
  const { user } = useCurrentUser('cache-only');

  const {
    task: loaded,
    taskLoading,
    taskError,
  } = useTaskData({
    taskId: savedTaskId,
    forceTask: true,
    skipTasks: true,
  });
  // The query rebuilds its object on every render: what counts is its content.
  const fingerprint = loaded?.id === savedTaskId ? taskFingerprint(loaded) : '';
  const stable = useMemo(
    () => (fingerprint ? (JSON.parse(fingerprint) as Task) : undefined),
    [fingerprint],
  );

  const [draft, setDraft] = useState<Partial<Task> | null>(null);
  const [applied, setApplied] = useState('');
  const [editing, setEditing] = useState<readonly string[]>([]);
  const [held, setHeld] = useState<HeldFields>({});
  const [confirmingDiscard, setConfirmingDiscard] = useState(false);
  const [creating, setCreating] = useState(false);
  const [createError, setCreateError] = useState<string>();
  const [draftClientId] = useState(generateCuid);
  const sending = useRef(false);

  const spaceId = draft?.project?.id ?? (savedTaskId ? stable?.project?.id : undefined);
  const { spaces, space, personalSpace } = useSpaceData({ projectId: spaceId ?? routeSpaceId });
  const statesSpace = spaceId ?? (savedTaskId ? undefined : (seed.project?.id ?? routeSpaceId));
  const statesQuery = useQuery<{ getStatesProject: StateType[] | null }>(GET_STATES_PROJECT, {
    variables: { project: statesSpace },
    skip: !statesSpace,
  });
  const states = statesQuery.data?.getStatesProject ?? NO_STATES;

  const { ediTask } = useTaskUpdate();
  const { setTask } = useTaskCreate();
  const { addTimeEntry, addTimeEntries } = useAddTimeEntry();
  const { removeTimeEntry } = useRemoveTimeEntry();

  // A saved task: the draft becomes the loaded task, then takes each remote change but the
  // fields held here (typed, focused, or being saved) and the description.
  const protectedFields = useMemo(
    () => [...new Set([...editing, ...Object.keys(held)])].sort(),
    [editing, held],
  );
  const mergeKey = stable ? `${fingerprint}\n${protectedFields.join(',')}` : '';
  if (savedTaskId && stable && applied !== mergeKey) {
    setApplied(mergeKey);
    setDraft((previous) =>
      !previous || previous.id !== stable.id
        ? { ...stable, description: loaded?.description }
        : mergeRemote(previous, stable, protectedFields),
    );
  }

  // A new task: its draft is made once per opening, then given what was not known yet. The
  // dialog may stay mounted from a saved task or another new one to this; an opening is told
  // by what it asks for, as callers may hand in equal payloads made afresh.
  const opening = savedTaskId ? `id:${savedTaskId}` : `new:${JSON.stringify(seed)}`;
  const [openedWith, setOpenedWith] = useState(opening);
  const reopened = openedWith !== opening;
  if (reopened) setOpenedWith(opening);
  if (!savedTaskId && (!draft || draft.id || reopened)) {
    setDraft(
      buildNewDraft(seed, {
        routeSpaceId,
        routeListId: category === 'tasks' ? routeSegment : undefined,
        personalSpace,
        findSpace: (id) => spaces?.find((entry) => entry.id === id),
        states,
        currentUser: user ?? (cookieUserId() ? { id: cookieUserId() } : undefined),
      }),
    );
  } else if (!savedTaskId && draft && !draft.project?.id && personalSpace) {
    setDraft({ ...draft, project: personalSpace });
  } else if (!savedTaskId && draft && !draft.stateProject && states.length > 0) {
    setDraft({ ...draft, stateProject: defaultState(states) });
  }

  const hold = useCallback((fields: readonly string[], by: 1 | -1) => {
    setHeld((current) => {
      const next = { ...current };
      for (const field of fields) {
        const count = (next[field] ?? 0) + by;
        if (count > 0) next[field] = count;
        else delete next[field];
      }
      return next;
    });
  }, []);

  const keepUnanswered = useCallback(
    (id: ID, update: Partial<Task>) => {
      const fields: Record<string, () => unknown> = {};
      for (const key of UNANSWERED_FIELDS) {
        if (!(key in update)) continue;
        const value = key === 'length' ? fullLength(update.length) : (update[key] ?? null);
        fields[key] = () => value;
      }
      const entity = client.cache.identify({ __typename: 'Task', id });
      if (entity && Object.keys(fields).length) client.cache.modify({ id: entity, fields });
    },
    [client],
  );

  const saveTimeEntries = useCallback(
    async (task: Task, next: Task['trackingTimes']): Promise<DraftWriteResult> => {
      // Against what the task holds now (an entry being sent shows there already), so that an
      // entry is never sent twice.
      const saved = findTaskInCache(client, task.id)?.trackingTimes ?? task.trackingTimes;
      const { added, removed } = diffTimeEntries(saved, next);
      const adds = await Promise.all(
        added.map((entry) =>
          addTimeEntry(task.id, entry.duration ?? 0, entry.description, entry.startTime, entry.id),
        ),
      );
      const removals = await Promise.all(
        removed.map((entry) => removeTimeEntry(entry.id, task.id)),
      );
      const failed = [...adds, ...removals].find((result) => !result.ok);
      return failed ? { ok: false, error: failed.error } : { ok: true };
    },
    [client, addTimeEntry, removeTimeEntry],
  );

  const updateTask = useCallback(
    async (update: Partial<Task>): Promise<DraftWriteResult> => {
      setDraft((previous) => ({ ...previous, ...update, isUpdated: true }));
      // A new draft only holds the change; it is sent with "New Task".
      if (!savedTaskId || !stable) return { ok: true };
      const fields = Object.keys(update);
      hold(fields, 1);
      try {
        let result: DraftWriteResult = { ok: true };
        if ('trackingTimes' in update) result = await saveTimeEntries(stable, update.trackingTimes);
        // A failed entry does not stop the rest of the change.
        const rest: Partial<Task> = { ...update };
        delete rest.trackingTimes;
        const variables = toEdiTaskVariables(rest, stable.id);
        if (!variables) return result;
        const written = await ediTask({ variables });
        if (!written.ok) return { ok: false, error: written.error };
        keepUnanswered(variables.id, rest);
        // A move leaves the task without its state: the new space's default state is saved next.
        if (variables.newproject && !update.stateProject) {
          const answer = await client.query<{ getStatesProject: StateType[] | null }>({
            query: GET_STATES_PROJECT,
            variables: { project: variables.newproject },
          });
          const state = defaultState(answer.data.getStatesProject ?? []);
          if (state) {
            setDraft((previous) => ({ ...previous, stateProject: state }));
            const moved = await ediTask({
              variables: { id: variables.id, stateProject: state.id },
            });
            if (!moved.ok) return { ok: false, error: moved.error };
          }
        }
        return result;
      } catch (error) {
        return { ok: false, error: error instanceof Error ? error.message : String(error) };
      } finally {
        hold(fields, -1);
      }
    },
    [savedTaskId, stable, hold, saveTimeEntries, ediTask, keepUnanswered, client],
  );

  // A saved task without a state (its space had none when it was made) takes the default once.
  const stateless =
    savedTaskId && stable && !stable.stateProject?.id && states.length > 0 ? stable.id : undefined;
  const defaulted = useRef<ID | undefined>(undefined);
  useEffect(() => {
    if (!stateless || defaulted.current === stateless) return;
    defaulted.current = stateless;
    void updateTask({ stateProject: defaultState(states) });
  }, [stateless, states, updateTask]);

  const setFieldEditing = useCallback((field: keyof Task, on: boolean) => {
    setEditing((current) => {
      const has = current.includes(field);
      if (on === has) return current;
      return on ? [...current, field] : current.filter((entry) => entry !== field);
    });
  }, []);

  const close = useCallback(() => setModal(), [setModal]);
  const handleCloseModal = useCallback(() => {
    if (!savedTaskId && draft?.isUpdated) setConfirmingDiscard(true);
    else close();
  }, [savedTaskId, draft?.isUpdated, close]);

  const createTask = useCallback(async (): Promise<DraftWriteResult> => {
    if (savedTaskId || !draft || sending.current) return { ok: false };
    sending.current = true;
    setCreating(true);
    setCreateError(undefined);
    const now = Date.now();
    const result = await setTask({
      variables: {
        // One id for every attempt: a create the service took but whose answer was lost is
        // taken again as the same task.
        id: draftClientId,
        name: draft.name ?? '',
        project: draft.project?.id ?? personalSpace?.id ?? null,
        stateProject: draft.stateProject?.id ?? states[0]?.id ?? null,
        sprint: draft.sprint?.id ?? null,
        users: refIds(draft.users),
        tags: refIds(draft.tags),
        files: refIds(draft.files),
        ...(draft.color ? { color: draft.color } : {}),
        ...(draft.cover ? { cover: draft.cover } : {}),
        ...(draft.length ? { length: lengthInput(draft.length) } : {}),
        ...(draft.parentTask?.id ? { parentTask: draft.parentTask.id } : {}),
        deadline: draft.deadline ?? null,
        priority: draft.priority ?? null,
        recurrentFrequency: draft.recurrentFrequency ?? null,
        recurrentAmount: draft.recurrentAmount ?? null,
        positionSection: now,
        positionDuedate: now,
        positionAsignee: now,
        isTemplate,
      },
    });
    if (!result.ok || !result.task) {
      sending.current = false;
      setCreating(false);
      const error = result.error ?? 'The task could not be created';
      setCreateError(error);
      return { ok: false, error };
    }
    const id = result.task.id;
    const entries = draft.trackingTimes ?? [];
    if (entries.length > 0) await addTimeEntries(id, entries);
    if (isTemplate) onCreated?.({ id, name: result.task.name ?? draft.name ?? '' });
    close();
    return { ok: true };
  }, [
    savedTaskId,
    draft,
    draftClientId,
    personalSpace,
    states,
    isTemplate,
    setTask,
    addTimeEntries,
    onCreated,
    close,
  ]);

  // A choice of template made for an earlier opening, or overtaken by another, is dropped.
  const templateChoice = useRef(0);
  useEffect(() => {
    templateChoice.current += 1;
  }, [opening]);

  const applyTemplate = useCallback(
    (template: Template) => {
      const first = template.tasks?.[0];
      if (!first) return;
      const choice = ++templateChoice.current;
      const copied: Partial<Task> = {};
      if (first.name) copied.name = first.name;
      if (first.priority !== undefined && first.priority !== null) copied.priority = first.priority;
      if (first.color) copied.color = first.color;
      if (first.cover) copied.cover = first.cover;
      if (first.length) copied.length = first.length;
      void updateTask(copied);
      if (!first.id) return;
      // The templates list leaves out a task's cover and estimate; the task itself has them.
      void client
        .query<{ getTask: Task | null }>({ query: GET_TASK, variables: { id: first.id } })
        .then(({ data }) => {
          const full = data?.getTask;
          if (choice !== templateChoice.current || full?.id !== first.id) return;
          // What was set meanwhile in the draft stays.
          setDraft((previous) => {
            if (!previous) return previous;
            const next = { ...previous };
            if (full.cover && !previous.cover) next.cover = full.cover;
            if (full.length && !previous.length) next.length = full.length;
            return next;
          });
        })
        .catch(() => undefined);
    },
    [client, updateTask],
  );

  const loadError =
    savedTaskId && !taskLoading && !loaded
      ? (taskError?.message ?? 'This task is not available')
      : undefined;

  return {
    draft,
    originalTask: loaded,
    savedTaskId,
    isNew: !savedTaskId,
    isTemplate,
    switching: !!savedTaskId && !!draft?.id && draft.id !== savedTaskId && !loadError,
    loadError,
    updateTask,
    setFieldEditing,
    handleCloseModal,
    confirmingDiscard,
    cancelDiscard: () => setConfirmingDiscard(false),
    discard: close,
    createTask,
    creating,
    createError,
    applyTemplate,
    draftClientId,
    initialDescription: savedTaskId
      ? (loaded?.description ?? loaded?.preview ?? '')
      : (seed.description ?? ''),
    space,
    personalSpace,
    states,
  };
}

/** The open task's ancestors as the client knows them, from the top down, then the task. */
export function useTaskBreadcrumb(
  task: Pick<Task, 'id' | 'name' | 'parentTask'> | null | undefined,
): CrumbTask[] {
  const client = useApolloClient();
  if (!task?.id) return [];
  return breadcrumbChain(task, (id) => findTaskInCache(client, id));
}
