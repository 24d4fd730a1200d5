import type { ApolloClient, InMemoryCache } from '@apollo/client';
import { GET_MEETINGROOMS } from '../js/queries/meetingrooms';
import { GET_NOTIFICATIONS } from '../js/queries/notifications';
import { GET_PRIVATS } from '../js/queries/privats';
import { GET_PROJECTS } from '../js/queries/spaces';
import { GET_TASKS_CHAT } from '../js/queries/tasks';

/** Complete rows of the five lists the unread total reads, as the service answers them. */
const AT = '2026-12-01T10:00:00.000Z';
const ref = (__typename: string, id: string) => ({ __typename, id });

export const privat = (id: string, unread: number | null) => ({
  __typename: 'Privat',
  id,
  logo: null,
  name: null,
  lastMessage: AT,
  updated: AT,
  unread,
  users: [ref('User', 'u1')],
});

export const project = (id: string, unread: number | null, isPersonal = false) => ({
  __typename: 'Project',
  id,
  name: `space ${id}`,
  isPersonal,
  logo: null,
  color: '#5B8DEF',
  position: 100,
  updated: AT,
  unread,
  lastMessage: AT,
  createdAt: AT,
  deletedAt: null,
  users: [{ __typename: 'User', id: 'u1', isAuth: true }],
});

export const chatTask = (id: string, unread: number | null) => ({
  __typename: 'Task',
  id,
  name: `task ${id}`,
  cover: null,
  color: null,
  unread,
  updated: AT,
  lastMessage: AT,
  createdAt: '2026-11-01T10:00:00.000Z',
  stateProject: { __typename: 'StateProject', id: `state-of-${id}`, icon: 0 },
  project: ref('Project', 'p-any'),
});

export const room = (id: string, unread: number | null) => ({
  __typename: 'Meetingroom',
  id,
  name: `room ${id}`,
  author: ref('User', 'u1'),
  lastMessage: AT,
  updated: AT,
  unread,
  createdAt: AT,
  updatedAt: AT,
});

export const notification = (id: string, read: boolean | null) => ({
  __typename: 'Notification',
  id,
  type: 'mention',
  description: 'mentioned you',
  read,
  marked: false,
  author: ref('User', 'u2'),
  project: null,
  privat: null,
  task: null,
  meetingroom: null,
  file: null,
  doc: null,
  event: null,
  createdAt: AT,
});

export interface UnreadLists {
  privats?: ReturnType<typeof privat>[];
  projects?: ReturnType<typeof project>[];
  tasks?: ReturnType<typeof chatTask>[];
  rooms?: ReturnType<typeof room>[];
  notifications?: ReturnType<typeof notification>[];
}

/** Stores the given lists as their queries would; lists left out stay absent. */
export function writeUnreadLists(
  target: InMemoryCache | ApolloClient<unknown>,
  lists: UnreadLists,
): void {
  if (lists.privats) target.writeQuery({ query: GET_PRIVATS, data: { getPrivats: lists.privats } });
  if (lists.projects)
    target.writeQuery({ query: GET_PROJECTS, data: { getProjects: lists.projects } });
  if (lists.tasks) target.writeQuery({ query: GET_TASKS_CHAT, data: { getTasksNew: lists.tasks } });
  if (lists.rooms)
    target.writeQuery({ query: GET_MEETINGROOMS, data: { getMeetingrooms: lists.rooms } });
  if (lists.notifications)
    target.writeQuery({
      query: GET_NOTIFICATIONS,
      variables: { first: 20 },
      data: { getNotifications: lists.notifications },
    });
}
