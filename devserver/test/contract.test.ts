import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { Client } from 'graphql-ws';
import { Kind, type OperationDefinitionNode, parse, print, validate } from 'graphql';
import { buildServiceSchema } from '../src/schema.js';
import type { DevServer } from '../src/server.js';
import { operations } from './catalogue.js';
import {
  ADA,
  BEN,
  control,
  GET_TASKS,
  listenTo,
  type Session,
  sharedSpace,
  signedIn,
  start,
  until,
} from './helpers.js';

// Operation names are fixed per constant and not derived from it, so they are pinned
// here: constant, then kind, operation name and root field.
const EXPECTED: Record<string, string> = {
  LOGIN: 'mutation Login login',
  LOGOUT: 'mutation Logout logout',
  REFRESH_TOKEN: 'mutation RefreshToken refreshToken',
  SET_USER_BASIC: 'mutation SetUserBasic setUserBasic',
  EDI_USER_BASIC: 'mutation EdiUserBasic ediUserBasic',
  GET_USER_BASIC: 'query GetUserBasic getUserBasic',
  CHECK_EMAIL: 'query CheckEmailMutation checkEmail',
  VERIFY_ACCOUNT: 'query VerifyAccount verifyAccount',
  VERIFY_ACCOUNT_CODE: 'query VerifyAccountCode verifyAccountCode',
  RESEND_EMAIL: 'mutation ResendEmail resendEmail',
  FORGOT_PASSWORD: 'mutation ForgotPassword forgotPassword',
  UPDATE_PASSWORD: 'mutation UpdatePassword updatePassword',
  SET_IDBROWSER: 'mutation SetIdbrowser setIdbrowser',
  REMOVE_ACCOUNT: 'mutation RemoveAccount removeAccount',
  GET_USER: 'query GetUser getUser',
  EDI_USER: 'mutation EdiUser ediUser',
  EDI_USER_LANGUAGE: 'mutation EdiUserLanguage ediUserLanguage',
  SET_SETTING: 'mutation SetSetting setSetting',
  GET_USERS: 'query GetUsers getUsers',
  SUB_USER: 'subscription SubUser subUser',
  GET_TEAM: 'query GetTeam getTeam',
  GET_TEAMS: 'query GetTeams getTeams',
  SET_TEAM: 'mutation SetTeam setTeam',
  UPDATE_TEAM: 'mutation UpdateTeam updateTeam',
  ADD_USER_TEAM: 'mutation AddUserTeam addUserTeam',
  REMOVE_USER_TEAM: 'mutation RemoveUserTeam removeUserTeam',
  LEAVE_TEAM: 'mutation LeaveTeam leaveTeam',
  CONFIGURE_WORKSPACE: 'mutation ConfigureWorkspace configureWorkspace',
  GET_TEAM_DATA: 'query GetTeamData getTeamData',
  SUB_TEAM: 'subscription SubTeam subTeam',
  GET_PROJECTS: 'query GetProjects getProjects',
  SET_PROJECT: 'mutation SetProject setProject',
  EDI_PROJECT: 'mutation EdiProject ediProject',
  DEL_PROJECT: 'mutation DelProject delProject',
  UPDATE_SPACE_POSITION: 'mutation UpdateSpacePosition updateSpacePosition',
  JOIN_PROJECT: 'mutation JoinProject joinProject',
  GET_PROJECT_BASIC: 'query GetProjectBasic getProjectBasic',
  SUB_PROJECT: 'subscription SubProject subProject',
  GET_STATES_PROJECT: 'query GetStatesProject getStatesProject',
  CREATE_STATE: 'mutation CreateState createState',
  UPDATE_STATE: 'mutation UpdateState updateState',
  UPDATE_STATES: 'mutation UpdateStates updateStates',
  DELETE_STATE: 'mutation DeleteState deleteState',
  GET_TASKS: 'query GetTasksNew getTasksNew',
  GET_TASKS_CHAT: 'query GetTasksChat getTasksNew',
  GET_TASK: 'query GetTask getTask',
  SET_TASK: 'mutation SetTask setTask',
  EDI_TASK: 'mutation EdiTask ediTask',
  DUPLICATE_TASK: 'mutation DuplicateTask duplicateTask',
  DEL_TASK: 'mutation DelTask delTask',
  FOLLOW_TASK: 'mutation FollowTask followTask',
  UNFOLLOW_TASK: 'mutation UnfollowTask unfollowTask',
  UPDATE_SUBTASK_POSITION: 'mutation UpdateSubtaskPosition updateSubtaskPosition',
  ADD_TIME_ENTRY: 'mutation AddTimeEntry addTimeEntry',
  REMOVE_TIME_ENTRY: 'mutation RemoveTimeEntry removeTimeEntry',
  LINK_GITHUB_PR: 'mutation LinkGithubPR linkGithubPR',
  LINK_TASK_RESOURCE: 'mutation LinkTaskResource linkTaskResource',
  UNLINK_TASK_RESOURCE: 'mutation UnlinkTaskResource unlinkTaskResource',
  SUB_TASK: 'subscription SubTask subTask',
  GET_TAGS: 'query GetTags getTags',
  SET_TAG: 'mutation SetTag setTag',
  EDI_TAG: 'mutation EdiTag ediTag',
  DEL_TAG: 'mutation delTag delTag',
  GET_TEMPLATES: 'query GetTemplates getTemplates',
  SET_TEMPLATE: 'mutation SetTemplate setTemplate',
  EDI_TEMPLATE: 'mutation EdiTemplate ediTemplate',
  DEL_TEMPLATE: 'mutation DelTemplate delTemplate',
  GET_DELETED_ITEMS: 'query GetDeletedItems getDeletedItems',
  RESTORE_DELETED_ITEM: 'mutation RestoreDeletedItem restoreDeletedItem',
  PURGE_DELETED_ITEM: 'mutation PurgeDeletedItem purgeDeletedItem',
  GET_REPORT: 'query GetReport getReport',
  GET_WALLS: 'query GetWalls getWalls',
  GET_WALL: 'query GetWall getWall',
  GET_WALL_PUBLIC: 'query GetWorkspace getWorkspace',
  SET_WORKSPACE: 'mutation SetWorkspace setWorkspace',
  EDI_WALL: 'mutation UpdateWall updateWall',
  DUPLICATE_WORKSPACE: 'mutation DuplicateWorkspace duplicateWorkspace',
  DEL_WORKSPACE: 'mutation DelWorkspace delWorkspace',
  SUB_DOC: 'subscription SubDoc subDoc',
  GET_DOCUMENT_VERSIONS: 'query GetDocumentVersions getDocumentVersions',
  GET_DOCUMENT_VERSION: 'query GetDocumentVersion getDocumentVersion',
  SET_DOCUMENT_VERSION: 'mutation SetDocumentVersion setDocumentVersion',
  GET_FOLDERS: 'query GetFolders getFolders',
  GET_FOLDER: 'query GetFolder getFolder',
  SET_FOLDER: 'mutation SetFolder setFolder',
  EDI_FOLDER: 'mutation EdiFolder ediFolder',
  DEL_FOLDER: 'mutation DelFolder delFolder',
  SUB_FOLDER: 'subscription SubFolder subFolder',
  GET_FILES: 'query GetFiles getFiles',
  GET_FILE: 'query GetFile getFile',
  SIGNED_UPLOAD_URL_QUERY: 'query SignedUploadURL signedUploadURL',
  SET_FILE: 'mutation SetFile setFile',
  EDI_FILE: 'mutation EdiFile ediFile',
  DEL_FILE: 'mutation DelFileMutation delFile',
  SIGNED_DOWNLOAD_PUBLIC_URL_QUERY: 'query SignedDownloadPublicURL signedDownloadPublicURL',
  SIGNED_DOWNLOAD_PUBLIC_URL_DOC: 'query SignedDownloadPublicURLDoc signedDownloadPublicURLDoc',
  SUB_FILE: 'subscription SubFile subFile',
  PICS_QUERY: 'query SuggestPics suggestPics',
  UPLOAD_PUBLIC_FILE: 'mutation UploadPublicFile uploadPublicFile',
  GET_RECENT_ACTIVITY: 'query GetRecentActivity getRecentActivity',
  GET_SEARCH: 'query GetSearch getSearch',
  GET_PRIVATS: 'query GetPrivats getPrivats',
  SET_PRIVAT: 'mutation SetPrivat setPrivat',
  SUB_PRIVAT: 'subscription SubPrivat subPrivat',
  LAST_VIEWED: 'mutation LastViewed lastViewed',
  GET_MESSAGES: 'query GetMessages getMessages',
  SET_MESSAGE: 'mutation SetMessage setMessage',
  EDI_MESSAGE: 'mutation EdiMessage ediMessage',
  DEL_MESSAGE: 'mutation DelMessage delMessage',
  SUB_MESSAGE: 'subscription SubMessage subMessage',
  SET_REACTION: 'mutation SetReaction setReaction',
  DEL_REACTION: 'mutation DelReaction delReaction',
  SUB_REACTION: 'subscription SubReaction subReaction',
  GET_MEETINGROOMS: 'query GetMeetingrooms getMeetingrooms',
  GET_MEETINGROOM: 'query GetMeetingroom getMeetingroom',
  INITIATE_MEETINGROOM: 'mutation InitiateMeetingroom initiateMeetingroom',
  GET_INVITED: 'query GetInvited getInvited',
  SET_INVITED: 'mutation SetInvited setInvited',
  EDI_INVITED: 'mutation EdiInvited ediInvited',
  SUB_INVITED: 'subscription SubInvited subInvited',
  GET_VIDEOCALLS: 'query GetVideocalls getVideocalls',
  JOIN_VIDEOCALL: 'mutation JoinVideocall joinVideocall',
  UPDATE_VIDEOCALL: 'mutation UpdateVideocall updateVideocall',
  LEAVE_VIDEOCALL: 'mutation LeaveVideocall leaveVideocall',
  SUB_VIDEOCALL: 'subscription SubVideocall subVideocall',
  GET_EVENTS: 'query GetEvents getEvents',
  GET_EVENT: 'query GetEvent getEvent',
  SET_EVENT: 'mutation SetEvent setEvent',
  EDI_EVENT: 'mutation ediEvent ediEvent',
  DEL_EVENT: 'mutation DelEvent delEvent',
  SUB_EVENT: 'subscription SubEvent subEvent',
  GET_EVENTS_TASKS: 'query GetEventsTasks getEventsTasks',
  GET_EVENTS_CALENDAR: 'query GetEventsCalendar getEventsCalendar',
  GET_CALENDAR_ACCOUNTS: 'query GetCalendarAccounts getCalendarAccounts',
  GET_CALENDARS: 'query GetCalendars getCalendars',
  SELECT_CALENDAR: 'mutation SelectCalendar selectCalendar',
  SET_FEATURE_CALENDAR: 'mutation SyncFeatureCalendar syncFeatureCalendar',
  REMOVE_CALENDAR_ACCOUNT: 'mutation RemoveCalendarAccount removeCalendarAccount',
  GET_NOTIFICATIONS: 'query GetNotifications getNotifications',
  SUB_NOTIFICATION: 'subscription SubNotification subNotification',
  READ_NOTIFICATION: 'mutation ReadNotifications readNotifications',
  MARK_NOTIFICATION: 'mutation MarkNotification markNotification',
  GET_AI_CONVERSATIONS: 'query GetAiConversations getAiConversations',
  SET_AI_CONVERSATION: 'mutation SetAiConversation setAiConversation',
  DEL_AI_CONVERSATION: 'mutation DelAiConversation delAiConversation',
  GET_AI_MESSAGES: 'query GetAiMessages getAiMessages',
  SET_AI_MESSAGE: 'mutation SetAiMessage setAiMessage',
  GET_REPORTS: 'query GetReports getReports',
  GET_GITHUB_INSTALLATIONS: 'query GetGithubInstallations getGithubInstallations',
  UPDATE_GITHUB_SYNC_SETTINGS:
    'mutation UpdateGithubInstallationSettings updateGithubInstallationSettings',
  DISCONNECT_GITHUB_INSTALLATION:
    'mutation DisconnectGithubInstallation disconnectGithubInstallation',
  SUB_GITHUB_INSTALLATION: 'subscription SubGithubInstallation subGithubInstallation',
};

const { schema } = buildServiceSchema();

describe('the web catalogue against schema.graphql', () => {
  test('the catalogue exports exactly the pinned operations', () => {
    assert.deepEqual(operations.map(([name]) => name).sort(), Object.keys(EXPECTED).sort());
  });

  for (const [constant, document] of operations) {
    test(`${constant} is ${EXPECTED[constant] ?? 'unpinned'} and validates`, () => {
      // Printed and parsed again with this package's graphql, as the service receives it.
      const doc = parse(print(document));
      const ops = doc.definitions.filter(
        (d): d is OperationDefinitionNode => d.kind === Kind.OPERATION_DEFINITION,
      );
      assert.equal(ops.length, 1);
      const op = ops[0]!;
      const [field, ...rest] = op.selectionSet.selections;
      assert.equal(rest.length, 0, 'one root field');
      const actual = `${op.operation} ${op.name?.value} ${field?.kind === Kind.FIELD ? field.name.value : '?'}`;
      assert.equal(actual, EXPECTED[constant]);
      assert.deepEqual(
        validate(schema, doc).map((e) => e.message),
        [],
      );
    });
  }

  test('every root field of the schema is one the client sends', () => {
    const sent = new Set(
      Object.values(EXPECTED)
        .map((v) => v.split(' '))
        .map(([kind, , root]) => `${kind}.${root}`),
    );
    const declared = (['query', 'mutation', 'subscription'] as const).flatMap((kind) => {
      const type =
        kind === 'query'
          ? schema.getQueryType()
          : kind === 'mutation'
            ? schema.getMutationType()
            : schema.getSubscriptionType();
      return Object.keys(type?.getFields() ?? {}).map((f) => `${kind}.${f}`);
    });
    assert.deepEqual(
      declared.filter((f) => !sent.has(f)),
      [],
    );
  });

  for (const [label, text] of [
    ['a required argument left out', `mutation { setTask { id } }`],
    [
      'a nullable variable for a required argument',
      `mutation M($name: String) { setTask(name: $name) { id } }`,
    ],
    ['a field the service does not have', `query { getUser { id password } }`],
  ] as const) {
    test(`${label} does not validate`, () => {
      assert.notDeepEqual(validate(schema, parse(text)), []);
    });
  }
});

function constant(name: string): string {
  return print(operations.find(([n]) => n === name)![1]);
}

describe("the catalogue's subscriptions against the running service", () => {
  let server: DevServer;
  let ada: Session, ben: Session;
  const ids: Record<string, string> = {};
  const clients: Client[] = [];

  before(async () => {
    server = await start();
    [ada, ben] = await Promise.all([signedIn(server, ADA), signedIn(server, BEN)]);
    ids.ada = (await ada.gql(`query GetUser { getUser { id } }`)).data!.getUser.id;
    ids.ben = (await ben.gql(`query GetUser { getUser { id } }`)).data!.getUser.id;
    ids.team = (await ada.gql(`query GetTeam { getTeam { id } }`)).data!.getTeam.id;
    ids.space = (await sharedSpace(ada)).id;
    ids.task = (await ada.gql(GET_TASKS, { project: ids.space, first: 1 })).data!.getTasksNew[0].id;
    ids.thread = (await ada.gql(`query GetPrivats { getPrivats { id } }`)).data!.getPrivats[0].id;
  });
  after(async () => {
    await Promise.all(clients.map((c) => Promise.resolve(c.dispose())));
    await server.close();
  });

  // Each event and the stored list it is merged into, read back through the catalogue:
  // an entry that differs from its list row would flicker between the two on the client.
  const CASES: Array<
    [
      string,
      () => Record<string, unknown>,
      () => Record<string, unknown>,
      string,
      () => Record<string, unknown>,
    ]
  > = [
    [
      'SUB_TASK',
      () => ({ team: ids.team }),
      () => ({ field: 'subTask', id: ids.task }),
      'GET_TASKS',
      () => ({ project: ids.space, first: 50 }),
    ],
    [
      'SUB_PROJECT',
      () => ({}),
      () => ({ field: 'subProject', id: ids.space }),
      'GET_PROJECTS',
      () => ({}),
    ],
    [
      'SUB_TEAM',
      () => ({ user: ids.ben }),
      () => ({ field: 'subTeam', id: ids.team }),
      'GET_TEAM',
      () => ({}),
    ],
    [
      'SUB_USER',
      () => ({ team: ids.team }),
      () => ({ field: 'subUser', id: ids.ada }),
      'GET_USERS',
      () => ({}),
    ],
    [
      'SUB_PRIVAT',
      () => ({}),
      () => ({ field: 'subPrivat', id: ids.thread }),
      'GET_PRIVATS',
      () => ({}),
    ],
    [
      'SUB_MESSAGE',
      () => ({}),
      () => ({ field: 'subMessage', from: ADA, task: ids.task, body: '[]' }),
      'GET_MESSAGES',
      () => ({ task: ids.task }),
    ],
    [
      'SUB_NOTIFICATION',
      () => ({}),
      () => ({ field: 'subNotification', from: ADA, to: BEN, description: 'd' }),
      'GET_NOTIFICATIONS',
      () => ({ first: 20 }),
    ],
  ];
  for (const [sub, variables, inject, list, listVariables] of CASES) {
    test(`${sub} as the client sends it validates and matches its row of ${list}`, async () => {
      const l = await listenTo(ben, constant(sub), variables());
      clients.push(l.client);
      assert.equal((await control(server, '/__test/inject-event', inject())).status, 200);
      await until(() => l.events.length + l.errors.length > 0);
      assert.deepEqual(l.errors, []);
      assert.equal(l.events.length, 1);
      const event = l.events[0] as Record<string, unknown>;
      const read = await ben.gql(constant(list), listVariables());
      assert.deepEqual(read.errors, []);
      const answer = Object.values(read.data!)[0] as
        Record<string, unknown> | Array<Record<string, unknown>>;
      const row = Array.isArray(answer) ? answer.find((r) => r.id === event.id) : answer;
      assert.ok(row, `${list} holds the announced entry`);
      const shared = Object.keys(row).filter((k) => k in event);
      assert.ok(shared.length >= 5, `${sub} and ${list} share their fields`);
      for (const key of shared) assert.deepEqual(event[key], row[key], `${sub}.${key}`);
    });
  }
});
