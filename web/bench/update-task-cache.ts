// One task event through updateTaskCache against 40 stored task-list variants of 100 tasks
// each. Prints the median per event, beside a hand-made move of the same card as baseline,
// and both again with every list watched as screens watch them.
import { gql } from '@apollo/client';
import type { InMemoryCache } from '@apollo/client';
import { GET_TASKS } from '../src/js/queries';
import { createCache } from '../src/utils/startup/api/cache';
import { updateTaskCache } from '../src/utils/cache-utils/update-utils';
import { stateRef, taskRow, userRef } from '../src/test/fixtures';

const TASKS_PER_VARIANT = 100;
const WARM_UP = 300;
const EVENTS = 2000;
const BUDGET_MS = 1;
const NOW = new Date('2026-12-21T12:00:00');
const STATE_OF_TASK = gql`
  fragment MovedState on Task {
    stateProject {
      id
      icon
      value
    }
  }
`;

type Vars = Record<string, unknown>;

// A task of the catalogue's full shape, as the cache tests use it.
function task(
  id: string,
  state: string,
  users: string[],
  deadline: string | null,
  name: string,
  space = 'p1',
) {
  return taskRow(id, {
    name,
    deadline,
    priority: 1,
    stateProject: stateRef(state),
    users: users.map(userRef),
    project: { __typename: 'Project' as const, id: space },
  });
}

// Forty variants of one board in every grouping, each holding tasks that belong to it.
const variants: { vars: Vars; make: (id: string) => ReturnType<typeof task> }[] = [];
for (let s = 0; s < 16; s += 1) {
  variants.push({
    vars: { project: 'p1', stateProject: `s${s}`, sort: 'position' },
    make: (id) => task(id, `s${s}`, ['u1'], null, `Task ${id}`),
  });
}
const BUCKET_DEADLINES: Record<string, string | null> = {
  overdue: '2026-12-10T09:00:00',
  today: '2026-12-21T18:00:00',
  next7days: '2026-12-24T09:00:00',
  later: '2027-02-01T09:00:00',
  unassigned: null,
};
for (const [bucket, deadline] of Object.entries(BUCKET_DEADLINES)) {
  for (const sort of ['position', 'deadline']) {
    variants.push({
      // The due-date board of a second space, so each task sits in exactly one column.
      vars: { project: 'p2', duedate: bucket, sort },
      make: (id) => task(id, 's0', ['u1'], deadline, `Task ${id}`, 'p2'),
    });
  }
}
for (let a = 0; a < 10; a += 1) {
  variants.push({
    vars: { project: 'p1', assignees: [`u${a}`, 'u99'] },
    make: (id) => task(id, 's0', ['u99', `u${a}`], null, `Task ${id}`),
  });
}
for (const word of ['plan', 'review', 'ship', 'bug']) {
  variants.push({
    vars: { project: 'p1', name: word },
    make: (id) => task(id, 's0', ['u1'], null, `${word} ${id}`),
  });
}

type Apply = (cache: InMemoryCache, i: number) => void;

// The event: a card dragged between the first two columns and back, as SUB_TASK delivers it.
const moved = variants[0]!.make('t0-0');
const movedState = stateRef('s0');
const stateOf = (i: number) => (i % 2 === 0 ? 's1' : 's0');

const writer: Apply = (cache, i) => {
  updateTaskCache(cache, { ...moved, stateProject: { ...movedState, id: stateOf(i) } }, NOW);
};

// The least any code can do for the same move: write the state, move one reference by hand.
const byHand: Apply = (cache, i) => {
  const to = stateOf(i);
  const from = to === 's1' ? 's0' : 's1';
  cache.batch({
    update: (c) => {
      c.writeFragment({
        id: 'Task:t0-0',
        fragment: STATE_OF_TASK,
        data: { __typename: 'Task', id: 't0-0', stateProject: { ...movedState, id: to } },
      });
      c.modify({
        fields: {
          getTasksNew(value: unknown, { storeFieldName }) {
            const list = value as { __ref: string }[];
            if (storeFieldName.includes(`"stateProject":"${from}"`)) {
              return list.filter((r) => r.__ref !== 'Task:t0-0');
            }
            if (storeFieldName.includes(`"stateProject":"${to}"`)) {
              return [...list, { __ref: 'Task:t0-0' }];
            }
            return value;
          },
        },
      });
    },
  });
};

function measure(apply: Apply, watched: boolean, events: number) {
  const cache = createCache();
  variants.forEach(({ vars, make }, v) => {
    const tasks = Array.from({ length: TASKS_PER_VARIANT }, (_, i) => make(`t${v}-${i}`));
    cache.writeQuery({ query: GET_TASKS, variables: vars, data: { getTasksNew: tasks } });
  });
  const unwatch = (watched ? variants : []).map(({ vars }) =>
    cache.watch({ query: GET_TASKS, variables: vars, optimistic: true, callback: () => undefined }),
  );
  for (let i = 0; i < WARM_UP; i += 1) apply(cache, i);
  const times: number[] = [];
  for (let i = 0; i < events; i += 1) {
    const start = performance.now();
    apply(cache, i);
    times.push(performance.now() - start);
  }
  unwatch.forEach((stop) => stop());
  times.sort((a, b) => a - b);
  const at = (q: number) => times[Math.min(times.length - 1, Math.floor(q * times.length))]!;
  return { median: at(0.5), p90: at(0.9), p99: at(0.99) };
}

const fmt = (r: { median: number; p90: number; p99: number }) =>
  `median ${r.median.toFixed(3)} ms  p90 ${r.p90.toFixed(3)} ms  p99 ${r.p99.toFixed(3)} ms`;

console.log(
  `${variants.length} stored task-list variants x ${TASKS_PER_VARIANT} tasks; one task moved between two columns per event`,
);
const alone = measure(writer, false, EVENTS);
const handAlone = measure(byHand, false, EVENTS);
console.log(`updateTaskCache             ${fmt(alone)}`);
console.log(
  `baseline, hand-made move    ${fmt(handAlone)}   (writer/baseline ${(alone.median / handAlone.median).toFixed(2)}x)`,
);
const watchedEvents = Math.min(EVENTS, 300);
const watchedWriter = measure(writer, true, watchedEvents);
const watchedHand = measure(byHand, true, watchedEvents);
console.log(`with ${variants.length} watched lists: updateTaskCache ${fmt(watchedWriter)}`);
console.log(
  `with ${variants.length} watched lists: baseline        ${fmt(watchedHand)}   (the re-reads of the two changed columns)`,
);
console.log(
  `budget ${BUDGET_MS} ms per event for updateTaskCache: ${alone.median < BUDGET_MS ? 'within' : 'OVER'}`,
);
if (alone.median >= BUDGET_MS) process.exitCode = 1;
