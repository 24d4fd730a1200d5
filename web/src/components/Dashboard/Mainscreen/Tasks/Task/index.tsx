import type { FilterType, StateType, Task as TaskType } from '../../../../../js/types';
import { ITEM_ATTR } from '../../../../../utils/constants/item-attributes';

export interface TaskProps {
  task: TaskType;
  view: 'board' | 'list';
  column?: StateType;
  filters?: Partial<FilterType>;
}

/** A task as a card or a row: its name. */
export function Task({ task, view }: TaskProps) {
  return (
    <div
      {...{ [ITEM_ATTR]: task.id }}
      className={
        view === 'board'
          ? 'rounded-md border border-primaryBorder bg-primary p-2 text-sm text-primaryText'
          : 'border-b border-primaryBorder px-3 py-2 text-sm text-primaryText'
      }
    >
      {task.name}
    </div>
  );
}

export default Task;
