import { useMemo, useState, type ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { useTasksBulkActions } from '../../../../../hooks/tasks/use-tasks-bulk-actions';
import type { ID } from '../../../../../js/types';
import { DropdownMenu } from '../../../../../prismel/components/DropdownMenu';
import {
  Icon,
  hvClock,
  hvClose,
  hvFlag,
  hvList,
  hvPlus,
  hvCircleCircle,
  hvTag,
  hvTrash,
} from '../../../../../prismel/components/Icons';
import { useDialog } from '../../../../../prismel/providers/ThemeProvider';
import { DueDateDropdownContent } from '../../../../basics/fields/DueDate/DueDateDropdownContent';
import { PRIORITIES } from '../../../../basics/fields/PriorityDropdown/priorities';
import { StateIcon } from '../../../../basics/StateIcon';
import { useTaskBoardStore } from '../../../../stores/use-task-board-store';

const BUTTON =
  'flex h-8 items-center gap-1.5 whitespace-nowrap rounded-small px-2 text-sm font-medium text-white hover:bg-white/10';
const CONTENT = 'max-h-[300px] overflow-y-auto';

function BarMenu({
  label,
  icon,
  children,
}: {
  label: string;
  icon: typeof hvTag;
  children: ReactNode;
}) {
  return (
    <DropdownMenu>
      <DropdownMenu.Trigger>
        <button type="button" className={BUTTON}>
          <Icon icon={icon} size="small" color="white" />
          {label}
        </button>
      </DropdownMenu.Trigger>
      <DropdownMenu.Content position="top" sideOffset={8} className={CONTENT}>
        {children}
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}

/** The list view's bar for acting on every selected task at once; nothing while none is. */
export function TasksBulkActions({ projectId }: { projectId?: ID }) {
  const { t } = useTranslation();
  const { openDialog } = useDialog();
  const selectedById = useTaskBoardStore((s) => s.selectedTaskById);
  const clear = useTaskBoardStore((s) => s.clearTaskSelection);
  const selected = useMemo(() => Object.values(selectedById), [selectedById]);
  const bulk = useTasksBulkActions({ selected, clear, projectId });
  const [dateOpen, setDateOpen] = useState(false);

  if (selected.length === 0) return null;

  const askDelete = () => {
    const one = selected.length === 1;
    openDialog({
      theme: 'light',
      title: t('general.delete', 'Delete'),
      body: one
        ? t('messages.sure-remove', { name: t('taskmanagement.task', 'Task') })
        : t('messages.sure-remove-plural', { name: t('taskmanagement.tasks_lower', 'tasks') }),
      primaryButton: {
        text: t('general.delete', 'Delete'),
        variant: 'cancel',
        onClick: () => void bulk.handleRemoveAll(),
      },
      secondaryButton: { text: t('general.cancel', 'Cancel'), onClick: () => undefined },
    });
  };

  return (
    <div
      role="toolbar"
      aria-label={t('taskmanagement.bulkactions', 'Selected tasks')}
      className="fixed bottom-[100px] left-1/2 z-40 flex -translate-x-1/2 items-center gap-1 rounded-xl bg-[#0b3a3f]/85 p-1.5 shadow-lg backdrop-blur-md"
    >
      <span
        data-testid="bulk-count"
        className="flex h-6 min-w-6 items-center justify-center rounded-full bg-white px-1.5 text-xs font-bold text-[#0b3a3f]"
      >
        {selected.length}
      </span>
      {bulk.states.length > 0 ? (
        <BarMenu label={t('taskmanagement.state', 'State')} icon={hvCircleCircle}>
          {bulk.states.map((state) => (
            <DropdownMenu.Item key={state.id} onSelect={() => void bulk.handleSetState(state)}>
              <StateIcon icon={state.icon} />
              <span className="truncate">{state.value}</span>
            </DropdownMenu.Item>
          ))}
        </BarMenu>
      ) : null}
      <BarMenu label={t('taskmanagement.tags', 'Tags')} icon={hvTag}>
        {bulk.spaceTags.map((tag) => (
          <DropdownMenu.Item key={tag.id} onSelect={() => void bulk.handleSetTag(tag)}>
            <span className="size-2.5 rounded-full" style={{ backgroundColor: tag.color }} />
            <span className="truncate">{tag.name}</span>
          </DropdownMenu.Item>
        ))}
        <DropdownMenu.Item onSelect={bulk.handleCreateTag}>
          <Icon icon={hvPlus} size="small" />
          {t('taskmanagement.createnewtag', 'Create New Tag')}
        </DropdownMenu.Item>
      </BarMenu>
      <BarMenu label={t('taskmanagement.list', 'List')} icon={hvList}>
        {bulk.lists.map((list) => (
          <DropdownMenu.Item key={list.id} onSelect={() => void bulk.handleSetList(list)}>
            <Icon icon={hvList} size="small" />
            <span className="truncate">{list.name}</span>
          </DropdownMenu.Item>
        ))}
        <DropdownMenu.Item onSelect={bulk.handleCreateList}>
          <Icon icon={hvPlus} size="small" />
          {t('taskmanagement.createnewlist', 'Create New List')}
        </DropdownMenu.Item>
      </BarMenu>
      <BarMenu label={t('taskmanagement.priority', 'Priority')} icon={hvFlag}>
        {PRIORITIES.map((entry) => (
          <DropdownMenu.Item
            key={entry.value}
            onSelect={() => void bulk.handleSetPriority(entry.value)}
          >
            <Icon icon={hvFlag} size="small" color={entry.colour} />
            {t(entry.key, entry.label)}
          </DropdownMenu.Item>
        ))}
        <DropdownMenu.Item onSelect={() => void bulk.handleSetPriority(null)}>
          <Icon icon={hvFlag} size="small" color="charcoal" />
          {t('taskmanagement.nopriority', 'No priority set')}
        </DropdownMenu.Item>
      </BarMenu>
      <DropdownMenu open={dateOpen} onOpenChange={setDateOpen}>
        <DropdownMenu.Trigger>
          <button type="button" className={BUTTON}>
            <Icon icon={hvClock} size="small" color="white" />
            {t('taskmanagement.duedate', 'Due Date')}
          </button>
        </DropdownMenu.Trigger>
        <DropdownMenu.Content position="top" sideOffset={8}>
          <DueDateDropdownContent
            update={(date) => {
              setDateOpen(false);
              void bulk.handleSetDeadline(date ? date.toISOString() : null);
            }}
          />
        </DropdownMenu.Content>
      </DropdownMenu>
      <button type="button" className={BUTTON} onClick={askDelete}>
        <Icon icon={hvTrash} size="small" color="white" />
        {t('general.delete', 'Delete')}
      </button>
      <button
        type="button"
        aria-label={t('general.cancel', 'Cancel')}
        title={t('general.cancel', 'Cancel')}
        className={BUTTON}
        onClick={clear}
      >
        <Icon icon={hvClose} size="small" color="white" />
      </button>
    </div>
  );
}

export default TasksBulkActions;
