import type { EventType, NotificationType } from '../../js/types';
import { meetingWindowOptions, type OpenWindowOptions } from './open-window';
import { docPath } from './search-hit';

/** What a click on a notification does; a toast when its target no longer exists. */
export type NotificationAction =
  | { kind: 'navigate'; path: string }
  /** On a chats screen: that chat's own page. */
  | { kind: 'openChat'; path: string }
  /** Elsewhere: the chat in the right slide panel. */
  | { kind: 'setChat'; chatId: string }
  | { kind: 'gallery'; fileId: string }
  | { kind: 'taskModal'; taskId: string }
  | { kind: 'eventModal'; event: EventType }
  | { kind: 'openWindow'; options: OpenWindowOptions }
  /** Locale keys; `grey` draws the product mark in grey. */
  | { kind: 'toast'; title: string; description: string; grey: boolean }
  | { kind: 'none' };

const removed = (title: string, grey: boolean): NotificationAction => ({
  kind: 'toast',
  title,
  description: 'toasts.was_removed',
  grey,
});

// The service spells some kinds with a capital ("EventCreated"), others not ("event…").
function kindOf(notification: NotificationType): string {
  return typeof notification.type === 'string' ? notification.type.toLowerCase() : '';
}

function startsWithAny(type: string, prefixes: readonly string[]): boolean {
  return prefixes.some((prefix) => type.startsWith(prefix));
}

/**
 * Where a click on `notification` leads, by the prefix of its type. `pathname` is the
 * current route, `origin` the page's origin (for a meeting room's own window).
 */
export function planNotificationClick(
  notification: NotificationType,
  where: { pathname: string; origin: string },
): NotificationAction {
  const type = kindOf(notification);
  const { task, project, privat, meetingroom, file, doc, event } = notification;

  if (startsWithAny(type, ['mentions', 'reaction'])) {
    const chatId = task?.id ?? project?.id ?? privat?.id ?? meetingroom?.id;
    if (!chatId)
      return {
        kind: 'toast',
        title: 'toasts.this_user',
        description: 'toasts.is_no_longer_available',
        grey: false,
      };
    return where.pathname.includes('/chats')
      ? { kind: 'openChat', path: `/chats/${chatId}` }
      : { kind: 'setChat', chatId };
  }
  if (startsWithAny(type, ['file', 'recording'])) {
    return file?.id ? { kind: 'gallery', fileId: file.id } : removed('toasts.this_file', false);
  }
  if (type.startsWith('task')) {
    return task?.id ? { kind: 'taskModal', taskId: task.id } : removed('toasts.this_task', true);
  }
  if (startsWithAny(type, ['doc', 'report'])) {
    // A document's address lives under its space; without either there is nowhere to go.
    if (!doc?.id || !project?.id) return removed('toasts.this_document', true);
    return { kind: 'navigate', path: docPath(project.id, doc.id, doc.folder?.id) };
  }
  if (type.startsWith('space')) {
    return project?.id
      ? { kind: 'navigate', path: `/${project.id}` }
      : removed('toasts.this_project', true);
  }
  if (type.startsWith('event')) {
    if (meetingroom?.id)
      return { kind: 'openWindow', options: meetingWindowOptions(meetingroom.id, where.origin) };
    if (event?.id) return { kind: 'eventModal', event };
    return removed('toasts.this_meetingroom', true);
  }
  return { kind: 'none' };
}

/** Where the space badge of a row leads: the space, its tasks or its files. */
export function spaceBadgePath(notification: NotificationType): string | undefined {
  const spaceId = notification.project?.id;
  if (!spaceId) return undefined;
  if (notification.task) return `/${spaceId}/tasks`;
  if (notification.file) return `/${spaceId}/files`;
  return `/${spaceId}`;
}

/** Whether the signed-in user is among an event's invited, so may accept or reject it. */
export function canAnswerEvent(
  notification: NotificationType,
  userId: string | undefined,
): boolean {
  if (!userId || !kindOf(notification).startsWith('event')) return false;
  return (notification.event?.usersInvited ?? []).some((user) => user?.id === userId);
}
