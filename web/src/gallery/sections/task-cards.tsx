import { useCallback, useEffect, useState } from 'react';
import { QuickTask } from '../../components/Dashboard/Mainscreen/Tasks/QuickTask';
import { Task } from '../../components/Dashboard/Mainscreen/Tasks/Task';
import { useTaskBoardStore } from '../../components/stores/use-task-board-store';
import type { EdiTaskVariables, Task as TaskType, TaskUpdater } from '../../js/types';
import {
  DEMO_STATES,
  DEMO_TAGS,
  DEMO_TASK,
  DEMO_USERS,
  FieldRow,
  TaskFieldsData,
} from '../task-fields/data';

export const title = 'Task cards and rows';

// A cover drawn in place, so that the gallery needs no image files or network.
const COVER = `data:image/svg+xml,${encodeURIComponent(
  '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 240 86"><rect width="240" height="86" fill="#47A1ED"/><circle cx="190" cy="20" r="14" fill="#FBD067"/><path d="M0 86 70 30l50 40 40-25 80 41z" fill="#4ED297"/></svg>',
)}`;

const face = (background: string) =>
  `data:image/svg+xml,${encodeURIComponent(
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48"><rect width="48" height="48" fill="${background}"/><circle cx="24" cy="19" r="9" fill="#f1c7a5"/><path d="M8 48c2-10 9-15 16-15s14 5 16 15z" fill="#f1c7a5"/></svg>`,
  )}`;

const CREW = ['#8E4EC6', '#30A46C', '#0090FF', '#E5484D', '#F76B15'].map((colour, i) => ({
  __typename: 'User' as const,
  id: `crew${i}`,
  firstname: ['Ada', 'Ben', 'Chloé', 'Dario', 'Eun'][i]!,
  lastname: 'Demo',
  email: `crew${i}@example.test`,
  profileImg: face(colour),
}));

const project = { __typename: 'Project' as const, id: 'p1', name: 'Launch' };

const TASKS: TaskType[] = [
  { ...DEMO_TASK, id: 'g1', idCode: 12, project },
  {
    ...DEMO_TASK,
    id: 'g2',
    idCode: 13,
    project,
    name: 'Pick the cover photograph for the landing page and crop it for the small screens',
    logo: COVER,
    files: [{ id: 'f1' }, { id: 'f2' }] as TaskType['files'],
    users: CREW,
    priority: 3,
  },
  {
    ...DEMO_TASK,
    id: 'g3',
    idCode: 14,
    project,
    name: 'Check the contrast of the buttons',
    parentTask: { __typename: 'Task', id: 'g1', name: DEMO_TASK.name },
    users: [],
    tags: [],
    sprint: null,
    priority: null,
    deadline: null,
  },
  {
    ...DEMO_TASK,
    id: 'g4',
    idCode: 15,
    project,
    name: 'Ship the release notes',
    stateProject: DEMO_STATES[3],
    deadline: new Date(Date.now() - 86_400_000).toISOString(),
  },
];

const PEOPLE = [...DEMO_USERS, ...CREW];
const byId = <T extends { id: string }>(list: readonly T[], ids: readonly string[]) =>
  ids.map((id) => list.find((entry) => entry.id === id)).filter((entry) => !!entry);

// The card sends ids; the page keeps entities, so the ids are looked up in the demo data.
function applyEdit(task: TaskType, v: EdiTaskVariables): TaskType {
  const next: TaskType = { ...task };
  if (v.stateProject !== undefined)
    next.stateProject = DEMO_STATES.find((s) => s.id === v.stateProject) ?? null;
  if (v.users) next.users = byId(PEOPLE, v.users);
  if (v.tags) next.tags = byId(DEMO_TAGS, v.tags);
  if (v.sprint !== undefined) next.sprint = DEMO_TAGS.find((t) => t.id === v.sprint) ?? null;
  if (v.priority !== undefined) next.priority = v.priority;
  if (v.deadline !== undefined) next.deadline = v.deadline;
  if (v.recurrentFrequency !== undefined) next.recurrentFrequency = v.recurrentFrequency;
  if (v.recurrentAmount !== undefined) next.recurrentAmount = v.recurrentAmount;
  return next;
}

// Installs the board's writes for the cards of this page, and keeps their edits on the page.
function useGalleryBoard() {
  const [tasks, setTasks] = useState(TASKS);
  const updateTask = useCallback<TaskUpdater>(({ variables }) => {
    setTasks((all) => all.map((t) => (t.id === variables.id ? applyEdit(t, variables) : t)));
    return Promise.resolve({ ok: true });
  }, []);
  useEffect(() => {
    useTaskBoardStore.setState({
      updateTask,
      moveProject: () => Promise.resolve({ ok: true }),
      setModal: () => undefined,
      subtaskCounts: { g1: 1 },
      sectionStates: DEMO_STATES,
      columnTasks: { s2: TASKS.slice(0, 2) },
    });
    return () =>
      useTaskBoardStore.setState({
        updateTask: undefined,
        moveProject: undefined,
        setModal: undefined,
        subtaskCounts: {},
        sectionStates: [],
        columnTasks: {},
      });
  }, [updateTask]);
  return tasks;
}

function QuickAddDemo({ initial }: { initial: boolean }) {
  const [open, setOpen] = useState(initial);
  return (
    <div className="w-72">
      <QuickTask
        filters={{ group: 'section' }}
        state={DEMO_STATES[1]!}
        section={open}
        setSection={setOpen}
      />
    </div>
  );
}

function Cards() {
  const tasks = useGalleryBoard();
  return (
    <div className="flex flex-col gap-4">
      <FieldRow label="Cards: plain, crowded with a cover, subtask, done">
        <div className="flex flex-wrap items-start gap-3">
          {tasks.map((task) => (
            <div key={task.id} className="w-72">
              <Task task={task} view="board" />
            </div>
          ))}
        </div>
      </FieldRow>
      {[320, 460, 520, 640].map((width) => (
        <FieldRow key={width} label={`Rows, ${width} px`}>
          <div
            className="flex flex-col rounded-medium border border-primaryBorder"
            style={{ width }}
          >
            {tasks.map((task) => (
              <Task key={task.id} task={task} view="list" />
            ))}
          </div>
        </FieldRow>
      ))}
      <FieldRow label="Quick add, closed and open">
        <QuickAddDemo initial={false} />
        <QuickAddDemo initial />
      </FieldRow>
    </div>
  );
}

export default function TaskCards() {
  return (
    <TaskFieldsData>
      <Cards />
    </TaskFieldsData>
  );
}
