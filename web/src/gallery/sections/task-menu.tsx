import { ApolloClient, ApolloLink, ApolloProvider, Observable } from '@apollo/client';
import type { ReactNode } from 'react';
import { TaskMenu } from '../../components/basics/menus/TaskMenu';
import { Icon, hvEllipsis } from '../../prismel/components/Icons';
import type { Task } from '../../js/types';
import { createCache } from '../../utils/startup/api/cache';
import {
  DEMO_STATES,
  DEMO_TAGS,
  DEMO_TASK,
  DEMO_USERS,
  FieldRow,
  TaskFieldsData,
} from '../task-fields/data';

export const title = 'Task menu';

const SPACE = {
  __typename: 'Project',
  id: 'p1',
  name: 'Launch',
  isPersonal: false,
  logo: '',
  color: '#47A1ED',
  position: 1,
  updated: null,
  unread: 0,
  lastMessage: null,
  createdAt: '2026-12-01T10:00:00.000Z',
  deletedAt: null,
  users: DEMO_USERS.map((user) => ({ __typename: 'User', id: user.id, isAuth: true })),
};

const task = (id: string, idCode: number, name: string, parent?: string): Task => ({
  ...DEMO_TASK,
  id,
  idCode,
  name,
  project: { __typename: 'Project', id: 'p1', name: 'Launch' },
  parentTask: parent ? { __typename: 'Task', id: parent, name: '' } : null,
});

const TASKS = [
  task('m1', 21, 'Draw the onboarding screens'),
  task('m2', 22, 'Check the contrast of the buttons', 'm1'),
  task('m3', 23, 'Write the release notes'),
  task('m4', 24, 'Record the demo video'),
  task('m5', 25, 'Book the launch call'),
];

const ANSWERS: Record<string, Record<string, unknown>> = {
  GetStatesProject: { getStatesProject: DEMO_STATES },
  GetTags: { getTags: DEMO_TAGS },
  GetUsers: { getUsers: DEMO_USERS },
  GetProjects: { getProjects: [SPACE] },
  GetTasksNew: { getTasksNew: TASKS },
};

// The menu's reads answer at once; its writes never do: the page shows the menu, it saves
// nothing, and the optimistic answers show what a choice would change.
const client = new ApolloClient({
  cache: createCache(),
  link: new ApolloLink((operation) =>
    operation.operationName in ANSWERS
      ? Observable.of({ data: ANSWERS[operation.operationName] })
      : new Observable(() => undefined),
  ),
});

function DemoCard({
  version,
  source,
  label,
}: {
  version: 'basic' | 'task' | 'subtask';
  source: Task;
  label: ReactNode;
}) {
  const nameId = `gallery-task-menu-${version}`;
  return (
    <TaskMenu menu="context" task={source} version={version} tag={nameId}>
      <div
        tabIndex={0}
        className="group/task relative flex w-72 flex-col gap-2 rounded-medium border border-primaryBorder bg-primary p-3"
      >
        <span className="text-xs text-tertiaryText">{label}</span>
        <span className="pr-8 text-sm">
          <span className="mr-1.5 text-xs text-tertiaryText">LAU-{source.idCode}</span>
          <span id={nameId} className="text-primaryText">
            {source.name}
          </span>
        </span>
        <span className="absolute right-2 top-2">
          <TaskMenu task={source} version={version} tag={nameId}>
            <button
              type="button"
              aria-label="More actions"
              className="flex size-6 items-center justify-center rounded-small hover:bg-hover"
            >
              <Icon icon={hvEllipsis} size="small" color="tertiaryText" />
            </button>
          </TaskMenu>
        </span>
      </div>
    </TaskMenu>
  );
}

export default function TaskMenuSection() {
  return (
    <TaskFieldsData>
      <ApolloProvider client={client}>
        <div className="flex flex-col gap-4">
          <FieldRow label="Right click a card, or its ...">
            <DemoCard version="basic" source={TASKS[0]!} label="A board card: Move to, no Open" />
            <DemoCard version="task" source={TASKS[2]!} label="In the dialog: Open and Edit" />
            <DemoCard
              version="subtask"
              source={TASKS[1]!}
              label="A subtask row: Open and Edit, no Move to"
            />
          </FieldRow>
        </div>
      </ApolloProvider>
    </TaskFieldsData>
  );
}
