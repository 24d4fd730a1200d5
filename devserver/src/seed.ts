import type { Privat, Tag, User } from './model.js';
import { hashPassword } from './passwords.js';
import {
  addPersonalSpace,
  addProject,
  addTask,
  makeTeam,
  makeUser,
  newId,
  now,
  statesOf,
  type Store,
} from './store.js';

export const DEMO_PASSWORD = 'halvenrod-demo';

// The demo team: two members, each with a personal space, one shared space with
// states, tags, a list and a dozen tasks; and a second team whose member must
// never see any of it.
export interface DemoPeople {
  ada: User;
  ben: User;
  teamId: string;
}

export function seedDemo(store: Store): DemoPeople {
  const ada = makeUser({
    email: 'ada@demo.halvenrod.test',
    firstname: 'Ada',
    lastname: 'Lind',
    passwordHash: hashPassword(DEMO_PASSWORD),
  });
  const ben = makeUser({
    email: 'ben@demo.halvenrod.test',
    firstname: 'Ben',
    lastname: 'Okafor',
    passwordHash: hashPassword(DEMO_PASSWORD),
  });
  const cleo = makeUser({
    email: 'cleo@other.halvenrod.test',
    firstname: 'Cleo',
    lastname: 'Varga',
    passwordHash: hashPassword(DEMO_PASSWORD),
  });
  for (const u of [ada, ben, cleo]) store.users.set(u.id, u);

  const demo = makeTeam('Demo Team', ada, 'demo');
  demo.userIds.push(ben.id);
  const other = makeTeam('Other Team', cleo, 'other');
  store.teams.set(demo.id, demo);
  store.teams.set(other.id, other);
  ada.teamId = demo.id;
  ben.teamId = demo.id;
  cleo.teamId = other.id;

  for (const u of [ada, ben]) addPersonalSpace(store, demo.id, u.id, `${u.firstname}'s space`);
  addPersonalSpace(store, other.id, cleo.id, "Cleo's space");

  const at = now();
  const thread: Privat = {
    id: newId(),
    teamId: demo.id,
    name: null,
    logo: null,
    userIds: [ada.id, ben.id],
    lastMessage: null,
    updated: at,
  };
  store.privats.set(thread.id, thread);

  const launch = addProject(store, {
    teamId: demo.id,
    name: 'Launch',
    userIds: [ada.id, ben.id],
    color: '#E5484D',
    key: 'LAU',
  });
  const states = statesOf(store, launch.id);
  const tag = (name: string, color: string, isSprint: boolean): Tag => {
    const t: Tag = { id: newId(), projectId: launch.id, name, color, isSprint, deletedAt: null };
    store.tags.set(t.id, t);
    return t;
  };
  const bug = tag('bug', '#E5484D', false);
  const design = tag('design', '#8E4EC6', false);
  const sprint = tag('Sprint 1', '#30A46C', true);

  const names = [
    'Write the launch post',
    'Record the demo video',
    'Fix sign-in redirect',
    'Design the pricing page',
    'Review onboarding copy',
    'Set up status page',
    'Prepare press kit',
    'Test on slow networks',
    'Translate the landing page',
    'Plan the launch call',
    'Check accessibility',
    'Collect beta feedback',
  ];
  const day = 24 * 60 * 60 * 1000;
  names.forEach((name, i) => {
    addTask(store, {
      projectId: launch.id,
      authorId: i % 2 ? ben.id : ada.id,
      name,
      stateId: states[i % states.length]!.id,
      userIds: i % 3 === 0 ? [ada.id] : i % 3 === 1 ? [ben.id] : [],
      tagIds: i % 4 === 0 ? [bug.id] : i % 4 === 1 ? [design.id] : [],
      sprintId: i < 5 ? sprint.id : null,
      priority: i % 4,
      deadline: i % 2 ? new Date(Date.now() + (i - 4) * day).toISOString() : null,
      completedAt: states[i % states.length]!.value === 'Done' ? now() : null,
    });
  });
  return { ada, ben, teamId: demo.id };
}

export const LARGE_SPACE = 'Roadmap';
export const LARGE_TASKS = 300;

const VERBS = ['Draft', 'Review', 'Fix', 'Plan', 'Test', 'Ship', 'Measure', 'Document'];
const THINGS = ['billing', 'search', 'onboarding', 'exports', 'settings', 'the editor', 'sync'];
// Days from today for each deadline in turn: none, overdue, today, this week, later.
const DUE_DAYS = [null, -3, 0, 2, 5, 12, 40, -20, 1, null];

// The demo data and one more shared space with enough tasks for every column to page: spread
// over the states, each due-date bucket, each assignee set (none, Ada, Ben, both) and two
// lists, with some subtasks.
export function seedLarge(store: Store): void {
  const { ada, ben, teamId } = seedDemo(store);
  const space = addProject(store, {
    teamId,
    name: LARGE_SPACE,
    userIds: [ada.id, ben.id],
    color: '#30A46C',
    key: 'RDM',
  });
  const states = statesOf(store, space.id);
  const list = (name: string, color: string): Tag => {
    const t: Tag = {
      id: newId(),
      projectId: space.id,
      name,
      color,
      isSprint: true,
      deletedAt: null,
    };
    store.tags.set(t.id, t);
    return t;
  };
  const lists = [list('Q1', '#5B8DEF'), list('Q2', '#E5484D')];
  const assignees = [[], [ada.id], [ben.id], [ada.id, ben.id]];
  const day = 24 * 60 * 60 * 1000;
  const today = new Date();
  today.setHours(12, 0, 0, 0);
  let parent: string | null = null;
  for (let i = 0; i < LARGE_TASKS; i++) {
    const state = states[i % states.length]!;
    const due = DUE_DAYS[i % DUE_DAYS.length];
    const task = addTask(store, {
      projectId: space.id,
      authorId: i % 2 ? ben.id : ada.id,
      name: `${VERBS[i % VERBS.length]} ${THINGS[i % THINGS.length]} #${i + 1}`,
      stateId: state.id,
      userIds: assignees[i % assignees.length]!,
      sprintId: i % 7 < 3 ? lists[0]!.id : i % 7 < 5 ? lists[1]!.id : null,
      priority: i % 4,
      deadline:
        due === null || due === undefined
          ? null
          : new Date(today.getTime() + due * day).toISOString(),
      parentTaskId: i % 25 > 0 && i % 25 < 4 ? parent : null,
      completedAt: state === states[states.length - 1] ? now() : null,
    });
    if (i % 25 === 0) parent = task.id;
  }
}
