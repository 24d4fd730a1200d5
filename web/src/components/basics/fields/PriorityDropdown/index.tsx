import { useState } from 'react';
import { useLightTranslation } from '../../../../hooks/general/use-light-translation';
import type { Task, TaskPriority } from '../../../../js/types';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { Icon, hvFlag } from '../../../../prismel/components/Icons';
import { cn } from '../../../../prismel/utils/cn';
import { PRIORITIES, priorityEntry } from './priorities';

export interface PriorityDropdownProps {
  task: Task;
  updateTask: (partial: Partial<Task>) => void;
  /** "flag" draws the flag alone, named for readers, where a row has no room for the text. */
  variant?: 'flag';
}

/** Picks a task's priority, or none. */
export function PriorityDropdown({ task, updateTask, variant }: PriorityDropdownProps) {
  const { t } = useLightTranslation();
  const [open, setOpen] = useState(false);
  const current = priorityEntry(task.priority);
  const none = t('taskmanagement.nopriority', 'No priority set');
  const choose = (priority: TaskPriority | null) => updateTask({ priority });

  return (
    <DropdownMenu open={open} onOpenChange={setOpen}>
      <DropdownMenu.Trigger>
        {variant === 'flag' ? (
          <button
            type="button"
            aria-label={current ? t(current.key, current.label) : none}
            className="flex size-7 items-center justify-center rounded-small hover:bg-hover"
          >
            <Icon icon={hvFlag} size="small" color={current?.colour ?? 'tertiaryText'} />
          </button>
        ) : (
          <button
            type="button"
            className="flex h-8 min-w-0 items-center gap-2 rounded-small px-2 text-sm font-medium text-primaryText hover:bg-primary-hover"
          >
            <Icon icon={hvFlag} size="small" color={current?.colour ?? 'tertiaryText'} />
            <span className="truncate">{current ? t(current.key, current.label) : none}</span>
          </button>
        )}
      </DropdownMenu.Trigger>
      <DropdownMenu.Content>
        {open && (
          <>
            {PRIORITIES.map((entry) => (
              <DropdownMenu.Item
                key={entry.value}
                onSelect={() => choose(entry.value)}
                className={cn(current?.value === entry.value && 'font-bold')}
              >
                <Icon icon={hvFlag} size="small" color={entry.colour} />
                {t(entry.key, entry.label)}
              </DropdownMenu.Item>
            ))}
            <DropdownMenu.Item
              onSelect={() => choose(null)}
              className={cn(!current && 'font-bold')}
            >
              <Icon icon={hvFlag} size="small" color="charcoal" />
              {none}
            </DropdownMenu.Item>
          </>
        )}
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}

export default PriorityDropdown;
