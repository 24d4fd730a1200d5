import { useMemo } from 'react';
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { useSpaceData } from '../../../../hooks/spaces/use-space-data';
import { useTaskComplete } from '../../../../hooks/tasks/use-task-complete';
import { useTaskDialogs } from '../../../../hooks/tasks/use-task-dialogs';
import { useTaskDuplicate } from '../../../../hooks/tasks/use-task-duplicate';
import { useTaskUpdate } from '../../../../hooks/tasks/use-task-update';
import { useSaveAsTemplate } from '../../../../hooks/templates/use-save-as-template';
import type { EdiTaskVariables, ID, Project, Task } from '../../../../js/types';
import {
  Icon,
  hvArrowRightLeft,
  hvBiCalendarMono,
  hvBrackets,
  hvCheck,
  hvClipboardPlus,
  hvCopy,
  hvCopyPlus,
  hvCopyUrl,
  hvEye,
  hvList,
  hvPencil,
  hvRefresh,
  hvSubtask,
  hvTrash,
  hvUserPlus,
} from '../../../../prismel/components/Icons';
import { useClipboard } from '../../../../prismel/providers/ThemeProvider';
import { branchName } from '../../../../utils/helpers/branch-name';
import { displayCode } from '../../../../utils/helpers/display-code';
import { editVariables } from '../../../../utils/helpers/task-edit-variables';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import { ListProjects, type ListProjectsItemProps } from '../../ListProjects';
import { DueDateDropdownContent, taskDueDateProps } from '../../fields/DueDate';
import { ListLists } from './ListLists';
import { ListTasks } from './ListTasks';
import { ListUsers } from './ListUsers';
import type { MenuParts } from './menu-parts';
import { type TaskMenuItem, type TaskMenuVersion, taskMenuItems } from './task-menu-items';

export interface TaskMenuItemsProps {
  task: Task;
  version: TaskMenuVersion;
  hasTag: boolean;
  parts: MenuParts;
  /** Starts renaming the task's name element in place. */
  onRename: () => void;
}

/** The address that opens the task on its space's board. */
export function taskUrl(origin: string, task: Pick<Task, 'id' | 'project'>): string {
  return `${origin}/${task.project?.id ?? ''}/tasks?t=${encodeURIComponent(task.id)}`;
}

/** The assignee ids with `userId` added, or taken out when it is among them. */
export function toggledAssignees(task: Pick<Task, 'users'>, userId: ID): ID[] {
  const ids = (task.users ?? []).map((user) => user.id).filter((id): id is ID => !!id);
  return ids.includes(userId) ? ids.filter((id) => id !== userId) : [...ids, userId];
}

// Sub-menus open in a layer of their own, never taller than this.
const SUB_CLASSES = 'max-h-[300px]';

/** The task menu's entries; mounted only while the menu is open. */
export function TaskMenuItems({ task, version, hasTag, parts, onRename }: TaskMenuItemsProps) {
  const { t } = useTranslation();
  const { Item, Sub, SubTrigger, SubContent } = parts;
  const { canComplete, isCompleted, toggleCompleted } = useTaskComplete(task);
  const { updateTask, moveProject } = useTaskUpdate();
  const { duplicateTask } = useTaskDuplicate();
  const { handleDeleteTask } = useTaskDialogs();
  const { saveAsTemplate } = useSaveAsTemplate();
  const copy = useClipboard();
  const setModal = useDashboardStore((s) => s.setModal);
  const projectId = task.project?.id ?? undefined;
  const { space: mine, resolveProject } = useSpaceData({ projectId });
  const space: Partial<Project> | undefined =
    mine ?? resolveProject(task.project ?? undefined) ?? undefined;

  const edit = (variables: EdiTaskVariables) => void updateTask({ variables });
  const update = (partial: Partial<Task>) => edit(editVariables(task.id, partial));
  const open = () => setModal('task', { id: task.id });
  // The space list takes its rows as a component; one made per render would remount them.
  const SpaceItem = useMemo(
    () =>
      function SpaceItem({ onClick, children }: ListProjectsItemProps) {
        return <Item onSelect={onClick}>{children}</Item>;
      },
    [Item],
  );

  const entry = (label: string, icon: ReactNode, onSelect: () => void, key: string) => (
    <Item key={key} onSelect={onSelect}>
      {icon}
      {label}
    </Item>
  );
  const sub = (key: string, label: string, icon: ReactNode, body: ReactNode, wide = false) => (
    <Sub key={key}>
      <SubTrigger>
        {icon}
        {label}
      </SubTrigger>
      <SubContent className={wide ? `${SUB_CLASSES} w-auto` : `${SUB_CLASSES} w-60`}>
        {body}
      </SubContent>
    </Sub>
  );
  const glyph = (icon: Parameters<typeof Icon>[0]['icon']) => (
    <Icon icon={icon} size="small" color="tertiaryText" />
  );

  const draw: Record<TaskMenuItem, () => ReactNode> = {
    complete: () =>
      entry(
        isCompleted
          ? t('task_menu.mark_not_complete', 'Mark as not complete')
          : t('task_menu.mark_complete', 'Mark as complete'),
        isCompleted ? glyph(hvRefresh) : <Icon icon={hvCheck} size="small" color="green" />,
        () => void toggleCompleted(),
        'complete',
      ),
    open: () => entry(t('general.open', 'Open'), glyph(hvEye), open, 'open'),
    edit: () => entry(t('general.edit', 'Edit'), glyph(hvPencil), open, 'edit'),
    rename: () => entry(t('general.rename', 'Rename'), glyph(hvPencil), onRename, 'rename'),
    dueDate: () =>
      sub(
        'dueDate',
        t('taskmanagement.duedate', 'Due date'),
        glyph(hvBiCalendarMono),
        <DueDateDropdownContent {...taskDueDateProps(task, update)} />,
        true,
      ),
    duplicate: () =>
      entry(
        t('general.duplicate', 'Duplicate'),
        glyph(hvCopyPlus),
        () => void duplicateTask(task),
        'duplicate',
      ),
    moveTo: () =>
      sub(
        'moveTo',
        t('general.moveto', 'Move to'),
        glyph(hvArrowRightLeft),
        <ListProjects
          element={task}
          Item={SpaceItem}
          onClick={(choice) => {
            if (choice && choice.id !== projectId) void moveProject(task, choice);
          }}
        />,
      ),
    addToList: () =>
      sub(
        'addToList',
        t('task_menu.add_to_list', 'Add To List'),
        glyph(hvList),
        <ListLists
          task={task}
          project={projectId}
          Item={Item}
          onChange={(sprint) => edit({ id: task.id, sprint })}
        />,
      ),
    assignTo: () =>
      sub(
        'assignTo',
        t('general.assignto', 'Assign to'),
        glyph(hvUserPlus),
        <ListUsers
          task={task}
          Item={Item}
          onClick={(userId) => edit({ id: task.id, users: toggledAssignees(task, userId) })}
        />,
      ),
    subIssueOf: () =>
      sub(
        'subIssueOf',
        t('task_menu.mark_subissue_of', 'Mark as sub-issue of...'),
        glyph(hvSubtask),
        <ListTasks
          task={task}
          Item={Item}
          relation="parent"
          onSelect={(chosen) => edit({ id: task.id, parentTask: chosen.id })}
        />,
      ),
    parentOf: () =>
      sub(
        'parentOf',
        t('task_menu.mark_parent_of', 'Mark as parent of...'),
        glyph(hvSubtask),
        <ListTasks
          task={task}
          Item={Item}
          relation="child"
          onSelect={(chosen) => edit({ id: chosen.id, parentTask: task.id })}
        />,
      ),
    copyId: () =>
      entry(
        t('task_menu.copy_id', 'Copy ID'),
        glyph(hvCopy),
        () => {
          // A task the service has not numbered yet has no code to copy.
          const code = displayCode({ idCode: task.idCode, project: space ?? null });
          if (code) void copy(code, 'ID');
        },
        'copyId',
      ),
    copyBranch: () =>
      entry(
        t('task_menu.copy_branch_name', 'Copy branch name'),
        glyph(hvBrackets),
        () => void copy(branchName(task, space), 'Branch name'),
        'copyBranch',
      ),
    copyUrl: () =>
      entry(
        t('general.copyurl', 'Copy URL'),
        glyph(hvCopyUrl),
        () => void copy(taskUrl(window.location.origin, task), 'URL'),
        'copyUrl',
      ),
    saveAsTemplate: () =>
      entry(
        t('templates.save_as', 'Save as template'),
        glyph(hvClipboardPlus),
        // The template is saved, and its toast shown, once the task dialog has made its task.
        () => void saveAsTemplate({ type: 'task', name: task.name ?? '', task }),
        'saveAsTemplate',
      ),
    delete: () =>
      entry(t('general.delete', 'Delete'), glyph(hvTrash), () => handleDeleteTask(task), 'delete'),
  };

  return <>{taskMenuItems({ version, hasTag, canComplete }).map((item) => draw[item]())}</>;
}
