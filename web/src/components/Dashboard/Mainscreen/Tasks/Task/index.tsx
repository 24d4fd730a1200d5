import { memo, useCallback, useState } from 'react';
import type {
  ComponentPropsWithRef,
  HTMLAttributes,
  KeyboardEvent as ReactKeyboardEvent,
  MouseEvent as ReactMouseEvent,
  Ref,
} from 'react';
import {
  type TaskCardWrites,
  useInstalledTaskWrites,
  useOwnTaskWrites,
  useTaskCardState,
} from '../../../../../hooks/tasks/use-task-card';
import { useParams } from '../../../../../hooks/use-params';
import { useLightTranslation } from '../../../../../hooks/general/use-light-translation';
import { useSharedUsers } from '../../../../../hooks/users/use-users';
import type { Project, StateType, Task as TaskType, User } from '../../../../../js/types';
import { DropdownMenu, LazyMenus } from '../../../../../prismel/components/DropdownMenu';
import { TaskMenu } from '../../../../basics/menus/TaskMenu';
import {
  Icon,
  hvChrevronRight,
  hvEllipsis,
  hvPaperclip,
  hvSubtask,
  hvUser,
} from '../../../../../prismel/components/Icons';
import { cn } from '../../../../../prismel/utils/cn';
import { ITEM_MENU_ACTIVE_CLASS } from '../../../../basics/item-styles';
import { ITEM_ATTR } from '../../../../../utils/constants/item-attributes';
import { displayCode } from '../../../../../utils/helpers/display-code';
import { editVariables } from '../../../../../utils/helpers/task-edit-variables';
import { useWidthStep } from '../../../../../hooks/general/use-width-step';
import { DropdownSpaceItem, ListProjects } from '../../../../basics/ListProjects';
import { SpaceBadge } from '../../../../basics/SpaceBadge';
import { SimpleCheckbox } from '../../../../basics/SimpleCheckbox';
import { DueDateDropdown, taskDueDateProps } from '../../../../basics/fields/DueDate';
import { ListDropdown } from '../../../../basics/fields/ListDropdown';
import { PriorityDropdown } from '../../../../basics/fields/PriorityDropdown';
import { StateDropdown } from '../../../../basics/fields/StateDropdown';
import { TagsDropdown } from '../../../../basics/fields/TagsDropdown';
import { AvatarsTrigger, UsersDropdown } from '../../../../basics/fields/UsersDropdown';
import { useTaskBoardStore } from '../../../../stores/use-task-board-store';
import { CompleteControl } from './CompleteControl';
import { SubtasksList } from './SubtasksList';

export { SubtasksList } from './SubtasksList';

/** The row widths from which the space, assignees, priority and due date join a row. */
export const ROW_BREAKPOINTS = [350, 450, 500, 600] as const;

/** How many avatars a card or row draws before it counts the rest. */
const AVATAR_LIMIT = 3;

export interface TaskProps extends Omit<HTMLAttributes<HTMLDivElement>, 'children'> {
  task: TaskType;
  /** A card on the board or a row of the list; by `filters.grid` when not given. */
  view?: 'board' | 'list';
  /** The column the task is shown in, named on the element for the board's drop code. */
  column?: Pick<StateType, 'id' | 'value'>;
  filters?: { grid?: boolean };
  ref?: Ref<HTMLDivElement>;
}

/**
 * One task as a board card or a list row, whose common fields change in place. It writes
 * through what the board installed, else through the task hooks. A column re-renders its
 * cards' wrappers on every pointer move of a drag; a card itself draws again only when its
 * own props change.
 */
export const Task = memo(function Task(props: TaskProps) {
  const installed = useInstalledTaskWrites();
  return installed ? <TaskItem {...props} writes={installed} /> : <TaskWithOwnWrites {...props} />;
});

function TaskWithOwnWrites(props: TaskProps) {
  const writes = useOwnTaskWrites();
  return <TaskItem {...props} writes={writes} />;
}

interface ItemContext {
  task: TaskType;
  writes: TaskCardWrites;
  space: Partial<Project> | undefined;
  allSpaces: boolean;
  update: (partial: Partial<TaskType>) => void;
  openTask: (id: string) => void;
  /** The element id of the task's name, renamed in place from the menu. */
  nameId: string;
  /** One of the task's menus is open. */
  menuOpen: boolean;
  setMenuOpen: (open: boolean) => void;
}

// Elements whose own click must not also open the task.
const OWN_CLICKS = 'button, a, input, label, [role="menuitem"], [role="checkbox"]';

function TaskItem({
  task,
  view,
  column,
  filters,
  writes,
  className,
  ref,
  onClick,
  onKeyDown,
  onPointerEnter,
  onPointerLeave,
  ...rest
}: TaskProps & { writes: TaskCardWrites }) {
  const { project: routeSpace } = useParams();
  const mapped = useTaskBoardStore((s) =>
    task.project?.id ? s.spacesMap[task.project.id] : undefined,
  );
  const [hovered, setHovered] = useState(false);
  const [focused, setFocused] = useState(false);
  const [menuOpen, setMenuOpen] = useState(false);
  const board = view ? view === 'board' : filters?.grid !== false;
  const { setModal, updateTask } = writes;
  const taskId = task.id;
  // A row's width decides which fields it has room for; a card's does not.
  const { ref: measure, step } = useWidthStep<HTMLDivElement>(ROW_BREAKPOINTS);
  const rootRef = useCallback(
    (node: HTMLDivElement | null) => {
      measure(board ? null : node);
      if (typeof ref === 'function') ref(node);
      else if (ref) ref.current = node;
    },
    [board, measure, ref],
  );

  const update = useCallback(
    (partial: Partial<TaskType>) => void updateTask({ variables: editVariables(taskId, partial) }),
    [taskId, updateTask],
  );
  const openTask = useCallback((id: string) => setModal('task', { id }), [setModal]);
  const nameId = `text-dashboard-${task.id}`;
  const context: ItemContext = {
    task,
    writes,
    space: mapped ?? task.project ?? undefined,
    allSpaces: !routeSpace,
    update,
    openTask,
    nameId,
    menuOpen,
    setMenuOpen,
  };

  const open = (event: ReactMouseEvent<HTMLDivElement>) => {
    onClick?.(event);
    const target = event.target as Element;
    // A click in a menu drawn outside the card still reaches it through the component tree.
    if (event.defaultPrevented || !event.currentTarget.contains(target)) return;
    const own = target.closest(OWN_CLICKS);
    if (own && event.currentTarget.contains(own)) return;
    // While the name is edited in place, a click places the caret.
    if (document.getElementById(nameId)?.isContentEditable) return;
    openTask(task.id);
  };
  const openByKey = (event: ReactKeyboardEvent<HTMLDivElement>) => {
    onKeyDown?.(event);
    if (event.key === 'Enter' && event.target === event.currentTarget) openTask(task.id);
  };

  // A board mounts cards by the dozen, and most of their menus are never opened.
  return (
    <LazyMenus>
      <TaskMenu menu="context" task={task} tag={nameId} onOpenChange={setMenuOpen}>
        <div
          {...rest}
          ref={rootRef}
          {...{ [ITEM_ATTR]: task.id }}
          data-column-id={column?.id}
          tabIndex={0}
          className={cn(
            'group/task relative cursor-pointer outline-none [contain:paint] focus-visible:ring-2 focus-visible:ring-blue',
            board
              ? 'flex flex-col gap-2 rounded-medium border border-primaryBorder bg-primary p-3 hover:border-secondaryBorder'
              : 'flex h-9 items-center gap-2 border-b border-primaryBorder pl-10 pr-2 hover:bg-hover',
            menuOpen && ITEM_MENU_ACTIVE_CLASS,
            className,
          )}
          onClick={open}
          onKeyDown={openByKey}
          onPointerEnter={(event) => {
            onPointerEnter?.(event);
            setHovered(true);
          }}
          onPointerLeave={(event) => {
            onPointerLeave?.(event);
            setHovered(false);
          }}
          onFocus={() => setFocused(true)}
          onBlur={(event) => {
            if (!event.currentTarget.contains(event.relatedTarget)) setFocused(false);
          }}
        >
          {board ? (
            <Card context={context} nameId={nameId} active={hovered || focused} />
          ) : (
            <Row context={context} nameId={nameId} active={hovered || focused} step={step} />
          )}
        </div>
      </TaskMenu>
    </LazyMenus>
  );
}

function Name({
  context,
  nameId,
  board,
}: {
  context: ItemContext;
  nameId: string;
  board: boolean;
}) {
  const { task, space } = context;
  const code = displayCode({ idCode: task.idCode, project: space ?? null });
  return (
    <span className={cn('min-w-0', board ? 'line-clamp-2 text-sm' : 'flex items-center gap-2')}>
      {code ? <span className="mr-1.5 shrink-0 text-xs text-tertiaryText">{code}</span> : null}
      <span id={nameId} className={cn('text-primaryText', !board && 'truncate text-sm')}>
        {task.name}
      </span>
    </span>
  );
}

function ParentButton({ context, board }: { context: ItemContext; board: boolean }) {
  const parent = context.task.parentTask;
  if (!parent?.id) return null;
  return (
    <button
      type="button"
      className={cn(
        'truncate text-left text-tertiaryText hover:text-primaryText hover:underline',
        board ? 'max-w-[160px] text-[11px]' : 'max-w-[180px] text-xs',
      )}
      onClick={() => context.openTask(parent.id)}
    >
      {parent.name}
    </button>
  );
}

function Corner({ context, active }: { context: ItemContext; active: boolean }) {
  const { t } = useLightTranslation();
  const { task, nameId, menuOpen, setMenuOpen } = context;
  // The complete control is mounted only under the pointer or focus: it is invisible
  // otherwise, and each one reads the space's states. The menu button stays mounted, only
  // hidden, so that its menu can hand the focus back to it on closing.
  return (
    <span className="flex shrink-0 items-center">
      {/* A slot of its own, so that the fields beside it stay in place under the pointer. */}
      <span className="flex w-6 justify-center">
        {active ? <CompleteControl task={task} /> : null}
      </span>
      <TaskMenu task={task} tag={nameId} onOpenChange={setMenuOpen}>
        <button
          type="button"
          aria-label={t('general.more_actions', 'More actions')}
          className={cn(
            'flex size-6 items-center justify-center rounded-small hover:bg-hover',
            menuOpen
              ? 'opacity-100'
              : 'opacity-0 focus-visible:opacity-100 group-hover/task:opacity-100 group-focus-within/task:opacity-100',
          )}
        >
          <Icon icon={hvEllipsis} size="small" color="tertiaryText" />
        </button>
      </TaskMenu>
    </span>
  );
}

function Row({
  context,
  nameId,
  active,
  step,
}: {
  context: ItemContext;
  nameId: string;
  active: boolean;
  /** How many of the row breakpoints its width reaches. */
  step: number;
}) {
  const { t } = useLightTranslation();
  const { task, update, allSpaces } = context;
  const { selected, anySelected, toggleSelection } = useTaskCardState(task);
  return (
    <>
      <span
        className={cn(
          'absolute left-3 top-1/2 -translate-y-1/2',
          !(selected || anySelected) && 'opacity-0 group-hover/task:opacity-100',
        )}
      >
        <SimpleCheckbox
          checked={selected}
          onCheckedChange={toggleSelection}
          aria-label={t('general.select', 'Select')}
        />
      </span>
      <StateDropdown task={task} updateTask={update} />
      <span className="flex min-w-0 flex-1 items-center gap-2">
        <Name context={context} nameId={nameId} board={false} />
        {task.parentTask?.id ? (
          <>
            <Icon icon={hvChrevronRight} size="xsmall" color="tertiaryText" className="shrink-0" />
            <ParentButton context={context} board={false} />
          </>
        ) : null}
        <SubtasksList task={task} openTask={context.openTask} />
      </span>
      {allSpaces && step >= 1 ? (
        <span className="w-[120px] shrink-0">
          <SpaceMenu context={context} showName />
        </span>
      ) : null}
      {step >= 2 ? (
        <span className="flex w-[80px] shrink-0 justify-end">
          <Assignees context={context} />
        </span>
      ) : null}
      {step >= 3 ? (
        <span className="flex w-[40px] shrink-0 justify-center">
          <PriorityDropdown task={task} updateTask={update} variant="flag" />
        </span>
      ) : null}
      {step >= 4 ? (
        <span className="flex w-[100px] shrink-0">
          <DueDateDropdown variant="tasklist" {...taskDueDateProps(task, update)} />
        </span>
      ) : null}
      <Corner context={context} active={active} />
    </>
  );
}

function Card({
  context,
  nameId,
  active,
}: {
  context: ItemContext;
  nameId: string;
  active: boolean;
}) {
  const { task, update, allSpaces } = context;
  const files = task.files?.length ?? 0;
  return (
    <>
      <span className="absolute right-2 top-2">
        <Corner context={context} active={active} />
      </span>
      {task.parentTask?.id ? <ParentButton context={context} board /> : null}
      <span className="flex min-w-0 items-start gap-1.5 pr-14">
        {task.parentTask?.id ? (
          <Icon icon={hvSubtask} size="xsmall" color="tertiaryText" className="mt-1 shrink-0" />
        ) : null}
        <Name context={context} nameId={nameId} board />
      </span>
      {task.logo ? (
        <img
          src={task.logo}
          alt=""
          loading="lazy"
          className="max-h-[86px] w-full rounded-small object-cover"
        />
      ) : null}
      <span className="flex min-h-5 items-center gap-2">
        <span className="flex items-center gap-2 text-[11px] text-secondaryText">
          {files > 0 ? (
            <span className="flex items-center gap-1" title={String(files)}>
              <Icon icon={hvPaperclip} size="xsmall" />
              {files}
            </span>
          ) : null}
          <SubtasksList task={task} listBoard openTask={context.openTask} />
        </span>
        <span className="ml-auto flex min-w-0 items-center gap-1.5">
          {allSpaces ? <SpaceMenu context={context} showName={false} /> : null}
          <TagsDropdown task={task} updateTask={update} variant="card" />
        </span>
      </span>
      <span className="flex items-center gap-2 border-t border-dashed border-primaryBorder pt-2">
        <PriorityDropdown task={task} updateTask={update} variant="flag" />
        <ListDropdown task={task} updateTask={update} variant="card" />
        <DueDateDropdown variant="taskboard" {...taskDueDateProps(task, update)} />
        <span className="ml-auto">
          <Assignees context={context} />
        </span>
      </span>
    </>
  );
}

// The menu's trigger hands its props and ref down to this button. Only a task with assignees
// reads the directory for their avatars; the open menu reads it for everyone else.
function AssignedAvatars({
  refs,
  ...button
}: ComponentPropsWithRef<'button'> & { refs: NonNullable<TaskType['users']> }) {
  const { resolveUsers } = useSharedUsers();
  return <AvatarsTrigger {...button} users={resolveUsers(refs) as User[]} limit={AVATAR_LIMIT} />;
}

function Assignees({ context }: { context: ItemContext }) {
  const { t } = useLightTranslation();
  const { task, update } = context;
  const refs = task.users ?? [];
  return (
    // The menu compares and toggles members by id, which the task's own references carry.
    <UsersDropdown users={refs as User[]} update={(users) => update({ users })}>
      {refs.length ? (
        <AssignedAvatars refs={refs} />
      ) : (
        <button
          type="button"
          aria-label={t('taskmanagement.nousers', 'No users assigned')}
          className="flex size-7 items-center justify-center rounded-small hover:bg-hover"
        >
          <Icon icon={hvUser} size="small" color="tertiaryText" />
        </button>
      )}
    </UsersDropdown>
  );
}

function SpaceMenu({ context, showName }: { context: ItemContext; showName: boolean }) {
  const { t } = useLightTranslation();
  const { task, space, writes } = context;
  return (
    <DropdownMenu>
      <DropdownMenu.Trigger>
        <button
          type="button"
          aria-label={space?.name ?? t('general.unassigned')}
          className="flex h-7 max-w-full min-w-0 items-center gap-1.5 rounded-small px-1 text-xs text-secondaryText hover:bg-hover"
        >
          {space?.id ? (
            <SpaceBadge space={space} size="3xsmall" showName={showName} />
          ) : showName ? (
            <span className="truncate">{t('general.unassigned')}</span>
          ) : null}
        </button>
      </DropdownMenu.Trigger>
      <DropdownMenu.Content position="bottom" className="max-h-[300px] w-60">
        <ListProjects
          element={task}
          Item={DropdownSpaceItem}
          onClick={(choice) => {
            if (choice && choice.id !== space?.id) void writes.moveProject(task, choice);
          }}
        />
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}

export default Task;
