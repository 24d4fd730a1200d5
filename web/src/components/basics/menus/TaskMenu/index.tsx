import { useEffect, useRef, useState } from 'react';
import type { MutableRefObject, ReactNode, SyntheticEvent } from 'react';
import { useEditText } from '../../../../hooks/general/use-edit-text';
import { useRenderedText } from '../../../../hooks/general/use-rendered-text';
import { useTaskUpdate } from '../../../../hooks/tasks/use-task-update';
import type { Task } from '../../../../js/types';
import { ContextMenu } from '../../../../prismel/components/ContextMenu';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { CONTEXT_PARTS, DROPDOWN_PARTS } from './menu-parts';
import { TaskMenuItems } from './TaskMenuItems';

export { ListLists } from './ListLists';
export { ListTasks } from './ListTasks';
export { ListUsers } from './ListUsers';
export { taskMenuItems, TASK_MENU_ITEMS } from './task-menu-items';
export type { TaskMenuItem } from './task-menu-items';

export interface TaskMenuProps {
  /** "context" opens on a right click; anything else is a drop-down on the trigger. */
  menu?: string;
  task: Task;
  /** "basic" on board cards and rows, "task" in the dialog, "subtask" in the subtasks panel. */
  version?: 'basic' | 'task' | 'subtask';
  /** The element id of the task's name, edited in place by "Rename". */
  tag?: string;
  onOpenChange?: (open: boolean) => void;
  children: ReactNode;
}

// A press or a key in the menu must not reach what hosts the trigger in the component tree
// (a card's drag sensor, its click that opens the task): the menu is drawn elsewhere.
// A right click in it must not open the host's own context menu either.
const stop = (event: SyntheticEvent) => event.stopPropagation();
const keepInside = { onPointerDown: stop, onKeyDown: stop, onContextMenu: stop };

const CONTENT_CLASSES = 'w-60';

/**
 * Renames the task's name element in place. It outlives the menu, which is gone once
 * "Rename" is chosen, and hands its start to the menu through `startRef`.
 */
function InlineRename({
  tag,
  task,
  startRef,
}: {
  tag: string;
  task: Task;
  startRef: MutableRefObject<(() => void) | null>;
}) {
  const { updateTask } = useTaskUpdate();
  const name = task.name ?? '';
  const { isEditing, enableTextEditing } = useEditText({
    id: tag,
    onSave: (text) => {
      const next = text.trim();
      // A refusal rolls the cache back and the stored name shows again; the transport says why.
      if (next && next !== name) void updateTask({ variables: { id: task.id, name: next } });
    },
  });
  const keepRendered = useRenderedText(tag, name, isEditing);
  useEffect(() => {
    startRef.current = () => {
      keepRendered();
      enableTextEditing();
    };
    return () => {
      startRef.current = null;
    };
  });
  return null;
}

/** The one menu of a task, as a context menu on its trigger or as a drop-down behind it. */
export function TaskMenu({
  menu,
  task,
  version = 'basic',
  tag,
  onOpenChange,
  children,
}: TaskMenuProps) {
  const [open, setOpen] = useState(false);
  // The renamer is mounted from the first opening on, so that a card never shown a menu pays
  // nothing for it.
  const [armed, setArmed] = useState(false);
  const startRename = useRef<(() => void) | null>(null);
  // The closing menu hands the focus back to its trigger; after "Rename" the name keeps it,
  // or its editing would end on that blur.
  const renaming = useRef(false);
  const onCloseAutoFocus = (event: Event) => {
    if (renaming.current) event.preventDefault();
    renaming.current = false;
  };
  const change = (next: boolean) => {
    if (next) setArmed(true);
    setOpen(next);
    onOpenChange?.(next);
  };
  const renamer =
    armed && tag ? <InlineRename tag={tag} task={task} startRef={startRename} /> : null;
  const items = (context: boolean) => (
    <TaskMenuItems
      task={task}
      version={version}
      hasTag={!!tag}
      parts={context ? CONTEXT_PARTS : DROPDOWN_PARTS}
      onRename={() => {
        renaming.current = true;
        startRename.current?.();
      }}
    />
  );

  if (menu === 'context') {
    return (
      <>
        <ContextMenu onOpenChange={change}>
          <ContextMenu.Trigger>{children}</ContextMenu.Trigger>
          <ContextMenu.Content
            className={CONTENT_CLASSES}
            onCloseAutoFocus={onCloseAutoFocus}
            {...keepInside}
          >
            {items(true)}
          </ContextMenu.Content>
        </ContextMenu>
        {renamer}
      </>
    );
  }
  return (
    <>
      <DropdownMenu open={open} onOpenChange={change}>
        <DropdownMenu.Trigger>{children}</DropdownMenu.Trigger>
        <DropdownMenu.Content
          position="bottom"
          align="end"
          className={CONTENT_CLASSES}
          onCloseAutoFocus={onCloseAutoFocus}
          {...keepInside}
        >
          {items(false)}
        </DropdownMenu.Content>
      </DropdownMenu>
      {renamer}
    </>
  );
}

export default TaskMenu;
