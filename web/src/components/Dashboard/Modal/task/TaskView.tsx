import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import type { SpaceEntry } from '../../../../hooks/spaces/use-space-data';
import type { DraftWriteResult } from '../../../../hooks/tasks/use-initialize-task';
import type { Task, User } from '../../../../js/types';
import {
  Icon,
  hvCircleCircle,
  hvClock,
  hvFlag,
  hvLong,
  hvTag,
  hvBiCalendarMono,
  hvUsers,
} from '../../../../prismel/components/Icons';
import type { IconComponent } from '../../../../prismel/components/Icons';
import { Separator } from '../../../../prismel/components/Separator';
import { DueDateDropdown, taskDueDateProps } from '../../../basics/fields/DueDate';
import { EstimateDropdown } from '../../../basics/fields/EstimateDropdown';
import { PriorityDropdown } from '../../../basics/fields/PriorityDropdown';
import { StateDropdown } from '../../../basics/fields/StateDropdown';
import { TagsDropdown } from '../../../basics/fields/TagsDropdown';
import { TrackTimeDropdown } from '../../../basics/fields/TrackTimeDropdown';
import { UsersDropdown } from '../../../basics/fields/UsersDropdown';
import { Cover } from './Cover';
import { Description } from './Description';
import { TaskName } from './TaskName';

export interface TaskViewProps {
  draft: Partial<Task>;
  isNew: boolean;
  isTemplate: boolean;
  space: SpaceEntry | undefined;
  description: string;
  updateTask: (update: Partial<Task>) => Promise<DraftWriteResult>;
  setFieldEditing: (field: keyof Task, editing: boolean) => void;
}

function Row({
  icon,
  label,
  children,
}: {
  icon: IconComponent;
  label: string;
  children: ReactNode;
}) {
  return (
    <>
      <span className="flex h-8 items-center gap-2 text-[12px] text-tertiaryText">
        <Icon icon={icon} size="small" color="tertiaryText" />
        {label}
      </span>
      <div className="flex min-h-8 min-w-0 items-center">{children}</div>
    </>
  );
}

/** The task's fields: cover, name, the property rows and the description. */
export function TaskView({
  draft,
  isNew,
  isTemplate,
  space,
  description,
  updateTask,
  setFieldEditing,
}: TaskViewProps) {
  const { t } = useTranslation();
  // The pickers take a whole task; the draft of a new one has no id yet.
  const task = draft as Task;
  const members = space?.users ?? [];
  const chosen = (draft.users ?? []).map(
    (user) => members.find((member) => member.id === user.id) ?? (user as User),
  );
  const report = (update: Partial<Task>) => void updateTask(update);
  return (
    <div data-ai-bar-anchor className="mx-auto flex w-full max-w-[720px] flex-col gap-4 px-10 py-6">
      <Cover cover={draft.cover} updateTask={report} />
      <TaskName
        name={draft.name ?? ''}
        isNew={isNew}
        updateTask={report}
        setFieldEditing={setFieldEditing}
      />
      <div className="grid grid-cols-[110px_minmax(0,1fr)] items-center gap-x-3 gap-y-1">
        <Row icon={hvCircleCircle} label={t('task_view.state', 'State')}>
          <StateDropdown task={task} variant="taskview" updateTask={report} />
        </Row>
        <Row icon={hvUsers} label={t('task_view.assignees', 'Assignees')}>
          <UsersDropdown allUsers={members} users={chosen} update={(users) => report({ users })} />
        </Row>
        <Row icon={hvBiCalendarMono} label={t('task_view.due_date', 'Due Date')}>
          <DueDateDropdown variant="taskview" {...taskDueDateProps(draft, report)} />
        </Row>
        <Row icon={hvFlag} label={t('task_view.priority', 'Priority')}>
          <PriorityDropdown task={task} updateTask={report} />
        </Row>
        <Row icon={hvLong} label={t('task_view.estimated', 'Estimated')}>
          <EstimateDropdown task={draft} updateTask={report} />
        </Row>
        <Row icon={hvTag} label={t('task_view.tags', 'Tags')}>
          <TagsDropdown task={task} updateTask={report} variant="taskview" />
        </Row>
        {isTemplate ? null : (
          <Row icon={hvClock} label={t('task_view.track_time', 'Track Time')}>
            <TrackTimeDropdown task={draft} updateTask={updateTask} />
          </Row>
        )}
      </div>
      <Separator />
      <Description text={description} />
    </div>
  );
}
