import type { ReactNode } from 'react';
import type { ID } from '../../../../../js/types';
import { Button } from '../../../../../prismel/components/Button';
import { ButtonIcon } from '../../../../../prismel/components/ButtonIcon';
import {
  Icon,
  hvCheck,
  hvClose,
  hvPencil,
  hvPlus,
  hvTask,
} from '../../../../../prismel/components/Icons';
import { TemplateDialogFrame } from './TemplateDialogFrame';

/** A task row of a list template; a pending one is proposed and not yet a template task. */
export interface ListTemplateTask {
  id: ID;
  name: string;
  pending?: boolean;
}

export interface ListTemplateDialogProps {
  isEdit: boolean;
  name: string;
  tasks: ListTemplateTask[];
  creating: boolean;
  onNameChange: (name: string) => void;
  onAddTask: () => void;
  onEditTask: (id: ID) => void;
  onRemoveTask: (id: ID) => void;
  onConfirmTask?: (id: ID) => void;
  onCreate: () => void;
  onClose: () => void;
}

/** The ids a list template is saved with: the confirmed rows only. */
export function savedTaskIds(tasks: readonly ListTemplateTask[]): ID[] {
  return tasks.filter((task) => !task.pending).map((task) => task.id);
}

/** A row's small action, named after what it does and the task it does it to. */
function RowAction({
  verb,
  name,
  icon,
  onClick,
  tooltip = true,
  className,
}: {
  verb: string;
  name: string;
  icon: ReactNode;
  onClick: () => void;
  tooltip?: boolean;
  className?: string;
}) {
  return (
    <ButtonIcon
      title={tooltip ? verb : undefined}
      aria-label={`${verb} ${name || 'Untitled'}`}
      variant="ghost"
      size="xsmall"
      shadow={false}
      className={className}
      icon={icon}
      onClick={onClick}
    />
  );
}

export function ListTemplateDialog({
  isEdit,
  name,
  tasks,
  creating,
  onNameChange,
  onAddTask,
  onEditTask,
  onRemoveTask,
  onConfirmTask,
  onCreate,
  onClose,
}: ListTemplateDialogProps) {
  const canSave = name.trim() !== '' && !creating;
  const anyPending = tasks.some((task) => task.pending);
  return (
    <TemplateDialogFrame
      dialog="ListTemplateDialog"
      title={isEdit ? 'Edit · List template' : 'Create · List template'}
      hint="Group a set of tasks under a named list."
      namePlaceholder="List name"
      name={name}
      onNameChange={onNameChange}
      isEdit={isEdit}
      canSave={canSave}
      creating={creating}
      onCreate={onCreate}
      onClose={onClose}
      className="z-[4000] max-h-[92vh] w-[460px] max-w-[92vw] gap-4 px-0 pb-4"
    >
      <div className="flex flex-col gap-1.5 px-6">
        <span className="text-xs font-medium text-secondaryText">Tasks</span>
        <div className="flex max-h-[280px] flex-col overflow-y-auto rounded-lg border border-primaryBorder p-2">
          {tasks.length === 0 ? (
            <p className="px-1 py-2 text-xs text-tertiaryText">No tasks added yet</p>
          ) : (
            <ul aria-label="Tasks" className="m-0 flex flex-col gap-1 p-0">
              {tasks.map((task) => (
                <li
                  key={task.id}
                  data-pending={task.pending ? 'true' : undefined}
                  className={
                    task.pending
                      ? 'flex list-none items-center gap-2 rounded-md border border-dashed border-primaryBorder px-2 py-1'
                      : 'group flex list-none items-center gap-2 rounded-md px-2 py-1 hover:bg-secondary-hover'
                  }
                >
                  <Icon icon={hvTask} size="small" color="tertiaryText" />
                  {task.pending ? (
                    <>
                      <span className="min-w-0 flex-1 truncate text-sm text-primaryText">
                        {task.name || 'Untitled'}
                      </span>
                      <RowAction
                        verb="Confirm"
                        name={task.name}
                        icon={<Icon icon={hvCheck} size="xsmall" color="green" />}
                        onClick={() => onConfirmTask?.(task.id)}
                      />
                      <RowAction
                        verb="Edit"
                        name={task.name}
                        icon={<Icon icon={hvPencil} size="xsmall" color="primaryText" />}
                        onClick={() => onEditTask(task.id)}
                      />
                      <RowAction
                        verb="Discard"
                        name={task.name}
                        icon={<Icon icon={hvClose} size="2xsmall" color="primaryText" />}
                        onClick={() => onRemoveTask(task.id)}
                      />
                    </>
                  ) : (
                    <>
                      <button
                        type="button"
                        className="min-w-0 flex-1 truncate text-left text-sm text-primaryText"
                        onClick={() => onEditTask(task.id)}
                      >
                        {task.name || 'Untitled'}
                      </button>
                      <RowAction
                        verb="Remove"
                        name={task.name}
                        tooltip={false}
                        className="opacity-0 group-hover:opacity-100 focus-visible:opacity-100"
                        icon={<Icon icon={hvClose} size="2xsmall" color="primaryText" />}
                        onClick={() => onRemoveTask(task.id)}
                      />
                    </>
                  )}
                </li>
              ))}
            </ul>
          )}
        </div>
        <Button
          variant="ghost"
          size="small"
          width="fit"
          startAdornment={<Icon icon={hvPlus} size="small" />}
          onClick={onAddTask}
        >
          Add task
        </Button>
        {anyPending ? (
          <p role="note" className="rounded-md bg-yellow/10 px-2 py-1.5 text-xs text-yellow">
            Some tasks are still awaiting review. Approve, edit, or discard each one — pending tasks
            are not saved to the template.
          </p>
        ) : null}
      </div>
    </TemplateDialogFrame>
  );
}

export default ListTemplateDialog;
