export type TaskMenuVersion = 'basic' | 'task' | 'subtask';

export const TASK_MENU_ITEMS = [
  'complete',
  'open',
  'edit',
  'rename',
  'dueDate',
  'duplicate',
  'moveTo',
  'addToList',
  'assignTo',
  'subIssueOf',
  'parentOf',
  'copyId',
  'copyBranch',
  'copyUrl',
  'saveAsTemplate',
  'delete',
] as const;
export type TaskMenuItem = (typeof TASK_MENU_ITEMS)[number];

export interface TaskMenuFacts {
  version: TaskMenuVersion;
  /** The element id of the task's name is known, so it can be renamed in place. */
  hasTag: boolean;
  /** The task has an id and its space has states. */
  canComplete: boolean;
}

interface ItemRule {
  shown: (facts: TaskMenuFacts) => boolean;
  /**
   * Whether the action works yet. An item whose action is not built stays in its place in
   * the order but is never drawn: a menu entry that does nothing is worse than none.
   */
  available: boolean;
}

const always = () => true;
const inDetail = ({ version }: TaskMenuFacts) => version === 'task' || version === 'subtask';

const RULES: Record<TaskMenuItem, ItemRule> = {
  complete: { shown: ({ canComplete }) => canComplete, available: true },
  open: { shown: inDetail, available: true },
  edit: { shown: inDetail, available: true },
  rename: { shown: ({ hasTag }) => hasTag, available: true },
  dueDate: { shown: always, available: true },
  duplicate: { shown: always, available: true },
  moveTo: { shown: ({ version }) => version === 'basic', available: true },
  addToList: { shown: always, available: true },
  assignTo: { shown: always, available: true },
  subIssueOf: { shown: always, available: true },
  parentOf: { shown: always, available: true },
  copyId: { shown: always, available: true },
  copyBranch: { shown: always, available: true },
  copyUrl: { shown: always, available: true },
  saveAsTemplate: { shown: always, available: true },
  delete: { shown: always, available: true },
};

/** The items a task menu draws, in their order. */
export function taskMenuItems(facts: TaskMenuFacts): TaskMenuItem[] {
  return TASK_MENU_ITEMS.filter((item) => RULES[item].available && RULES[item].shown(facts));
}
