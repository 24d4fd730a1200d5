import type { Task } from '../../js/types';
// The pickers' texts come from the application's translations.
import '../../utils/startup/i18n';
import { menuContentClasses } from '../../prismel/components/DropdownMenu';
import {
  DueDateDropdown,
  DueDateDropdownContent,
  taskDueDateProps,
} from '../../components/basics/fields/DueDate';
import { RecurrenceView } from '../../components/basics/fields/DueDate/RecurrenceView';
import { EstimateDropdown } from '../../components/basics/fields/EstimateDropdown';
import { DEMO_TASK, FieldRow, TaskFieldsData, useDemoTask } from '../task-fields/data';

export const title = 'Task fields: due date and estimate';

const DAY = 86_400_000;

const RECURRING_TASK: Task = {
  ...DEMO_TASK,
  id: 't2',
  deadline: new Date(Date.now() + 5 * DAY).toISOString(),
  recurrentFrequency: 'days',
  recurrentAmount: 3,
};

const OVERDUE_TASK: Task = {
  ...DEMO_TASK,
  id: 't3',
  deadline: new Date(Date.now() - 3 * DAY).toISOString(),
  recurrentFrequency: 'Weekly',
  recurrentAmount: 1,
  length: null,
};

const TODAY_TASK: Task = { ...DEMO_TASK, id: 't4', deadline: new Date().toISOString() };

const UNDATED_TASK: Task = { ...DEMO_TASK, id: 't5', deadline: null, length: null };

function DueDates({ initial }: { initial: Task }) {
  const { task, updateTask } = useDemoTask(initial);
  const props = taskDueDateProps(task, updateTask);
  return (
    <>
      <DueDateDropdown variant="taskboard" {...props} />
      <DueDateDropdown variant="tasklist" {...props} />
      <DueDateDropdown variant="taskview" {...props} />
    </>
  );
}

function Estimate({ initial }: { initial: Task }) {
  const { task, updateTask } = useDemoTask(initial);
  return <EstimateDropdown task={task} updateTask={updateTask} />;
}

function OpenContent() {
  const { task, updateTask } = useDemoTask();
  return (
    <div className={menuContentClasses('default')}>
      <DueDateDropdownContent {...taskDueDateProps(task, updateTask)} />
    </div>
  );
}

export default function FieldsDates() {
  return (
    <TaskFieldsData>
      <div className="flex flex-col gap-4">
        <FieldRow label="In two days">
          <DueDates initial={DEMO_TASK} />
        </FieldRow>
        <FieldRow label="Today">
          <DueDates initial={TODAY_TASK} />
        </FieldRow>
        <FieldRow label="Overdue, weekly">
          <DueDates initial={OVERDUE_TASK} />
        </FieldRow>
        <FieldRow label="Every 3 days">
          <DueDates initial={RECURRING_TASK} />
        </FieldRow>
        <FieldRow label="No date">
          <DueDates initial={UNDATED_TASK} />
        </FieldRow>
        <FieldRow label="Estimate">
          <Estimate initial={DEMO_TASK} />
          <Estimate initial={UNDATED_TASK} />
        </FieldRow>
        <FieldRow label="Menu body">
          <OpenContent />
        </FieldRow>
        <FieldRow label="Recurrence">
          <div className={menuContentClasses('default')}>
            <RecurrenceView
              recurrentFrequency="Weekly"
              recurrentAmount={2}
              onSave={() => undefined}
              onClose={() => undefined}
            />
          </div>
        </FieldRow>
      </div>
    </TaskFieldsData>
  );
}
