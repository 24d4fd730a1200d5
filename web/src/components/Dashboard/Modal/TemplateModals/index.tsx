import { useCallback, useEffect, useRef, useState } from 'react';
import { useTaskCreate } from '../../../../hooks/tasks/use-task-create';
import { useCachedTaskName } from '../../../../hooks/templates/use-cached-task-name';
import { useListSourceTasks } from '../../../../hooks/templates/use-list-source-tasks';
import { useTemplates } from '../../../../hooks/templates/use-templates';
import type { ID, Task } from '../../../../js/types';
import { generateCuid } from '../../../../utils/helpers/generate-cuid';
import { lengthInput } from '../../../../utils/helpers/task-edit-variables';
import {
  ListTemplateDialog,
  type ListTemplateTask,
  savedTaskIds,
} from '../../Mainscreen/Profile/Templates/ListTemplateDialog';
import {
  DEFAULT_SPACE_STATES,
  type SpaceStateRow,
  SpaceTemplateDialog,
  savedStates,
} from '../../Mainscreen/Profile/Templates/SpaceTemplateDialog';
import { type ModalState, isModal, useDashboardStore } from '../../../stores/use-dashboard-store';

interface ListSession {
  templateId?: ID;
  name: string;
  rows: ListTemplateTask[];
  listId?: ID;
  project?: ID;
  /** The source list whose tasks were already proposed. */
  proposed?: ID;
  /** Closed while the task dialog is open; back once the modal slot is free again. */
  away: boolean;
}

interface SpaceSession {
  templateId?: ID;
  spaceId?: ID;
  name: string;
  rows: SpaceStateRow[];
  ready: boolean;
}

const rowsOf = (states: readonly { name: string; icon: number }[]): SpaceStateRow[] =>
  states.map((state) => ({ id: generateCuid(), name: state.name, icon: state.icon }));

const untitled = (name: string | undefined) => name?.trim() || 'Untitled';

/** The fields a confirmed row's template task copies from its source task. */
function templateTaskFrom(source: Task) {
  const now = Date.now();
  return {
    id: generateCuid(),
    isTemplate: true,
    name: source.name ?? '',
    stateProject: source.stateProject?.id ?? null,
    project: source.project?.id ?? null,
    color: source.color ?? undefined,
    sprint: source.sprint?.id ?? null,
    tags: (source.tags ?? []).flatMap((tag) => (tag?.id ? [tag.id] : [])),
    users: (source.users ?? []).flatMap((user) => (user?.id ? [user.id] : [])),
    logo: source.logo ?? null,
    cover: source.cover ?? null,
    length: lengthInput(source.length),
    files: (source.files ?? []).flatMap((file) => (file?.id ? [file.id] : [])),
    deadline: source.deadline ?? null,
    priority: source.priority ?? null,
    recurrentFrequency: source.recurrentFrequency ?? null,
    recurrentAmount: source.recurrentAmount ?? null,
    positionSection: now,
    positionDuedate: now,
    positionAsignee: now,
  };
}

/** The space-template and list-template dialogs; always mounted, they follow the slot themselves. */
export function TemplateModals() {
  const setModal = useDashboardStore((s) => s.setModal);
  const templatesApi = useTemplates({ skipQuery: true });
  const { setTask } = useTaskCreate();
  const readListTasks = useListSourceTasks();
  const cachedTaskName = useCachedTaskName();
  const [list, setList] = useState<ListSession>();
  const [space, setSpace] = useState<SpaceSession>();
  const [sourceTasks, setSourceTasks] = useState<Task[]>([]);
  const spaceRead = useRef(0);
  const { getSpaceStates } = templatesApi;

  const takeOver = useCallback(
    (modal: ModalState | undefined) => {
      if (isModal(modal, 'listTemplate')) {
        const file = modal.file ?? {};
        setSourceTasks([]);
        setList({
          templateId: file.templateId,
          name: file.name ?? '',
          rows: (file.tasks ?? []).map((task) => ({ id: task.id, name: task.name })),
          away: false,
        });
        setModal();
        const { project, listId } = file;
        if (project && listId)
          void readListTasks(project, listId)
            .then((tasks) => {
              setSourceTasks(tasks);
              // Proposed once, as pending rows after whatever the dialog holds.
              setList((held) => {
                if (!held) return held;
                const known = new Set(held.rows.map((row) => row.id));
                const proposed = tasks
                  .filter((task) => !known.has(task.id))
                  .map((task) => ({ id: task.id, name: task.name ?? '', pending: true }));
                return { ...held, rows: [...held.rows, ...proposed] };
              });
            })
            .catch(() => undefined);
      } else if (isModal(modal, 'spaceTemplate')) {
        const file = modal.file ?? {};
        const read = ++spaceRead.current;
        const starting = file.templateId || !file.spaceId ? rowsOf(DEFAULT_SPACE_STATES) : [];
        setSpace({
          templateId: file.templateId,
          spaceId: file.spaceId,
          name: file.name ?? '',
          rows: starting,
          ready: !file.spaceId,
        });
        setModal();
        if (file.spaceId)
          void getSpaceStates(file.spaceId)
            .then((states) => {
              if (read !== spaceRead.current) return;
              setSpace(
                (held) =>
                  held && {
                    ...held,
                    ready: true,
                    // An edited template keeps its defaults when its space has no states.
                    rows: held.templateId && states.length === 0 ? held.rows : rowsOf(states),
                  },
              );
            })
            .catch(() => undefined);
      } else if (modal === undefined) {
        // Back from the task dialog: the list dialog shows again, with the names its template
        // tasks have now (one may just have been renamed there). A pending row names a
        // source task, which stays as proposed.
        setList((held) =>
          held?.away
            ? {
                ...held,
                away: false,
                rows: held.rows.map((row) => {
                  if (row.pending) return row;
                  const name = cachedTaskName(row.id);
                  return name === undefined || name === row.name ? row : { ...row, name };
                }),
              }
            : held,
        );
      }
    },
    [cachedTaskName, getSpaceStates, readListTasks, setModal],
  );

  // Takes over an opening and frees the slot at once, so that other dialogs may open; also
  // one made before this host was mounted.
  useEffect(() => {
    const current = useDashboardStore.getState().modal;
    if (isModal(current, 'listTemplate') || isModal(current, 'spaceTemplate'))
      queueMicrotask(() => {
        if (useDashboardStore.getState().modal === current) takeOver(current);
      });
    return useDashboardStore.subscribe((state, previous) => {
      if (state.modal !== previous.modal) takeOver(state.modal);
    });
  }, [takeOver]);

  const updateRows = (change: (rows: ListTemplateTask[]) => ListTemplateTask[]) =>
    setList((held) => held && { ...held, rows: change(held.rows) });

  const openTask = (payload: Parameters<typeof setModal<'task'>>[1]) => {
    setList((held) => held && { ...held, away: true });
    setModal('task', payload);
  };

  const sourceOf = (id: ID) => sourceTasks.find((task) => task.id === id);

  const listDialog =
    list && !list.away ? (
      <ListTemplateDialog
        isEdit={Boolean(list.templateId)}
        name={list.name}
        tasks={list.rows}
        creating={templatesApi.creating || templatesApi.editing}
        onNameChange={(name) => setList({ ...list, name })}
        onAddTask={() =>
          openTask({
            isTemplate: true,
            onCreated: (task: Task) =>
              updateRows((rows) => [...rows, { id: task.id, name: untitled(task.name) }]),
          })
        }
        onEditTask={(id) => {
          const row = list.rows.find((r) => r.id === id);
          const source = row?.pending ? sourceOf(id) : undefined;
          if (row?.pending && source) {
            const fields: Partial<Task> = { ...source };
            delete fields.id;
            delete fields.idCode;
            openTask({
              isTemplate: true,
              aiTask: fields,
              onCreated: (task: Task) =>
                updateRows((rows) =>
                  rows.map((r) =>
                    r.id === id ? { id: task.id, name: task.name?.trim() || r.name } : r,
                  ),
                ),
            });
          } else openTask({ id, isTemplate: true });
        }}
        onRemoveTask={(id) => updateRows((rows) => rows.filter((row) => row.id !== id))}
        onConfirmTask={(id) => {
          const source = sourceOf(id);
          if (!source) return;
          void setTask({ variables: templateTaskFrom(source) }).then((result) => {
            if (!result.ok || !result.task) return;
            const made = result.task;
            updateRows((rows) =>
              rows.map((row) =>
                row.id === id ? { id: made.id, name: made.name ?? row.name } : row,
              ),
            );
          });
        }}
        onCreate={() => {
          const tasks = savedTaskIds(list.rows);
          const name = list.name.trim();
          const saving = list.templateId
            ? templatesApi.editTemplate({ id: list.templateId, name, tasks })
            : templatesApi.createTemplate({ name, type: 'list', tasks });
          // The dialog stays open on a refusal; the transport's toast says why.
          void saving.then((saved) => {
            if (saved) setList(undefined);
          });
        }}
        onClose={() => setList(undefined)}
      />
    ) : null;

  const updateStates = (change: (rows: SpaceStateRow[]) => SpaceStateRow[]) =>
    setSpace((held) => held && { ...held, rows: change(held.rows) });

  const spaceDialog = space ? (
    <SpaceTemplateDialog
      isEdit={Boolean(space.templateId)}
      name={space.name}
      states={space.rows}
      statesReady={space.ready}
      creating={templatesApi.creating || templatesApi.editing}
      onNameChange={(name) => setSpace({ ...space, name })}
      onAddState={() =>
        updateStates((rows) => [...rows, { id: generateCuid(), name: '', icon: 1 }])
      }
      onStateNameChange={(id, name) =>
        updateStates((rows) => rows.map((row) => (row.id === id ? { ...row, name } : row)))
      }
      onStateIconChange={(id, icon) =>
        updateStates((rows) => rows.map((row) => (row.id === id ? { ...row, icon } : row)))
      }
      onRemoveState={(id) => updateStates((rows) => rows.filter((row) => row.id !== id))}
      onCreate={() => {
        if (!space.ready) return;
        const states = savedStates(space.rows).map((row) => ({ name: row.value, icon: row.icon }));
        const name = space.name.trim();
        const saving = space.templateId
          ? templatesApi.editSpaceTemplate({
              id: space.templateId,
              spaceId: space.spaceId,
              name,
              states,
            })
          : templatesApi.createSpaceTemplate({ name, states });
        void saving.then((saved) => {
          if (saved) setSpace(undefined);
        });
      }}
      onClose={() => {
        spaceRead.current += 1;
        setSpace(undefined);
      }}
    />
  ) : null;

  return (
    <>
      {listDialog}
      {spaceDialog}
    </>
  );
}

export default TemplateModals;
