import { useSortable } from '@dnd-kit/sortable';
import { useState } from 'react';
import type { CSSProperties, KeyboardEvent, MouseEvent, ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import type { Task } from '../../../../../js/types';
import { Icon, hvEllipsis, hvGripVertical } from '../../../../../prismel/components/Icons';
import { cn } from '../../../../../prismel/utils/cn';
import { ownListeners } from '../../../../basics/dnd/own-listeners';
import { TaskMenu } from '../../../../basics/menus/TaskMenu';
import { stateIcon } from '../../../../basics/StateIcon';

// The icon of a task that has no state.
const NO_STATE_ICON = 6;

export interface SubtaskRowProps {
  task: Task;
  /** The row of the task open in the dialog. */
  current: boolean;
  /** The tree's top ("task") or one of its subtasks ("subtask"). */
  version: 'task' | 'subtask';
  onOpen: (id: string) => void;
  /** Drawn in the drag layer, as a copy of the lifted row. */
  lifted?: boolean;
}

/** What a row shows: the grip of a subtask, the state, the name and the menu button. */
function RowBody({
  task,
  version,
  nameId,
  menuOpen,
  setMenuOpen,
}: {
  task: Task;
  version: SubtaskRowProps['version'];
  /** The name element's id, renamed in place from the menu; none in the drag layer. */
  nameId?: string;
  menuOpen: boolean;
  setMenuOpen?: (open: boolean) => void;
}) {
  const { t } = useTranslation();
  const sub = version === 'subtask';
  return (
    <>
      {sub ? (
        <span className="absolute left-1 top-1/2 -translate-y-1/2 opacity-0 group-hover/subtask:opacity-100">
          <Icon icon={hvGripVertical} size="xsmall" color="tertiaryText" />
        </span>
      ) : null}
      {stateIcon(task.stateProject?.icon ?? NO_STATE_ICON, 16)}
      <span id={nameId} className="min-w-0 flex-1 truncate">
        {task.name}
      </span>
      {setMenuOpen ? (
        <TaskMenu task={task} version={version} tag={nameId} onOpenChange={setMenuOpen}>
          <button
            type="button"
            aria-label={t('general.more_actions', 'More actions')}
            className={cn(
              'flex size-6 shrink-0 items-center justify-center rounded-small hover:bg-hover',
              menuOpen
                ? 'opacity-100'
                : 'opacity-0 focus-visible:opacity-100 group-hover/subtask:opacity-100',
            )}
            // The button's own menu; the press must not open the task behind it.
            onClick={(event) => event.stopPropagation()}
          >
            <Icon icon={hvEllipsis} size="small" color="tertiaryText" />
          </button>
        </TaskMenu>
      ) : (
        <span className="size-6 shrink-0" />
      )}
    </>
  );
}

const ROW_CLASSES =
  'group/subtask relative flex h-8 cursor-pointer items-center gap-2 rounded-small pr-1 text-sm text-primaryText outline-none hover:bg-hover focus-visible:ring-2 focus-visible:ring-blue';

function rowClasses(version: SubtaskRowProps['version'], current: boolean, menuOpen: boolean) {
  return cn(
    ROW_CLASSES,
    // Subtasks sit 16 px further in than the top of the tree.
    version === 'subtask' ? 'pl-[28px]' : 'pl-3',
    (current || menuOpen) && 'bg-selected hover:bg-selected',
    // In the light theme a selected row has the hover's colour; the open task's reads bolder.
    current && 'font-medium',
  );
}

/** One row of the panel: opens its task on a click, with the task menu on it and behind "...". */
export function SubtaskRow({ task, current, version, onOpen, lifted = false }: SubtaskRowProps) {
  const [menuOpen, setMenuOpen] = useState(false);
  const nameId = `subtask-name-${task.id}`;
  if (lifted) {
    return (
      <div className={cn(rowClasses(version, current, false), 'bg-primary shadow-xl')}>
        <RowBody task={task} version={version} menuOpen={false} />
      </div>
    );
  }
  const open = (event: MouseEvent<HTMLDivElement>) => {
    // A click in a menu drawn elsewhere still reaches the row through the component tree.
    if (!event.currentTarget.contains(event.target as Node)) return;
    // While the name is edited in place, a click places the caret.
    if (document.getElementById(nameId)?.isContentEditable) return;
    onOpen(task.id);
  };
  const openByKey = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key === 'Enter' && event.target === event.currentTarget) onOpen(task.id);
  };
  const body = (
    <RowBody
      task={task}
      version={version}
      nameId={nameId}
      menuOpen={menuOpen}
      setMenuOpen={setMenuOpen}
    />
  );
  return (
    <TaskMenu menu="context" task={task} version={version} tag={nameId} onOpenChange={setMenuOpen}>
      {version === 'subtask' ? (
        <SortableRow
          id={task.id}
          className={rowClasses(version, current, menuOpen)}
          current={current}
          onClick={open}
          onKeyDown={openByKey}
        >
          {body}
        </SortableRow>
      ) : (
        <div
          role="button"
          tabIndex={0}
          data-testid="subtask-row"
          data-task-id={task.id}
          aria-current={current ? 'true' : undefined}
          className={rowClasses(version, current, menuOpen)}
          onClick={open}
          onKeyDown={openByKey}
        >
          {body}
        </div>
      )}
    </TaskMenu>
  );
}

/** A subtask's row as the drag library moves it. */
function SortableRow({
  id,
  className,
  current,
  onClick,
  onKeyDown,
  children,
}: {
  id: string;
  className: string;
  current: boolean;
  onClick: (event: MouseEvent<HTMLDivElement>) => void;
  onKeyDown: (event: KeyboardEvent<HTMLDivElement>) => void;
  children: ReactNode;
}) {
  const { setNodeRef, attributes, listeners, transform, transition, isDragging } = useSortable({
    id,
  });
  const style: CSSProperties = {
    // Rows move only up and down inside the panel.
    transform: transform ? `translate3d(0, ${transform.y}px, 0)` : undefined,
    transition,
    opacity: isDragging ? 0.3 : undefined,
  };
  const own = ownListeners(listeners);
  return (
    <div
      ref={setNodeRef}
      style={style}
      {...attributes}
      {...own}
      data-testid="subtask-row"
      data-task-id={id}
      aria-current={current ? 'true' : undefined}
      className={className}
      onClick={onClick}
      onKeyDown={(event) => {
        onKeyDown(event);
        own?.onKeyDown?.(event);
      }}
    >
      {children}
    </div>
  );
}
