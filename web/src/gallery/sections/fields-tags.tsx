import { ListDropdown } from '../../components/basics/fields/ListDropdown';
import { TagsDropdown } from '../../components/basics/fields/TagsDropdown';
import type { Task } from '../../js/types';
import { DEMO_TAGS, DEMO_TASK, FieldRow, TaskFieldsData, useDemoTask } from '../task-fields/data';

export const title = 'Task fields: tags and lists';

// Five tags, two of them without a name, for the card's chips and "+N".
const CROWDED: Task = {
  ...DEMO_TASK,
  id: 't2',
  tags: [
    ...DEMO_TAGS.filter((tag) => !tag.isSprint),
    { __typename: 'Tag', id: 'tag-no-name-7f3a', name: '', color: '#E6F7E6' },
    { __typename: 'Tag', id: 'tag-no-name-91c2', name: '', color: '#FFE6F2' },
  ],
};

const BARE: Task = { ...DEMO_TASK, id: 't3', tags: [], sprint: null };

function Pickers({ initial, label }: { initial: Task; label: string }) {
  const { task, updateTask } = useDemoTask(initial);
  return (
    <>
      <FieldRow label={`${label}: dialog`}>
        <TagsDropdown task={task} updateTask={updateTask} variant="taskview" />
        <ListDropdown task={task} updateTask={updateTask} />
      </FieldRow>
      <FieldRow label={`${label}: card`}>
        <div className="flex h-16 w-64 flex-col justify-between rounded-lg border border-primaryBorder bg-primary p-2">
          <span className="truncate text-xs font-medium">{task.name}</span>
          <div className="flex items-center gap-2">
            <TagsDropdown task={task} updateTask={updateTask} variant="card" />
            <ListDropdown task={task} updateTask={updateTask} variant="card" />
          </div>
        </div>
      </FieldRow>
    </>
  );
}

export default function FieldsTags() {
  return (
    <TaskFieldsData>
      <div className="flex flex-col gap-4">
        <Pickers initial={DEMO_TASK} label="Two tags" />
        <Pickers initial={CROWDED} label="Five tags" />
        <Pickers initial={BARE} label="None" />
      </div>
    </TaskFieldsData>
  );
}
