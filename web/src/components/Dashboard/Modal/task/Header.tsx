import { useTranslation } from 'react-i18next';
import type { InitializedTask } from '../../../../hooks/tasks/use-initialize-task';
import type { Project, Task } from '../../../../js/types';
import { Badge } from '../../../../prismel/components/Badge';
import { Button } from '../../../../prismel/components/Button';
import { ButtonIcon } from '../../../../prismel/components/ButtonIcon';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import {
  Icon,
  hvClose,
  hvEllipsis,
  hvPanelLeft,
  hvSpinner,
} from '../../../../prismel/components/Icons';
import { cn } from '../../../../prismel/utils/cn';
import { ListDropdown } from '../../../basics/fields/ListDropdown';
import { DropdownSpaceItem, ListProjects } from '../../../basics/ListProjects';
import { TaskMenu } from '../../../basics/menus/TaskMenu';
import { SpaceBadge } from '../../../basics/SpaceBadge';
import { TemplatePicker } from '../../../basics/TemplatePicker';
import { Navigation } from './Navigation';
import { Route } from './Route';

export interface HeaderProps {
  task: InitializedTask;
  isSubtasksOpen: boolean;
  toggleSubtasks: () => void;
}

/** A change of space: the new space's default state follows; a new draft drops what was the old space's. */
function spaceChange(draft: Partial<Task>, space: Project, isNew: boolean): Partial<Task> {
  const change: Partial<Task> = { project: space, stateProject: undefined };
  if (!isNew) return change;
  const members = space.users?.map((user) => user.id);
  return {
    ...change,
    sprint: undefined,
    tags: undefined,
    ...(members ? { users: (draft.users ?? []).filter((user) => members.includes(user.id!)) } : {}),
  };
}

function SpaceChooser({ task }: { task: InitializedTask }) {
  const { t } = useTranslation();
  const { draft, space, isNew, updateTask } = task;
  const current = space ?? (draft?.project?.id ? draft.project : undefined);
  return (
    <DropdownMenu>
      <DropdownMenu.Trigger>
        <button
          type="button"
          data-testid="task-space"
          className="flex min-w-0 items-center gap-1.5 rounded-small px-1.5 py-1 text-sm text-primaryText hover:bg-hover"
        >
          {current ? (
            <SpaceBadge
              space={current}
              size="2xsmall"
              nameClassName="max-w-[100px] truncate text-sm"
            />
          ) : (
            <span className="text-tertiaryText">{t('general.unassigned')}</span>
          )}
        </button>
      </DropdownMenu.Trigger>
      <DropdownMenu.Content position="bottom" className="max-h-[320px] w-60">
        <ListProjects
          projectId={current?.id ?? undefined}
          Item={DropdownSpaceItem}
          onClick={(chosen) => {
            if (!chosen || chosen.id === draft?.project?.id) return;
            void updateTask(spaceChange(draft ?? {}, chosen, isNew));
          }}
        />
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}

/** The dialog's top bar: panel, navigation, space and list, path, and the task's actions. */
export function Header({ task, isSubtasksOpen, toggleSubtasks }: HeaderProps) {
  const { t } = useTranslation();
  const { draft, isNew, isTemplate, switching, loadError, savedTaskId } = task;
  const saved = !isNew && !loadError && draft?.id === savedTaskId ? (draft as Task) : undefined;
  return (
    <header className="flex h-12 w-full shrink-0 items-center gap-1 border-b border-primaryBorder px-3">
      {isNew ? null : (
        <ButtonIcon
          variant="ghost"
          size="small"
          shadow={false}
          aria-label="Subtasks panel"
          aria-pressed={isSubtasksOpen}
          className={cn('hidden min-[1300px]:flex', isSubtasksOpen && 'bg-hover')}
          icon={<Icon icon={hvPanelLeft} color={isSubtasksOpen ? 'blue' : 'secondaryText'} />}
          onClick={toggleSubtasks}
        />
      )}
      {isNew ? null : <Navigation taskId={savedTaskId} />}
      {!isTemplate && draft && !loadError ? (
        <>
          {isNew ? null : <span aria-hidden className="mx-1 h-5 w-px bg-primaryBorder" />}
          <SpaceChooser task={task} />
          <span className="text-tertiaryText">/</span>
          <ListDropdown
            task={draft as Task}
            updateTask={(update) => void task.updateTask(update)}
          />
        </>
      ) : null}
      {saved ? <Route task={saved} space={task.space} /> : null}
      <span className="flex-1" />
      {isTemplate ? (
        <Badge variant="grey" size="2xsmall">
          {t('templates.badge', 'Template')}
        </Badge>
      ) : null}
      {switching ? (
        <span role="status" aria-label={t('general.loading')}>
          <Icon icon={hvSpinner} animate="spin" size="small" />
        </span>
      ) : null}
      {isNew && !isTemplate ? <TemplatePicker kind="task" onSelect={task.applyTemplate} /> : null}
      {isNew ? (
        <Button
          size="small"
          version="squared"
          isLoading={task.creating}
          disabled={task.creating}
          onClick={() => void task.createTask()}
        >
          {isTemplate
            ? t('templates.save_task', 'Save to template')
            : t('general.createtask', 'New Task')}
        </Button>
      ) : null}
      {saved ? (
        <TaskMenu task={saved} version={saved.parentTask?.id ? 'subtask' : 'basic'}>
          <ButtonIcon
            variant="ghost"
            size="small"
            shadow={false}
            aria-label="Task menu"
            icon={<Icon icon={hvEllipsis} color="secondaryText" />}
          />
        </TaskMenu>
      ) : null}
      <ButtonIcon
        variant="ghost"
        size="small"
        shadow={false}
        aria-label="Close"
        icon={<Icon icon={hvClose} color="secondaryText" />}
        onClick={task.handleCloseModal}
      />
    </header>
  );
}
