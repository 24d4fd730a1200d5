import type { TaskPriority } from '../../../../js/types';

/** The four priorities in menu order, with their text and flag colour. */
export const PRIORITIES = [
  { value: 0, key: 'taskmanagement.low', label: 'Low', colour: 'blue' },
  { value: 1, key: 'taskmanagement.normal', label: 'Normal', colour: 'green' },
  { value: 2, key: 'taskmanagement.high', label: 'High', colour: 'yellow' },
  { value: 3, key: 'taskmanagement.urgent', label: 'Urgent', colour: 'red' },
] as const satisfies readonly { value: TaskPriority; key: string; label: string; colour: string }[];

export type PriorityEntry = (typeof PRIORITIES)[number];

/** The entry of a stored priority; anything but 0–3 is no priority. */
export function priorityEntry(priority: number | null | undefined): PriorityEntry | undefined {
  return PRIORITIES.find((entry) => entry.value === priority);
}
