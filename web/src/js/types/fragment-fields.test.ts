import type { DocumentNode } from 'graphql';
import { Kind } from 'graphql';
import { describe, expect, it } from 'vitest';
import {
  userData,
  teamData,
  projectData,
  taskListData,
  trackingTimeData,
  tagData,
  templateData,
  docData,
  folderData,
  fileData,
  messageData,
  reactionData,
  privatsData,
  meetingroomData,
  videocallData,
  eventData,
  notificationData,
  deletedItemData,
} from '../queries/fragments';
import type {
  DeletedItem,
  EventType,
  File,
  FolderType,
  Meetingroom,
  Message,
  NotificationType,
  Privat,
  Project,
  Reaction,
  Tag,
  Task,
  Team,
  Template,
  TrackingTime,
  User,
  Videocall,
  WallType,
} from './index';

// Each list is checked twice: the compiler holds every name to a field of the type, and
// the test holds the list to the fragment, so a field that the wire selects but the
// type lacks (or spells differently) fails one of them.
function fields<T>() {
  return <K extends keyof T & string>(...names: K[]): string[] => names;
}

// prettier-ignore
const FRAGMENT_FIELDS: [DocumentNode, string[]][] = [
  [userData, fields<User>()('id', 'email', 'language', 'theme', 'settings', 'firstname', 'lastname', 'promotion', 'role', 'profileImg', 'logged', 'login', 'createdAt', 'deviceId', 'onboardingChecklist')],
  [teamData, fields<Team>()('id', 'logo', 'url', 'name', 'storage', 'ambientAnswers', 'brainMention', 'reportsAi', 'meetingAssistant', 'onboarding', 'users', 'createdAt')],
  [projectData, fields<Project>()('id', 'name', 'isPersonal', 'logo', 'color', 'position', 'updated', 'unread', 'lastMessage', 'createdAt', 'deletedAt', 'users')],
  [taskListData, fields<Task>()('id', 'idCode', 'name', 'color', 'positionSection', 'positionDuedate', 'positionAsignee', 'userPosition', 'updatedAt', 'deadline', 'parentTask', 'sprint', 'tags', 'priority', 'stateProject', 'files', 'users', 'followers', 'project', 'completedAt', 'recurrentFrequency', 'recurrentAmount', 'createdAt', 'unread', 'isTemplate', 'deletedAt')],
  [trackingTimeData, fields<TrackingTime>()('id', 'duration', 'startTime', 'description', 'createdAt', 'user')],
  [tagData, fields<Tag>()('id', 'name', 'color', 'isSprint', 'deletedAt')],
  [templateData, fields<Template>()('id', 'name', 'type', 'createdAt', 'updatedAt', 'deletedAt', 'tasks', 'docs', 'lists', 'spaces')],
  [docData, fields<WallType>()('id', 'title', 'emoji', 'cover', 'shared', 'description', 'folder', 'project', 'updatedAt', 'deletedAt')],
  [folderData, fields<FolderType>()('id', 'type', 'name', 'upfolder', 'project', 'deletedAt')],
  [fileData, fields<File>()('id', 'name', 'type', 'shared', 'size', 'url', 'base64', 'duration', 'location', 'category', 'folder', 'author', 'project', 'privat', 'task', 'meetingroom', 'report', 'transcription', 'createdAt', 'deletedAt')],
  [messageData, fields<Message>()('id', 'body', 'type', 'author', 'file', 'createdAt', 'privat', 'project', 'task', 'meetingroom', 'entities', 'reactions', 'parent', 'replies')],
  [reactionData, fields<Reaction>()('id', 'emoji', 'createdAt', 'user', 'message')],
  [privatsData, fields<Privat>()('id', 'logo', 'name', 'lastMessage', 'updated', 'unread', 'users')],
  [meetingroomData, fields<Meetingroom>()('id', 'name', 'author', 'lastMessage', 'updated', 'unread', 'createdAt', 'updatedAt')],
  [videocallData, fields<Videocall>()('id', 'name', 'createdAt', 'updatedAt', 'finishedAt', 'ambientAnswers', 'generateReport', 'shouldRecord', 'recordingStartedAt', 'meetingroom', 'project', 'task', 'privat', 'meeting', 'attendee', 'users')],
  [eventData, fields<EventType>()('id', 'title', 'description', 'startDate', 'endDate', 'type', 'recurring', 'meet', 'author', 'usersInvited', 'usersAccepted', 'usersRejected', 'deletedAt')],
  [notificationData, fields<NotificationType>()('id', 'type', 'description', 'read', 'marked', 'author', 'project', 'privat', 'task', 'meetingroom', 'file', 'doc', 'event', 'createdAt')],
  [deletedItemData, fields<DeletedItem>()('id', 'type', 'name', 'deletedAt', 'expiresAt', 'project')],
];

function topLevelFields(document: DocumentNode): [string, string[]] {
  const definition = document.definitions.find((d) => d.kind === Kind.FRAGMENT_DEFINITION);
  if (!definition || definition.kind !== Kind.FRAGMENT_DEFINITION) throw new Error('no fragment');
  const names = definition.selectionSet.selections.flatMap((s) =>
    s.kind === Kind.FIELD ? [s.name.value] : [],
  );
  return [definition.name.value, names];
}

describe('entity types', () => {
  it.each(
    FRAGMENT_FIELDS.map(
      ([document, names]) => [topLevelFields(document)[0], document, names] as const,
    ),
  )('carry every field that %s selects', (_name, document, names) => {
    expect(topLevelFields(document)[1]).toEqual(names);
  });
});
