import { ApolloClient, ApolloLink, ApolloProvider, Observable } from '@apollo/client';
import { useCallback, useState, type ReactNode } from 'react';
import { MemoryRouter, Route, Routes } from 'react-router';
import type { StateType, Tag, Task, User } from '../../js/types';
import { createCache } from '../../utils/startup/api/cache';

// A small space with fixed answers, so the task fields can be shown without a service.
export const DEMO_STATES: StateType[] = [
  { __typename: 'StateProject', id: 's1', value: 'backlog', position: 1, icon: 100 },
  { __typename: 'StateProject', id: 's2', value: 'in progress', position: 2, icon: 113 },
  { __typename: 'StateProject', id: 's3', value: 'review', position: 3, icon: 121 },
  { __typename: 'StateProject', id: 's4', value: 'done', position: 4, icon: 132 },
];

export const DEMO_TAGS: Tag[] = [
  {
    __typename: 'Tag',
    id: 'tag1',
    name: 'design',
    color: '#fde68a',
    isSprint: false,
    deletedAt: null,
  },
  {
    __typename: 'Tag',
    id: 'tag2',
    name: 'backend',
    color: '#bfdbfe',
    isSprint: false,
    deletedAt: null,
  },
  {
    __typename: 'Tag',
    id: 'tag3',
    name: 'bug',
    color: '#fecaca',
    isSprint: false,
    deletedAt: null,
  },
  {
    __typename: 'Tag',
    id: 'list1',
    name: 'Sprint 12',
    color: '#d5e1e4',
    isSprint: true,
    deletedAt: null,
  },
  {
    __typename: 'Tag',
    id: 'list2',
    name: 'Launch week',
    color: '#d5e1e4',
    isSprint: true,
    deletedAt: null,
  },
];

export const DEMO_USERS: User[] = [
  { id: 'u1', firstname: 'Ada', lastname: 'Lovelace', email: 'ada@example.test', isAuth: true },
  { id: 'u2', firstname: 'Ben', lastname: 'Okafor', email: 'ben@example.test', isAuth: true },
  { id: 'u3', firstname: 'Chloé', lastname: 'Durand', email: 'chloe@example.test', isAuth: true },
  // Invited, not yet registered.
  { id: 'u4', firstname: null, lastname: null, email: 'invited@example.test', isAuth: false },
].map((user) => ({ __typename: 'User', profileImg: null, ...user })) as unknown as User[];

export const DEMO_TASK: Task = {
  __typename: 'Task',
  id: 't1',
  name: 'Draw the onboarding screens',
  project: { __typename: 'Project', id: 'p1', name: 'launch' },
  stateProject: DEMO_STATES[1],
  users: [DEMO_USERS[0]!, DEMO_USERS[1]!],
  tags: [DEMO_TAGS[0]!, DEMO_TAGS[2]!],
  sprint: DEMO_TAGS[3],
  priority: 2,
  deadline: new Date(Date.now() + 2 * 86_400_000).toISOString(),
  length: { weeks: 0, days: 1, hours: 4, minutes: 0 },
};

const ANSWERS: Record<string, Record<string, unknown>> = {
  GetStatesProject: { getStatesProject: DEMO_STATES },
  GetTags: { getTags: DEMO_TAGS },
  GetUsers: { getUsers: DEMO_USERS },
};

// Writes answer nothing: the gallery shows the fields, it does not save them.
const client = new ApolloClient({
  cache: createCache(),
  link: new ApolloLink((operation) =>
    operation.operationName in ANSWERS
      ? Observable.of({ data: ANSWERS[operation.operationName] })
      : new Observable(() => undefined),
  ),
});

/** The service answers and the route (a space's tasks) the task fields read. */
export function TaskFieldsData({ children }: { children: ReactNode }) {
  return (
    <ApolloProvider client={client}>
      <MemoryRouter initialEntries={['/p1/tasks']}>
        <Routes>
          <Route path="/:project/:category?/:id?/:id2?" element={children} />
        </Routes>
      </MemoryRouter>
    </ApolloProvider>
  );
}

/** A task held on the page, and the `updateTask(partial)` the pickers report to. */
export function useDemoTask(initial: Task = DEMO_TASK) {
  const [task, setTask] = useState<Task>(initial);
  const updateTask = useCallback((partial: Partial<Task>) => {
    setTask((current) => ({ ...current, ...partial }));
  }, []);
  return { task, updateTask };
}

/** One labelled row of the section. */
export function FieldRow({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex items-center gap-3">
      <span className="w-32 shrink-0 text-xs text-tertiaryText">{label}</span>
      <div className="flex min-w-0 flex-1 flex-wrap items-center gap-3">{children}</div>
    </div>
  );
}
