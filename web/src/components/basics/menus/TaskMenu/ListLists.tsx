import type { ComponentType } from 'react';
import { useTranslation } from 'react-i18next';
import { useTagData } from '../../../../hooks/tags/use-tag-data';
import type { ID, Task } from '../../../../js/types';
import { Icon, hvClose, hvList, hvListX } from '../../../../prismel/components/Icons';
import { cn } from '../../../../prismel/utils/cn';
import type { TaskMenuItemProps } from './menu-parts';

export interface ListListsProps {
  task: Pick<Task, 'sprint'>;
  /** The task's space. */
  project: ID | undefined;
  Item: ComponentType<TaskMenuItemProps>;
  /** The list chosen for the task, or null to take it out of its list. */
  onChange: (sprint: ID | null) => void;
}

/**
 * The lists of the task's space: choosing one puts the task in it, choosing its current list
 * (marked) takes it out again, as does "Unassign List".
 */
export function ListLists({ task, project, Item, onChange }: ListListsProps) {
  const { t } = useTranslation();
  const { lists } = useTagData({ projectId: project });
  const current = task.sprint?.id ?? null;
  if (lists.length === 0) {
    return (
      <p className="px-2.5 py-2 text-sm text-tertiaryText">
        {t('task_menu.no_lists_found', 'No lists found')}
      </p>
    );
  }
  return (
    <>
      {lists.map((list) => {
        const chosen = list.id === current;
        return (
          <Item
            key={list.id}
            role="menuitemcheckbox"
            aria-checked={chosen}
            className={cn('group/list', chosen && 'bg-selected opacity-60')}
            onSelect={() => onChange(chosen ? null : list.id)}
          >
            <Icon icon={hvList} size="small" />
            <span className="flex-1 truncate">{list.name}</span>
            {chosen ? (
              <Icon
                icon={hvClose}
                size="small"
                color="tertiaryText"
                className="opacity-0 group-hover/list:opacity-100"
              />
            ) : null}
          </Item>
        );
      })}
      <Item onSelect={() => onChange(null)}>
        <Icon icon={hvListX} size="small" />
        {t('task_menu.unassign_list', 'Unassign List')}
      </Item>
    </>
  );
}
