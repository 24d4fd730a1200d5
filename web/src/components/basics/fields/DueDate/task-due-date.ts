import type { Task } from '../../../../js/types/tasks';
import type { RecurrenceChange } from './DueDateDropdownContent';

export interface TaskDueDateProps {
  date: Task['deadline'];
  recurrentFrequency: Task['recurrentFrequency'];
  recurrentAmount: Task['recurrentAmount'];
  update: (date: Date | null) => void;
  onRecurrenceChange: RecurrenceChange;
}

/**
 * The due-date picker's inputs for a task whose host takes changes as `updateTask(partial)`:
 * the deadline as an instant or null, the recurrence as both fields (null and null for none).
 */
export function taskDueDateProps(
  task: Pick<Task, 'deadline' | 'recurrentFrequency' | 'recurrentAmount'>,
  updateTask: (partial: Partial<Task>) => unknown,
): TaskDueDateProps {
  return {
    date: task.deadline,
    recurrentFrequency: task.recurrentFrequency,
    recurrentAmount: task.recurrentAmount,
    update: (date) => void updateTask({ deadline: date ? date.toISOString() : null }),
    onRecurrenceChange: (frequency, amount, date) =>
      void updateTask({
        ...(date ? { deadline: date.toISOString() } : {}),
        recurrentFrequency: frequency,
        recurrentAmount: frequency ? amount : null,
      }),
  };
}
