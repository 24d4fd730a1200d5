// The board the benchmark draws: a space with its states, a directory of people and every
// column's tasks, made the same way on every page so that all pages draw the same names.
import type { Row } from '../../src/test/fixtures';
import { projectRow, stateRef, taskRow, userRef } from '../../src/test/fixtures';

export const SPACE_ID = 'b0a4d0000000000000000001';
export const ME = 'u0';

export interface BoardData {
  states: Row[];
  /** Each state's tasks in display order, by state id. */
  tasks: Map<string, Row[]>;
  users: Row[];
  spaces: Row[];
  tags: Row[];
}

const WORDS = [
  'Draft',
  'Review',
  'Ship',
  'Plan',
  'Fix',
  'Test',
  'Design',
  'Write',
  'Check',
  'Merge',
];
const THINGS = [
  'the release notes',
  'the onboarding flow',
  'invoice export',
  'sync conflicts',
  'the pricing page',
  'search ranking',
  'the weekly report',
  'calendar invites',
  'login errors',
  'the mobile layout',
  'file previews',
];

/** A task name that differs from its neighbours' and varies in length, as real ones do. */
export function taskName(n: number): string {
  return `${WORDS[n % WORDS.length]} ${THINGS[(n * 7) % THINGS.length]} #${n + 1}`;
}

const STATE_NAMES = ['To do', 'Doing', 'Review', 'Blocked', 'Shipped'];
const PEOPLE = ['Ada', 'Ben', 'Cleo', 'Dan', 'Eva', 'Finn'];
const TAGS: [string, string][] = [
  ['Bug', '#E5484D'],
  ['Design', '#8E4EC6'],
  ['Customer', '#30A46C'],
  ['Infra', '#0090FF'],
];

/**
 * `columns` states of `perColumn` tasks each; a third carry a deadline, half a person, a quarter
 * a priority and a fifth a tag. The right-most state is the done column, which shows recently completed tasks
 * only: its tasks were completed the day before `now`.
 */
export function makeBoard(columns: number, perColumn: number, now = new Date()): BoardData {
  const users = PEOPLE.map((firstname, i) => ({
    __typename: 'User',
    id: `u${i}`,
    firstname,
    lastname: 'Example',
    email: `${firstname.toLowerCase()}@example.com`,
    profileImg: '',
    isAuth: true,
  }));
  const tags = TAGS.map(([name, color], i) => ({
    __typename: 'Tag',
    id: `g${i}`,
    name,
    color,
    isSprint: false,
    deletedAt: null,
  }));
  const states = Array.from({ length: columns }, (_, i) => ({
    __typename: 'StateProject',
    id: `s${i}`,
    value: STATE_NAMES[i % STATE_NAMES.length]!,
    position: i + 1,
    icon: (i % 5) + 1,
  }));
  const tasks = new Map<string, Row[]>();
  let n = 0;
  const completedAt = new Date(now.getTime() - 24 * 3600 * 1000).toISOString();
  for (const state of states) {
    const done = state === states[states.length - 1];
    const rows: Row[] = [];
    for (let i = 0; i < perColumn; i += 1, n += 1) {
      rows.push(
        taskRow(`t${n}`, {
          idCode: n + 1,
          name: taskName(n),
          positionSection: (i + 1) * 1000,
          stateProject: stateRef(state.id, state.value),
          project: { __typename: 'Project', id: SPACE_ID },
          deadline:
            n % 3 === 0 ? `2027-01-${String((n % 28) + 1).padStart(2, '0')}T09:00:00.000Z` : null,
          priority: n % 4 === 0 ? (n % 3) + 1 : null,
          users: n % 2 === 0 ? [userRef(`u${n % PEOPLE.length}`)] : [],
          completedAt: done ? completedAt : null,
          tags: n % 5 === 0 ? [{ __typename: 'Tag', id: `g${n % TAGS.length}` }] : [],
        }),
      );
    }
    tasks.set(state.id, rows);
  }
  const spaces = [
    projectRow(SPACE_ID, {
      name: 'Roadmap',
      users: users.map((user) => ({ __typename: 'User', id: user.id, isAuth: true })),
    }),
  ];
  return { states, tasks, users, spaces, tags };
}
