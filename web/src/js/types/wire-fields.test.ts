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
  Calendar,
  CalendarAccount,
  ConversationAi,
  DeletedItem,
  DocumentVersionType,
  EventCalendar,
  EventType,
  File,
  FolderType,
  GithubInstallation,
  GithubLink,
  InvitedUser,
  Meetingroom,
  Message,
  MessageAi,
  NotificationType,
  Privat,
  Project,
  Reaction,
  Report,
  SearchType,
  StateType,
  Stats,
  Tag,
  Task,
  Team,
  Template,
  TrackingTime,
  User,
  Videocall,
  WallType,
} from './index';
import {
  GET_USERS,
  GET_USER_BASIC,
  GET_TEAM_DATA,
  GET_PROJECT_BASIC,
  GET_STATES_PROJECT,
  CREATE_STATE,
  UPDATE_STATE,
  DELETE_STATE,
  GET_TASKS_CHAT,
  LINK_GITHUB_PR,
  LINK_TASK_RESOURCE,
  GET_REPORT,
  GET_WALL_PUBLIC,
  GET_DOCUMENT_VERSIONS,
  GET_DOCUMENT_VERSION,
  SET_DOCUMENT_VERSION,
  GET_SEARCH,
  SET_REACTION,
  GET_MEETINGROOM,
  GET_INVITED,
  SET_INVITED,
  EDI_INVITED,
  SUB_INVITED,
  GET_EVENTS_TASKS,
  GET_EVENTS_CALENDAR,
  GET_CALENDAR_ACCOUNTS,
  GET_CALENDARS,
  SELECT_CALENDAR,
  SET_FEATURE_CALENDAR,
  REMOVE_CALENDAR_ACCOUNT,
  GET_AI_CONVERSATIONS,
  SET_AI_CONVERSATION,
  DEL_AI_CONVERSATION,
  GET_AI_MESSAGES,
  SET_AI_MESSAGE,
  GET_REPORTS,
  GET_GITHUB_INSTALLATIONS,
  UPDATE_GITHUB_SYNC_SETTINGS,
  SUB_GITHUB_INSTALLATION,
} from '../queries/index';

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

// Operations that select an entity's fields directly rather than through a fragment.
// prettier-ignore
const OPERATION_FIELDS: [DocumentNode, string[]][] = [
  [GET_USERS, fields<User>()('id', 'firstname', 'lastname', 'profileImg', 'email', 'isAuth')],
  [GET_USER_BASIC, fields<User>()('id', 'email')],
  [GET_TEAM_DATA, fields<Team>()('logo', 'name')],
  [GET_PROJECT_BASIC, fields<Project>()('id', 'name', 'logo', 'color')],
  [GET_STATES_PROJECT, fields<StateType>()('id', 'position', 'icon', 'value')],
  [CREATE_STATE, fields<StateType>()('id', 'value', 'position', 'icon')],
  [UPDATE_STATE, fields<StateType>()('id', 'value', 'position', 'icon')],
  [DELETE_STATE, fields<StateType>()('id', 'value', 'position', 'icon')],
  [GET_TASKS_CHAT, fields<Task>()('id', 'name', 'cover', 'color', 'unread', 'updated', 'lastMessage', 'createdAt', 'stateProject', 'project')],
  [LINK_GITHUB_PR, fields<GithubLink>()('id', 'type', 'githubId', 'number', 'title', 'url', 'branch', 'state', 'metadata', 'createdAt')],
  [LINK_TASK_RESOURCE, fields<GithubLink>()('id', 'type', 'githubId', 'number', 'title', 'url', 'branch', 'state', 'metadata', 'createdAt')],
  [GET_REPORT, fields<Stats>()('teamTasks')],
  [GET_WALL_PUBLIC, fields<WallType>()('title', 'cover', 'emoji', 'shared', 'description')],
  [GET_DOCUMENT_VERSIONS, fields<DocumentVersionType>()('id', 'createdAt', 'kind', 'authors')],
  [GET_DOCUMENT_VERSION, fields<DocumentVersionType>()('id', 'content')],
  [SET_DOCUMENT_VERSION, fields<DocumentVersionType>()('id', 'createdAt', 'kind', 'authors')],
  [GET_SEARCH, fields<SearchType>()('id', 'type', 'logo', 'color', 'title', 'emoji', 'createdAt', 'description', 'project', 'projectTitle', 'projectLogo', 'projectColor', 'messageId', 'messageType', 'link')],
  [SET_REACTION, fields<Reaction>()('id', 'emoji', 'user')],
  [GET_MEETINGROOM, fields<Meetingroom>()('id', 'team', 'videocall')],
  [GET_INVITED, fields<InvitedUser>()('id', 'name', 'state', 'createdAt')],
  [SET_INVITED, fields<InvitedUser>()('id', 'name', 'state', 'createdAt')],
  [EDI_INVITED, fields<InvitedUser>()('id', 'name', 'state', 'createdAt')],
  [SUB_INVITED, fields<InvitedUser>()('id', 'name', 'state', 'createdAt')],
  [GET_EVENTS_TASKS, fields<EventCalendar>()('title', 'description', 'start', 'end', 'location', 'calendar', 'project')],
  [GET_EVENTS_CALENDAR, fields<EventCalendar>()('title', 'description', 'start', 'end', 'location', 'calendar')],
  [GET_CALENDAR_ACCOUNTS, fields<CalendarAccount>()('id', 'email', 'picture', 'feature', 'type', 'active')],
  [GET_CALENDARS, fields<Calendar>()('id', 'synced', 'selected', 'googleid', 'summary', 'description', 'backgroundColor')],
  [SELECT_CALENDAR, fields<Calendar>()('id', 'selected', 'googleid', 'summary', 'synced', 'description', 'backgroundColor')],
  [SET_FEATURE_CALENDAR, fields<CalendarAccount>()('id', 'email', 'picture', 'feature', 'type', 'active')],
  [REMOVE_CALENDAR_ACCOUNT, fields<CalendarAccount>()('id', 'email', 'picture')],
  [GET_AI_CONVERSATIONS, fields<ConversationAi>()('id', 'name', 'type', 'createdAt', 'lastMessage')],
  [SET_AI_CONVERSATION, fields<ConversationAi>()('id', 'name', 'type', 'createdAt', 'lastMessage')],
  [DEL_AI_CONVERSATION, fields<ConversationAi>()('id', 'name', 'type', 'createdAt', 'lastMessage')],
  [GET_AI_MESSAGES, fields<MessageAi>()('id', 'body', 'type', 'createdAt', 'spaceId', 'category', 'itemId', 'action')],
  [SET_AI_MESSAGE, fields<MessageAi>()('id', 'body', 'type', 'createdAt', 'spaceId', 'category', 'itemId', 'action')],
  [GET_REPORTS, fields<Report>()('id', 'content', 'space', 'dateStart', 'dateEnd')],
  [GET_GITHUB_INSTALLATIONS, fields<GithubInstallation>()('id', 'accountLogin', 'targetType', 'syncPrStatus', 'autoLinkByTaskId', 'createTasksFromIssues', 'issuesProjectId', 'repositories')],
  [UPDATE_GITHUB_SYNC_SETTINGS, fields<GithubInstallation>()('id', 'syncPrStatus', 'autoLinkByTaskId', 'createTasksFromIssues', 'issuesProjectId')],
  [SUB_GITHUB_INSTALLATION, fields<GithubInstallation>()('id', 'installationId', 'accountLogin', 'accountId', 'targetType', 'syncPrStatus', 'autoLinkByTaskId', 'createTasksFromIssues', 'issuesProjectId', 'repositories', 'createdAt', 'updatedAt')],
];

function rootFields(document: DocumentNode): [string, string[]] {
  const operation = document.definitions.find((d) => d.kind === Kind.OPERATION_DEFINITION);
  if (!operation || operation.kind !== Kind.OPERATION_DEFINITION) throw new Error('no operation');
  const root = operation.selectionSet.selections[0];
  if (!root || root.kind !== Kind.FIELD || !root.selectionSet) throw new Error('no selection');
  const names = root.selectionSet.selections.flatMap((s) =>
    s.kind === Kind.FIELD ? [s.name.value] : [],
  );
  return [operation.name?.value ?? '?', names];
}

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

  it.each(
    OPERATION_FIELDS.map(
      ([document, names]) => [rootFields(document)[0], document, names] as const,
    ),
  )('carry every field that %s selects', (_name, document, names) => {
    expect(rootFields(document)[1]).toEqual(names);
  });
});
