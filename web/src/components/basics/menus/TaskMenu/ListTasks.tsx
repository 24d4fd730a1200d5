import { useRef, useState } from 'react';
import type { ComponentType, KeyboardEvent } from 'react';
import {
  keepSearchFocus,
  useMenuSearchFocus,
} from '../../../../hooks/general/use-menu-search-focus';
import { useTranslation } from 'react-i18next';
import { useTaskSearch } from '../../../../hooks/tasks/use-task-search';
import type { Task } from '../../../../js/types';
import { Input } from '../../../../prismel/components/Input';
import { Skeleton } from '../../../../prismel/components/Skeleton';
import type { LinkRelation } from '../../../../utils/helpers/task-lineage';
import { stateIcon } from '../../StateIcon';
import type { TaskMenuItemProps } from './menu-parts';

export interface ListTasksProps {
  task: Pick<Task, 'id' | 'project' | 'parentTask'>;
  Item: ComponentType<TaskMenuItemProps>;
  /** What the chosen task becomes: this task's parent or one of its children. */
  relation: LinkRelation;
  onSelect: (task: Task) => void;
}

// The icon of a task that has no state.
const NO_STATE_ICON = 6;

/** A search among the space's tasks for the one to link this task to. */
export function ListTasks({ task, Item, relation, onSelect }: ListTasksProps) {
  const { t } = useTranslation();
  const [text, setText] = useState('');
  const input = useRef<HTMLInputElement>(null);
  const { tasks, searching } = useTaskSearch({ task, text, relation });

  useMenuSearchFocus(input, { focusOnMount: true });

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    // The menu's type-ahead and arrow keys would otherwise take the letters and the caret.
    if (event.key !== 'Escape') event.stopPropagation();
    if (event.key === 'ArrowDown') {
      event.preventDefault();
      event.currentTarget
        .closest('[role="menu"]')
        ?.querySelector<HTMLElement>('[role="menuitem"]')
        ?.focus();
    }
  };

  return (
    <div className="flex min-w-[240px] flex-col">
      <div className="sticky top-0 z-10 -mx-1.5 -mt-1.5 mb-1 bg-primary p-1.5">
        <Input
          ref={input}
          type="search"
          fontSize="small"
          value={text}
          aria-label={t('general.search', 'Search...')}
          placeholder={t('general.search', 'Search...')}
          onChange={(event) => setText(event.target.value)}
          onKeyDown={onKeyDown}
          className="pl-2"
        />
      </div>
      {tasks.map((found) => (
        <Item
          key={found.id}
          onPointerMove={keepSearchFocus}
          onPointerLeave={keepSearchFocus}
          onSelect={() => onSelect(found)}
        >
          {stateIcon(found.stateProject?.icon ?? NO_STATE_ICON, 16)}
          <span className="max-w-[180px] flex-1 truncate">{found.name}</span>
          {found.idCode !== undefined && found.idCode !== null && found.idCode !== '' ? (
            <span className="ml-auto shrink-0 text-xs text-tertiaryText">#{found.idCode}</span>
          ) : null}
        </Item>
      ))}
      {tasks.length === 0 && searching ? (
        <div data-testid="task-search-placeholders" className="flex flex-col gap-2 px-2.5 py-2">
          {[0, 1, 2].map((row) => (
            <Skeleton key={row} fullWidth height={18} />
          ))}
        </div>
      ) : null}
      {tasks.length === 0 && !searching ? (
        <p className="px-2.5 py-2 text-sm text-tertiaryText">
          {t('general.no_results', 'No tasks found')}
        </p>
      ) : null}
      {tasks.length > 0 && searching ? (
        <p className="px-2.5 py-1 text-xs text-tertiaryText">
          {t('general.loading', 'Loading...')}
        </p>
      ) : null}
    </div>
  );
}
