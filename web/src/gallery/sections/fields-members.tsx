import { useState } from 'react';
import { UsersDropdown } from '../../components/basics/fields/UsersDropdown';
import { BRAIN_USER_ID, useUsers } from '../../hooks/users/use-users';
import type { User } from '../../js/types';
import { DEMO_TASK, FieldRow, TaskFieldsData, useDemoTask } from '../task-fields/data';

export const title = 'Task fields: members';

// A portrait drawn in place, so that the gallery needs no image files or network.
function portrait(background: string, skin: string): string {
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48"><rect width="48" height="48" fill="${background}"/><circle cx="24" cy="19" r="9" fill="${skin}"/><path d="M8 48c2-10 9-15 16-15s14 5 16 15z" fill="${skin}"/></svg>`;
  return `data:image/svg+xml,${encodeURIComponent(svg)}`;
}

const PORTRAITS: Record<string, string> = {
  u1: portrait('#8E4EC6', '#f1c7a5'),
  u2: portrait('#30A46C', '#8d5a3b'),
  u3: portrait('#0090FF', '#e8b894'),
};

// One more member, without a picture.
const DARIO: User = {
  __typename: 'User',
  id: 'u5',
  firstname: 'Dario',
  lastname: 'Conti',
  email: 'dario@example.test',
};

// The directory's people, three of them with a picture, and Dario; the assistant is no
// assignee.
function useDemoPeople(): User[] {
  const { users } = useUsers();
  const people = users
    .filter((user) => user.id !== BRAIN_USER_ID)
    .map((user) => (PORTRAITS[user.id] ? { ...user, profileImg: PORTRAITS[user.id] } : user));
  return people.length ? [...people, DARIO] : [];
}

const pick = (people: User[], ids: string[]) =>
  ids.map((id) => people.find((user) => user.id === id)).filter((user) => !!user);

function Picker({
  people,
  initial,
  limit,
  defaultOpen,
}: {
  people: User[];
  initial: string[];
  limit?: number;
  defaultOpen?: boolean;
}) {
  const [chosen, setChosen] = useState<User[] | undefined>();
  return (
    <UsersDropdown
      allUsers={people}
      users={chosen ?? pick(people, initial)}
      update={setChosen}
      limit={limit}
      defaultOpen={defaultOpen}
    />
  );
}

// A task's assignees, resolved through the directory as a host does, and reported through
// `updateTask({users})`.
function TaskAssignees({ people }: { people: User[] }) {
  const { task, updateTask } = useDemoTask({ ...DEMO_TASK, users: [] });
  return (
    <UsersDropdown
      allUsers={people}
      users={pick(
        people,
        (task.users ?? []).flatMap((user) => (user.id ? [user.id] : [])),
      )}
      update={(users) => updateTask({ users })}
    />
  );
}

function Members() {
  const people = useDemoPeople();
  if (!people.length) return null;
  return (
    <div className="flex flex-col gap-4">
      <FieldRow label="Nobody assigned">
        <TaskAssignees people={people} />
      </FieldRow>
      <FieldRow label="Two, one with a picture">
        <Picker people={people} initial={['u1', 'u5']} />
      </FieldRow>
      <FieldRow label="Three with pictures">
        <Picker people={people} initial={['u1', 'u2', 'u3']} />
      </FieldRow>
      <FieldRow label="Four, three with pictures">
        <Picker people={people} initial={['u5', 'u1', 'u2', 'u3']} />
      </FieldRow>
      <FieldRow label="Four, limit of two">
        <Picker people={people} initial={['u1', 'u2', 'u3', 'u5']} limit={2} />
      </FieldRow>
      {/* Opened from the end-to-end run: a menu open from the start would hold the page. */}
      <FieldRow label="With a pending member">
        <Picker people={people} initial={['u1', 'u3']} />
      </FieldRow>
    </div>
  );
}

export default function FieldsMembers() {
  return (
    <TaskFieldsData>
      <Members />
    </TaskFieldsData>
  );
}
