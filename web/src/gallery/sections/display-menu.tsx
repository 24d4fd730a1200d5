import { useEffect, useState } from 'react';
import { DisplayMenu } from '../../components/basics/DisplayMenu';
import { TasksBulkActions } from '../../components/Dashboard/Mainscreen/Tasks/TasksBulkActions';
import { useTaskBoardStore } from '../../components/stores/use-task-board-store';
import { Icon, hvDisplay } from '../../prismel/components/Icons';
import { defaultDisplaySettings, type FilterType } from '../../utils/helpers/display-settings';
import { DEMO_TASK, FieldRow, TaskFieldsData } from '../task-fields/data';

export const title = 'Display menu and bulk actions';

const DEFAULTS = defaultDisplaySettings('task', 'p1');

function Menu({ initial }: { initial: Partial<FilterType> }) {
  const [filters, setFilters] = useState<FilterType>({ ...DEFAULTS, ...initial });
  return (
    <DisplayMenu type="task" filters={filters} defaultFilters={DEFAULTS} handleFilter={setFilters}>
      <button
        type="button"
        className="flex h-8 items-center gap-1.5 rounded-small border border-primaryBorder px-2 text-sm"
      >
        <Icon icon={hvDisplay} size="small" />
        Display
      </button>
    </DisplayMenu>
  );
}

const SELECTED = [
  DEMO_TASK,
  { ...DEMO_TASK, id: 't2', name: 'Write the release notes', tags: [] },
  { ...DEMO_TASK, id: 't3', name: 'Check the sign-up flow', tags: [] },
];

function BulkBar() {
  useEffect(() => {
    const { selectedTaskById } = useTaskBoardStore.getState();
    useTaskBoardStore.setState({
      selectedTaskById: Object.fromEntries(SELECTED.map((task) => [task.id, task])),
    });
    return () => useTaskBoardStore.setState({ selectedTaskById });
  }, []);
  // The transform keeps the fixed bar inside this frame rather than over the page.
  return (
    <div className="relative h-40 w-[720px] overflow-hidden [transform:translateZ(0)] rounded-lg border border-primaryBorder bg-secondary">
      <TasksBulkActions projectId="p1" />
    </div>
  );
}

export default function DisplayMenuSection() {
  return (
    <TaskFieldsData>
      <div className="flex flex-col gap-4">
        <FieldRow label="At rest">
          <Menu initial={{ completed: 'all' }} />
        </FieldRow>
        <FieldRow label="With chips">
          <Menu initial={{ completed: 'day', order: 'duedate', filter: 'list1' }} />
        </FieldRow>
        <FieldRow label="Tag filter, descending">
          <Menu initial={{ completed: 'month', order: 'priority', asc: false, filter: 'tag2' }} />
        </FieldRow>
        <FieldRow label="Bulk bar, three selected">
          <BulkBar />
        </FieldRow>
      </div>
    </TaskFieldsData>
  );
}
