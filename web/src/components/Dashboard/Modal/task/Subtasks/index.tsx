import {
  DndContext,
  type DragEndEvent,
  type DragStartEvent,
  DragOverlay,
  KeyboardSensor,
  closestCenter,
  useSensor,
  useSensors,
} from '@dnd-kit/core';
import {
  SortableContext,
  hasSortableData,
  sortableKeyboardCoordinates,
  verticalListSortingStrategy,
} from '@dnd-kit/sortable';
import { useEffect, useId, useMemo, useState } from 'react';
import { createPortal } from 'react-dom';
import { useTranslation } from 'react-i18next';
import { useSubtaskPosition } from '../../../../../hooks/tasks/use-subtask-position';
import { useSubtasks } from '../../../../../hooks/tasks/use-subtasks';
import type { ID, Task } from '../../../../../js/types';
import { Icon, hvSubtask } from '../../../../../prismel/components/Icons';
import { Skeleton } from '../../../../../prismel/components/Skeleton';
import { PromptPointerSensor } from '../../../../basics/dnd/prompt-pointer-sensor';
import { useDashboardStore } from '../../../../stores/use-dashboard-store';
import { AddSubtask } from './AddSubtask';
import { SubtaskRow } from './SubtaskRow';

export interface SubtasksProps {
  /** The dialog's draft. */
  task: Partial<Task>;
  isNew: boolean;
  isSubtasksOpen: boolean;
  /** The task as last loaded from the service. */
  originalTask?: Task | null;
  isTemplate?: boolean;
}

/** The drop area of a tree's subtasks. */
export function subtasksDropArea(rootId: ID): string {
  return `subtasks-modal-${rootId}`;
}

// Above the dialog and everything else, so that the lifted row never slips under a layer.
const DRAG_LAYER = 9999;

// Enter belongs to the row (it opens the task); Space picks a row up and puts it down.
const KEYBOARD_CODES = { start: ['Space'], cancel: ['Escape'], end: ['Space'] };

function Panel({ taskId, isTemplate }: { taskId: ID; isTemplate: boolean }) {
  const { t } = useTranslation();
  const titleId = useId();
  const { root, subtasks, loading } = useSubtasks({ taskId, isTemplate });
  const { moveSubtask } = useSubtaskPosition();
  const setModal = useDashboardStore((s) => s.setModal);
  const open = (id: ID) => setModal('task', isTemplate ? { id, isTemplate } : { id });

  const sensors = useSensors(
    // A few pixels of travel before a drag, so that a click still opens the row.
    useSensor(PromptPointerSensor, { activationConstraint: { distance: 5 } }),
    useSensor(KeyboardSensor, {
      coordinateGetter: sortableKeyboardCoordinates,
      keyboardCodes: KEYBOARD_CODES,
    }),
  );
  const ids = useMemo(() => subtasks.map((sub) => sub.id), [subtasks]);
  const [lifted, setLifted] = useState<Task | undefined>();
  const area = root ? subtasksDropArea(root.id) : '';
  const dragging = lifted !== undefined;
  useEffect(() => {
    if (!dragging) return;
    // Escape during a drag cancels the drag only: marked as handled before the dialog's own
    // listener (on the document, capturing) would close the dialog around the panel.
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') event.preventDefault();
    };
    window.addEventListener('keydown', onKey, { capture: true });
    return () => window.removeEventListener('keydown', onKey, { capture: true });
  }, [dragging]);

  const onDragStart = ({ active }: DragStartEvent) =>
    setLifted(subtasks.find((sub) => sub.id === active.id));
  const onDragEnd = ({ active, over }: DragEndEvent) => {
    setLifted(undefined);
    if (!over || !hasSortableData(over) || over.data.current.sortable.containerId !== area) return;
    const from = ids.indexOf(String(active.id));
    const to = over.data.current.sortable.index;
    if (from < 0 || from === to) return;
    void moveSubtask(subtasks, from, to);
  };

  return (
    <aside
      data-testid="subtasks-panel"
      aria-labelledby={titleId}
      className="flex h-full min-h-0 w-[250px] shrink-0 flex-col border-r border-primaryBorder"
    >
      <header className="flex h-10 shrink-0 items-center gap-2 px-3 text-sm font-medium text-primaryText">
        <Icon icon={hvSubtask} size="small" color="secondaryText" />
        <span id={titleId}>{t('taskmanagement.subtasks')}</span>
      </header>
      <div className="min-h-0 flex-1 overflow-y-auto px-1 pb-2">
        {!root ? (
          loading ? (
            <div data-testid="subtasks-loading" className="flex flex-col gap-2 px-2 py-1">
              <Skeleton fullWidth height={20} />
              <Skeleton fullWidth height={20} />
            </div>
          ) : null
        ) : (
          <>
            <SubtaskRow task={root} version="task" current={root.id === taskId} onOpen={open} />
            <DndContext
              sensors={sensors}
              collisionDetection={closestCenter}
              onDragStart={onDragStart}
              onDragEnd={onDragEnd}
              onDragCancel={() => setLifted(undefined)}
            >
              <SortableContext id={area} items={ids} strategy={verticalListSortingStrategy}>
                {subtasks.map((sub) => (
                  <SubtaskRow
                    key={sub.id}
                    task={sub}
                    version="subtask"
                    current={sub.id === taskId}
                    onOpen={open}
                  />
                ))}
              </SortableContext>
              {createPortal(
                <DragOverlay zIndex={DRAG_LAYER}>
                  {lifted ? (
                    <div data-testid="subtask-drag-overlay" className="w-[240px] cursor-grabbing">
                      <SubtaskRow
                        task={lifted}
                        version="subtask"
                        current={lifted.id === taskId}
                        onOpen={open}
                        lifted
                      />
                    </div>
                  ) : null}
                </DragOverlay>,
                document.body,
              )}
            </DndContext>
            <AddSubtask root={root} subtasks={subtasks} />
          </>
        )}
      </div>
    </aside>
  );
}

/**
 * The task's family beside the dialog: its top-level task and that task's direct subtasks.
 * Nothing for a new task, a draft without id or a closed panel, so that nothing of it loads.
 */
export default function Subtasks({
  isNew,
  isSubtasksOpen,
  task,
  isTemplate = false,
}: SubtasksProps) {
  if (isNew || !isSubtasksOpen || !task.id) return null;
  return <Panel taskId={task.id} isTemplate={isTemplate} />;
}
