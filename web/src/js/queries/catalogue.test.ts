import type {
  DefinitionNode,
  DocumentNode,
  FragmentDefinitionNode,
  OperationDefinitionNode,
  SelectionSetNode,
} from 'graphql';
import { Kind, parse, print, visit } from 'graphql';
import { describe, expect, it } from 'vitest';
import * as catalogue from './index';

type OperationKind = 'query' | 'mutation' | 'subscription';

// The wire contract as the service expects it: constant, kind, operation name, declared
// variables, root field (with any literal arguments) and selection; null marks a root
// field that answers a plain value.
// prettier-ignore
const OPERATIONS: [string, OperationKind, string, string, string, string | null][] = [
  ['LOGIN', 'mutation', 'Login', 'email: String!, password: String, project: ID', 'login', 'token user {team {url}}'],
  ['LOGOUT', 'mutation', 'Logout', '', 'logout', null],
  ['REFRESH_TOKEN', 'mutation', 'RefreshToken', '', 'refreshToken', 'token'],
  ['SET_USER_BASIC', 'mutation', 'SetUserBasic', 'google: String, promotion: Int, login: String, firstname: String, lastname: String, email: String, password: String, profileImg: String, project: ID, invited: ID', 'setUserBasic', 'token user {id firstname lastname email}'],
  ['EDI_USER_BASIC', 'mutation', 'EdiUserBasic', 'id: ID!, firstname: String!, lastname: String!, email: String!, password: String!, profileImg: String', 'ediUserBasic', 'token user {id}'],
  ['GET_USER_BASIC', 'query', 'GetUserBasic', 'id: ID!', 'getUserBasic', 'id email'],
  ['CHECK_EMAIL', 'query', 'CheckEmailMutation', 'email: String!', 'checkEmail', null],
  ['VERIFY_ACCOUNT', 'query', 'VerifyAccount', 'email: String!, token: String!', 'verifyAccount', 'token user {id}'],
  ['VERIFY_ACCOUNT_CODE', 'query', 'VerifyAccountCode', 'email: String!, code: String!', 'verifyAccountCode', 'token user {id}'],
  ['RESEND_EMAIL', 'mutation', 'ResendEmail', 'email: String!', 'resendEmail', null],
  ['FORGOT_PASSWORD', 'mutation', 'ForgotPassword', 'email: String!', 'forgotPassword', null],
  ['UPDATE_PASSWORD', 'mutation', 'UpdatePassword', 'email: String!, password: String!, token: String!', 'updatePassword', 'token user {id}'],
  ['SET_IDBROWSER', 'mutation', 'SetIdbrowser', 'token: String', 'setIdbrowser', null],
  ['REMOVE_ACCOUNT', 'mutation', 'RemoveAccount', '', 'removeAccount', null],
  ['GET_USER', 'query', 'GetUser', '', 'getUser', '...userData'],
  ['EDI_USER', 'mutation', 'EdiUser', 'id: ID!, resume: FileInput, currency: String, rate: Int, firstname: String, lastname: String, description: String, email: String, password: String, profileImg: String, role: String, project: ID, theme: String, onboardingChecklist: OnboardingChecklistInput', 'ediUser', '...userData'],
  ['EDI_USER_LANGUAGE', 'mutation', 'EdiUserLanguage', 'id: ID!, language: String, type: String', 'ediUserLanguage', 'id'],
  ['SET_SETTING', 'mutation', 'SetSetting', 'id: ID, name: String!, active: Boolean!, type: String', 'setSetting', 'id name active'],
  ['GET_USERS', 'query', 'GetUsers', 'project: ID, task: ID, auth: Boolean', 'getUsers', 'id firstname lastname profileImg email isAuth'],
  ['SUB_USER', 'subscription', 'SubUser', 'team: ID!', 'subUser', '...userData'],
  ['GET_TEAM', 'query', 'GetTeam', '', 'getTeam', '...teamData'],
  ['GET_TEAMS', 'query', 'GetTeams', '', 'getTeams', '...teamData'],
  ['SET_TEAM', 'mutation', 'SetTeam', 'name: String, logo: String', 'setTeam', '...teamData'],
  ['UPDATE_TEAM', 'mutation', 'UpdateTeam', 'team: ID!, logo: String, url: String, user: ID, kick: ID, name: String, type: String, ambientAnswers: Boolean, brainMention: Boolean, reportsAi: Boolean, meetingAssistant: Boolean', 'updateTeam', '...teamData'],
  ['ADD_USER_TEAM', 'mutation', 'AddUserTeam', 'text: String, email: String, id: ID, type: String', 'addUserTeam', '...teamData'],
  ['REMOVE_USER_TEAM', 'mutation', 'RemoveUserTeam', 'user: ID!, team: ID!', 'removeUserTeam', '...teamData'],
  ['LEAVE_TEAM', 'mutation', 'LeaveTeam', 'team: ID!', 'leaveTeam', '...teamData'],
  ['CONFIGURE_WORKSPACE', 'mutation', 'ConfigureWorkspace', 'team: ID!, onboarding: TeamOnboardingInput!', 'configureWorkspace', '...teamData'],
  ['GET_TEAM_DATA', 'query', 'GetTeamData', 'file: ID, doc: ID, meetingroom: ID', 'getTeamData', 'logo name'],
  ['SUB_TEAM', 'subscription', 'SubTeam', 'user: ID!', 'subTeam', '...teamData'],
  ['GET_PROJECTS', 'query', 'GetProjects', '', 'getProjects', '...projectData'],
  ['SET_PROJECT', 'mutation', 'SetProject', 'name: String!, description: String, users: [ID!], newusers: [Employee], logo: String, color: String, type: String', 'setProject', '...projectData'],
  ['EDI_PROJECT', 'mutation', 'EdiProject', 'id: ID!, name: String, description: String, logo: String, newusers: [Employee], users: [ID], type: String', 'ediProject', '...projectData'],
  ['DEL_PROJECT', 'mutation', 'DelProject', 'project: ID!', 'delProject', 'id'],
  ['UPDATE_SPACE_POSITION', 'mutation', 'UpdateSpacePosition', 'project: ID!, position: Float!', 'updateSpacePosition', null],
  ['JOIN_PROJECT', 'mutation', 'JoinProject', 'project: ID!', 'joinProject', 'id'],
  ['GET_PROJECT_BASIC', 'query', 'GetProjectBasic', 'id: ID!', 'getProjectBasic', 'id name logo color'],
  ['SUB_PROJECT', 'subscription', 'SubProject', '', 'subProject', '...projectData'],
  ['GET_STATES_PROJECT', 'query', 'GetStatesProject', 'project: ID', 'getStatesProject', 'id position icon value'],
  ['CREATE_STATE', 'mutation', 'CreateState', 'value: String, position: Int, project: ID', 'createState', 'id value position icon'],
  ['UPDATE_STATE', 'mutation', 'UpdateState', 'state: ID!, position: Int, icon: Int, value: String', 'updateState', 'id value position icon'],
  ['UPDATE_STATES', 'mutation', 'UpdateStates', 'ids: [ID], positions: [Int]', 'updateStates', null],
  ['DELETE_STATE', 'mutation', 'DeleteState', 'state: ID!', 'deleteState', 'id value position icon'],
  ['GET_TASKS', 'query', 'GetTasksNew', 'project: ID, stateProject: ID, assignees: [ID], duedate: String, first: Int, skip: Int, sort: String, sortDirection: String, name: String', 'getTasksNew', '...taskListData'],
  ['GET_TASKS_CHAT', 'query', 'GetTasksChat', '', 'getTasksNew(onlyChat: true)', 'id name cover color unread updated lastMessage createdAt stateProject {icon} project {id}'],
  ['GET_TASK', 'query', 'GetTask', 'id: ID!', 'getTask', '...taskListData preview githubLinks {id type githubId number title url branch state metadata createdAt}'],
  ['SET_TASK', 'mutation', 'SetTask', 'id: ID, isTemplate: Boolean, stateProject: ID, name: String!, collabState: Uint8Array, project: ID, color: String, sprint: ID, users: [ID!], logo: String, cover: String, length: LengthInput, files: [ID], deadline: DateTime, priority: Int, tags: [ID], parentTask: ID, positionSection: Float, positionAsignee: Float, positionDuedate: Float, recurrentFrequency: String, recurrentAmount: Int', 'setTask', '...taskListData'],
  ['EDI_TASK', 'mutation', 'EdiTask', 'id: ID!, stateProject: ID, name: String, color: String, project: ID, newproject: ID, users: [ID], logo: String, cover: String, length: LengthInput, deadline: DateTime, priority: Int, positionSection: Float, positionAsignee: Float, positionDuedate: Float, files: [ID], tags: [ID], sprint: ID, parentTask: ID, recurrentFrequency: String, recurrentAmount: Int', 'ediTask', '...taskListData'],
  ['DUPLICATE_TASK', 'mutation', 'DuplicateTask', 'id: ID, task: ID!', 'duplicateTask', '...taskListData'],
  ['DEL_TASK', 'mutation', 'DelTask', 'task: ID!, delSubtasks: Boolean', 'delTask', 'id'],
  ['FOLLOW_TASK', 'mutation', 'FollowTask', 'task: ID!', 'followTask', '...taskListData'],
  ['UNFOLLOW_TASK', 'mutation', 'UnfollowTask', 'task: ID!', 'unfollowTask', '...taskListData'],
  ['UPDATE_SUBTASK_POSITION', 'mutation', 'UpdateSubtaskPosition', 'task: ID!, position: Float!', 'updateSubtaskPosition', null],
  ['ADD_TIME_ENTRY', 'mutation', 'AddTimeEntry', 'task: ID!, duration: Int!, description: String, startTime: DateTime!, id: ID!', 'addTimeEntry', '...trackingTimeData'],
  ['REMOVE_TIME_ENTRY', 'mutation', 'RemoveTimeEntry', 'id: ID!', 'removeTimeEntry', 'id'],
  ['LINK_GITHUB_PR', 'mutation', 'LinkGithubPR', 'taskId: ID!, prUrl: String!', 'linkGithubPR', 'id type githubId number title url branch state metadata createdAt'],
  ['LINK_TASK_RESOURCE', 'mutation', 'LinkTaskResource', 'taskId: ID!, url: String!', 'linkTaskResource', 'id type githubId number title url branch state metadata createdAt'],
  ['UNLINK_TASK_RESOURCE', 'mutation', 'UnlinkTaskResource', 'taskId: ID!, resourceId: ID!', 'unlinkTaskResource', null],
  ['SUB_TASK', 'subscription', 'SubTask', 'team: ID!', 'subTask', '...taskListData'],
  ['GET_TAGS', 'query', 'GetTags', 'project: ID', 'getTags', '...tagData'],
  ['SET_TAG', 'mutation', 'SetTag', 'name: String!, project: ID!, isSprint: Boolean, color: String', 'setTag', '...tagData'],
  ['EDI_TAG', 'mutation', 'EdiTag', 'id: ID!, name: String, isSprint: Boolean, color: String, tasks: [ID]', 'ediTag', '...tagData'],
  ['DEL_TAG', 'mutation', 'delTag', 'id: ID!', 'delTag', '...tagData'],
  ['GET_TEMPLATES', 'query', 'GetTemplates', '', 'getTemplates', '...templateData'],
  ['SET_TEMPLATE', 'mutation', 'SetTemplate', 'name: String, type: String, tasks: [ID], docs: [ID], lists: [ID], spaces: [ID]', 'setTemplate', '...templateData'],
  ['EDI_TEMPLATE', 'mutation', 'EdiTemplate', 'id: ID!, name: String, tasks: [ID], docs: [ID], lists: [ID], spaces: [ID]', 'ediTemplate', '...templateData'],
  ['DEL_TEMPLATE', 'mutation', 'DelTemplate', 'id: ID!', 'delTemplate', 'id'],
  ['GET_DELETED_ITEMS', 'query', 'GetDeletedItems', '', 'getDeletedItems', '...deletedItemData'],
  ['RESTORE_DELETED_ITEM', 'mutation', 'RestoreDeletedItem', 'id: ID!, type: String!', 'restoreDeletedItem', '...deletedItemData'],
  ['PURGE_DELETED_ITEM', 'mutation', 'PurgeDeletedItem', 'id: ID!, type: String!', 'purgeDeletedItem', 'id'],
  ['GET_REPORT', 'query', 'GetReport', 'projects: [ID], startdate: String, enddate: String', 'getReport', 'teamTasks {id author {id} users {id} deadline createdAt updatedAt stateProject {id position icon value}}'],
  ['GET_WALLS', 'query', 'GetWalls', 'project: ID, folder: ID, limit: Int, offset: Int', 'getWalls', '...docData'],
  ['GET_WALL', 'query', 'GetWall', 'id: ID!', 'getWall', '...docData preview'],
  ['GET_WALL_PUBLIC', 'query', 'GetWorkspace', 'workspace: ID!', 'getWorkspace', 'title cover emoji shared description'],
  ['SET_WORKSPACE', 'mutation', 'SetWorkspace', 'id: ID, title: String, project: ID, folder: ID, description: String, cover: String', 'setWorkspace', '...docData'],
  ['EDI_WALL', 'mutation', 'UpdateWall', 'wall: ID!, description: String, cover: String, title: String, emoji: String, shared: Boolean, folder: ID, project: ID', 'updateWall', '...docData'],
  ['DUPLICATE_WORKSPACE', 'mutation', 'DuplicateWorkspace', 'id: ID!', 'duplicateWorkspace', '...docData'],
  ['DEL_WORKSPACE', 'mutation', 'DelWorkspace', 'wall: ID!', 'delWorkspace', 'id'],
  ['SUB_DOC', 'subscription', 'SubDoc', 'team: ID!', 'subDoc', '...docData'],
  ['GET_DOCUMENT_VERSIONS', 'query', 'GetDocumentVersions', 'document: ID!', 'getDocumentVersions', 'id createdAt kind authors {id firstname lastname profileImg}'],
  ['GET_DOCUMENT_VERSION', 'query', 'GetDocumentVersion', 'id: ID!', 'getDocumentVersion', 'id content'],
  ['SET_DOCUMENT_VERSION', 'mutation', 'SetDocumentVersion', 'document: ID!, content: String!, kind: String', 'setDocumentVersion', 'id createdAt kind authors {id firstname lastname profileImg}'],
  ['GET_FOLDERS', 'query', 'GetFolders', 'type: String, project: ID, folder: ID', 'getFolders', '...folderData'],
  ['GET_FOLDER', 'query', 'GetFolder', 'folder: ID', 'getFolder', '...folderData'],
  ['SET_FOLDER', 'mutation', 'SetFolder', 'name: String!, project: ID!, task: ID, level: Int, folder: ID, type: String', 'setFolder', '...folderData'],
  ['EDI_FOLDER', 'mutation', 'EdiFolder', 'name: String!, folder: ID', 'ediFolder', '...folderData'],
  ['DEL_FOLDER', 'mutation', 'DelFolder', 'folder: ID!', 'delFolder', 'id'],
  ['SUB_FOLDER', 'subscription', 'SubFolder', 'team: ID!', 'subFolder', '...folderData'],
  ['GET_FILES', 'query', 'GetFiles', 'project: ID, task: ID, privat: ID, category: String, portfolio: ID, folder: ID, offset: Int, limit: Int', 'getFiles', '...fileData'],
  ['GET_FILE', 'query', 'GetFile', 'file: ID', 'getFile', '...fileData'],
  ['SIGNED_UPLOAD_URL_QUERY', 'query', 'SignedUploadURL', 'filename: String!, filetype: String!', 'signedUploadURL', 'original thumbnail'],
  ['SET_FILE', 'mutation', 'SetFile', 'folder: ID, duration: Int, base64: String, category: String, name: String!, code: String!, type: String!, size: Float!, project: ID, task: ID, privat: ID, freelancer: ID, location: String!', 'setFile', '...fileData'],
  ['EDI_FILE', 'mutation', 'EdiFile', 'file: ID!, shared: Boolean, folder: ID, name: String, project: ID', 'ediFile', '...fileData'],
  ['DEL_FILE', 'mutation', 'DelFileMutation', 'file: ID!', 'delFile', 'id'],
  ['SIGNED_DOWNLOAD_PUBLIC_URL_QUERY', 'query', 'SignedDownloadPublicURL', 'file: ID!', 'signedDownloadPublicURL', null],
  ['SIGNED_DOWNLOAD_PUBLIC_URL_DOC', 'query', 'SignedDownloadPublicURLDoc', 'url: String!', 'signedDownloadPublicURLDoc', null],
  ['SUB_FILE', 'subscription', 'SubFile', 'team: ID!', 'subFile', '...fileData'],
  ['PICS_QUERY', 'query', 'SuggestPics', 'name: String!, value: Int', 'suggestPics', 'img name'],
  ['UPLOAD_PUBLIC_FILE', 'mutation', 'UploadPublicFile', 'file: String, fileId: ID, folder: String, name: String', 'uploadPublicFile', 'url path mimeType size'],
  ['GET_RECENT_ACTIVITY', 'query', 'GetRecentActivity', 'project: ID', 'getRecentActivity', 'docs {...docData} files {...fileData}'],
  ['GET_SEARCH', 'query', 'GetSearch', 'text: String, filter: String, startdate: DateTime, enddate: DateTime, space: ID', 'getSearch', 'id type logo color title emoji createdAt description project projectTitle projectLogo projectColor messageId messageType link'],
  ['GET_PRIVATS', 'query', 'GetPrivats', '', 'getPrivats', '...privatsData'],
  ['SET_PRIVAT', 'mutation', 'SetPrivat', 'text: String, email: String, id: ID', 'setPrivat', '...privatsData'],
  ['SUB_PRIVAT', 'subscription', 'SubPrivat', '', 'subPrivat', '...privatsData'],
  ['LAST_VIEWED', 'mutation', 'LastViewed', 'project: ID, privat: ID, task: ID, meetingroom: ID', 'lastViewed', null],
  ['GET_MESSAGES', 'query', 'GetMessages', 'project: ID, invitation: ID, meetingroom: ID, task: ID, privat: ID, first: Int', 'getMessages', '...messageData'],
  ['SET_MESSAGE', 'mutation', 'SetMessage', 'id: ID, body: String, project: ID, meetingroom: ID, privat: ID, task: ID, type: String, file: ID, entities: [EntityInput], parentId: ID', 'setMessage', '...messageData'],
  ['EDI_MESSAGE', 'mutation', 'EdiMessage', 'id: ID!, body: String', 'ediMessage', '...messageData'],
  ['DEL_MESSAGE', 'mutation', 'DelMessage', 'id: ID!', 'delMessage', '...messageData'],
  ['SUB_MESSAGE', 'subscription', 'SubMessage', '', 'subMessage', '...messageData'],
  ['SET_REACTION', 'mutation', 'SetReaction', 'messageId: ID!, emoji: String!', 'setReaction', 'id emoji user {id}'],
  ['DEL_REACTION', 'mutation', 'DelReaction', 'id: ID!', 'delReaction', 'id'],
  ['SUB_REACTION', 'subscription', 'SubReaction', '', 'subReaction', '...reactionData'],
  ['GET_MEETINGROOMS', 'query', 'GetMeetingrooms', '', 'getMeetingrooms', '...meetingroomData'],
  ['GET_MEETINGROOM', 'query', 'GetMeetingroom', 'meetingroom: ID!', 'getMeetingroom', 'id team {id} videocall {id ambientAnswers generateReport shouldRecord recordingStartedAt users {id}}'],
  ['INITIATE_MEETINGROOM', 'mutation', 'InitiateMeetingroom', 'id: ID!, project: ID!', 'initiateMeetingroom', '...meetingroomData'],
  ['GET_INVITED', 'query', 'GetInvited', 'meetingroom: ID!', 'getInvited', 'id name state createdAt'],
  ['SET_INVITED', 'mutation', 'SetInvited', 'meetingroom: ID!, name: String!', 'setInvited', 'id name state createdAt'],
  ['EDI_INVITED', 'mutation', 'EdiInvited', 'id: ID!, state: String!', 'ediInvited', 'id name state createdAt'],
  ['SUB_INVITED', 'subscription', 'SubInvited', 'meetingroom: ID!', 'subInvited', 'id name state createdAt'],
  ['GET_VIDEOCALLS', 'query', 'GetVideocalls', '', 'getVideocalls', '...videocallData'],
  ['JOIN_VIDEOCALL', 'mutation', 'JoinVideocall', 'privat: ID, project: ID, task: ID, meetingroom: ID, videocall: ID, externalUserName: String', 'joinVideocall', '...videocallData privat {id} project {id} task {id} meetingroom {id}'],
  ['UPDATE_VIDEOCALL', 'mutation', 'UpdateVideocall', 'videocall: ID!, ambientAnswers: Boolean, generateReport: Boolean, shouldRecord: Boolean, leave: Boolean, userId: ID', 'updateVideocall', '...videocallData'],
  ['LEAVE_VIDEOCALL', 'mutation', 'LeaveVideocall', 'videocall: ID!', 'leaveVideocall', '...videocallData'],
  ['SUB_VIDEOCALL', 'subscription', 'SubVideocall', '', 'subVideocall', '...videocallData'],
  ['GET_EVENTS', 'query', 'GetEvents', 'limit: Int, offset: Int, startDate: DateTime, endDate: DateTime', 'getEvents', '...eventData'],
  ['GET_EVENT', 'query', 'GetEvent', 'id: ID, meet: ID', 'getEvent', '...eventData'],
  ['SET_EVENT', 'mutation', 'SetEvent', 'id: ID, title: String!, description: String!, startDate: DateTime!, endDate: DateTime!, type: String!, recurring: String!, invited: [ID], guests: [String], meeting: ID', 'setEvent', '...eventData'],
  ['EDI_EVENT', 'mutation', 'ediEvent', 'id: ID!, title: String, description: String, startDate: DateTime, endDate: DateTime, type: String, recurring: String, invited: [ID], accepted: [ID], rejected: [ID], guests: [String], meeting: ID', 'ediEvent', '...eventData'],
  ['DEL_EVENT', 'mutation', 'DelEvent', 'id: ID!', 'delEvent', 'id'],
  ['SUB_EVENT', 'subscription', 'SubEvent', '', 'subEvent', '...eventData'],
  ['GET_EVENTS_TASKS', 'query', 'GetEventsTasks', '', 'getEventsTasks', 'title description start end location calendar project {id}'],
  ['GET_EVENTS_CALENDAR', 'query', 'GetEventsCalendar', '', 'getEventsCalendar', 'title description start end location calendar'],
  ['GET_CALENDAR_ACCOUNTS', 'query', 'GetCalendarAccounts', '', 'getCalendarAccounts', 'id email picture feature type active'],
  ['GET_CALENDARS', 'query', 'GetCalendars', '', 'getCalendars', 'id synced {id} selected googleid summary description backgroundColor'],
  ['SELECT_CALENDAR', 'mutation', 'SelectCalendar', 'googleid: String!, selected: Boolean!', 'selectCalendar', 'id selected googleid summary synced {id} description backgroundColor'],
  ['SET_FEATURE_CALENDAR', 'mutation', 'SyncFeatureCalendar', 'sync: ID, feature: String!, active: Boolean!', 'syncFeatureCalendar', 'id email picture feature type active'],
  ['REMOVE_CALENDAR_ACCOUNT', 'mutation', 'RemoveCalendarAccount', 'account: ID!', 'removeCalendarAccount', 'id email picture'],
  ['GET_NOTIFICATIONS', 'query', 'GetNotifications', 'project: ID, first: Int, after: Int', 'getNotifications', '...notificationData'],
  ['SUB_NOTIFICATION', 'subscription', 'SubNotification', '', 'subNotification', '...notificationData'],
  ['READ_NOTIFICATION', 'mutation', 'ReadNotifications', '', 'readNotifications', null],
  ['MARK_NOTIFICATION', 'mutation', 'MarkNotification', 'notification: ID', 'markNotification', '...notificationData'],
  ['GET_AI_CONVERSATIONS', 'query', 'GetAiConversations', '', 'getAiConversations', 'id name type createdAt lastMessage'],
  ['SET_AI_CONVERSATION', 'mutation', 'SetAiConversation', 'type: String', 'setAiConversation', 'id name type createdAt lastMessage'],
  ['DEL_AI_CONVERSATION', 'mutation', 'DelAiConversation', 'id: ID!', 'delAiConversation', 'id name type createdAt lastMessage'],
  ['GET_AI_MESSAGES', 'query', 'GetAiMessages', 'aiconversation: ID!', 'getAiMessages', 'id body type createdAt spaceId category itemId action'],
  ['SET_AI_MESSAGE', 'mutation', 'SetAiMessage', 'aiconversation: ID, body: String, type: String, persona: String, tone: String, spaceId: ID, category: String, itemId: ID, action: String', 'setAiMessage', 'id body type createdAt spaceId category itemId action'],
  ['GET_REPORTS', 'query', 'GetReports', 'project: ID, date: String, user: ID', 'getReports', 'id content space {id name logo color} dateStart dateEnd'],
  ['GET_GITHUB_INSTALLATIONS', 'query', 'GetGithubInstallations', '', 'getGithubInstallations', 'id accountLogin targetType syncPrStatus autoLinkByTaskId createTasksFromIssues issuesProjectId repositories {id fullName htmlUrl project {id name}}'],
  ['UPDATE_GITHUB_SYNC_SETTINGS', 'mutation', 'UpdateGithubInstallationSettings', 'installationId: Int!, syncPrStatus: Boolean, autoLinkByTaskId: Boolean, createTasksFromIssues: Boolean, issuesProjectId: ID', 'updateGithubInstallationSettings', 'id syncPrStatus autoLinkByTaskId createTasksFromIssues issuesProjectId'],
  ['DISCONNECT_GITHUB_INSTALLATION', 'mutation', 'DisconnectGithubInstallation', 'installationId: Int!', 'disconnectGithubInstallation', 'id'],
  ['SUB_GITHUB_INSTALLATION', 'subscription', 'SubGithubInstallation', '', 'subGithubInstallation', 'id installationId accountLogin accountId targetType syncPrStatus autoLinkByTaskId createTasksFromIssues issuesProjectId repositories {id fullName htmlUrl project {id name}} createdAt updatedAt'],
];

// Fragment name, type condition and selection.
// prettier-ignore
const FRAGMENTS: [string, string, string][] = [
  ['userData', 'User', 'id email language theme settings {id name active} firstname lastname promotion role profileImg logged login createdAt deviceId onboardingChecklist {learnBasics inviteTeam joinCommunity checkoutAiAgents askAiForHelp downloadApp personalizePlatform dismissed}'],
  ['teamData', 'Team', 'id logo url name storage ambientAnswers brainMention reportsAi meetingAssistant onboarding {role teamSize workType currentTools interestedFeatures setupWorkspace configureWorkspace initialModal createdAt updatedAt} users {id} createdAt'],
  ['projectData', 'Project', 'id name isPersonal logo color position updated unread lastMessage createdAt deletedAt users {id isAuth}'],
  ['taskListData', 'Task', 'id idCode name color positionSection positionDuedate positionAsignee userPosition updatedAt deadline parentTask {id name} sprint {id} tags {id} priority stateProject {id icon value} files {id} users {id} followers {id} project {id} completedAt recurrentFrequency recurrentAmount createdAt unread isTemplate deletedAt'],
  ['trackingTimeData', 'TrackingTime', 'id duration startTime description createdAt user {id}'],
  ['tagData', 'Tag', 'id name color isSprint deletedAt'],
  ['templateData', 'Template', 'id name type createdAt updatedAt deletedAt tasks {...taskListData preview subtasks {...taskListData}} docs {id title emoji} lists {id name color isSprint} spaces {id name color logo}'],
  ['docData', 'Wall', 'id title emoji cover shared description folder {id} project {id} updatedAt deletedAt'],
  ['folderData', 'Folder', 'id type name upfolder {id} project {id} deletedAt'],
  ['fileData', 'File', 'id name type shared size url base64 duration location category folder {id} author {id} project {id} privat {id} task {id} meetingroom {id} report transcription createdAt deletedAt'],
  ['messageData', 'Message', 'id body type author {id} file {id name base64 duration createdAt location size type} createdAt privat {id} project {id} task {id logo name color} meetingroom {id} entities {id type idMention start end label} reactions {id emoji user {id}} parent {id body author {id}} replies {id createdAt}'],
  ['reactionData', 'Reaction', 'id emoji createdAt user {id} message {id}'],
  ['privatsData', 'Privat', 'id logo name lastMessage updated unread users {id}'],
  ['meetingroomData', 'Meetingroom', 'id name author {id} lastMessage updated unread createdAt updatedAt'],
  ['videocallData', 'Videocall', 'id name createdAt updatedAt finishedAt ambientAnswers generateReport shouldRecord recordingStartedAt meetingroom {id} project {id} task {id} privat {id} meeting {meetingId externalMeetingId mediaRegion mediaPlacement {audioHostUrl screenDataUrl screenSharingUrl screenViewingUrl signalingUrl turnControlUrl}} attendee {attendeeId joinToken externalUserId} users {id}'],
  ['eventData', 'Event', 'id title description startDate endDate type recurring meet {id} author {id} usersInvited {id} usersAccepted {id} usersRejected {id} deletedAt'],
  ['notificationData', 'Notification', 'id type description read marked author {id} project {id} privat {id} task {id name} meetingroom {id} file {id name} doc {id title folder {id}} event {...eventData} createdAt'],
  ['deletedItemData', 'DeletedItem', 'id type name deletedAt expiresAt project {id name color logo}'],
];

function isOperation(node: DefinitionNode): node is OperationDefinitionNode {
  return node.kind === Kind.OPERATION_DEFINITION;
}

function isFragment(node: DefinitionNode): node is FragmentDefinitionNode {
  return node.kind === Kind.FRAGMENT_DEFINITION;
}

/** The selection in the catalogue's notation: `a b {c} ...fragment`. */
function compact(set: SelectionSetNode | undefined): string | null {
  if (!set) return null;
  return set.selections
    .map((selection) => {
      if (selection.kind === Kind.FIELD) {
        const inner = compact(selection.selectionSet);
        return inner === null ? selection.name.value : `${selection.name.value} {${inner}}`;
      }
      if (selection.kind === Kind.FRAGMENT_SPREAD) return `...${selection.name.value}`;
      return `... on ${selection.typeCondition?.name.value ?? '?'} {${compact(selection.selectionSet)}}`;
    })
    .join(' ');
}

function declaredVariables(operation: OperationDefinitionNode): string[] {
  return (operation.variableDefinitions ?? []).map((v) => v.variable.name.value);
}

function usedVariables(document: DocumentNode): Set<string> {
  const used = new Set<string>();
  visit(document, {
    // A declaration names its variable without using it.
    VariableDefinition: () => false,
    Variable(node) {
      used.add(node.name.value);
    },
  });
  return used;
}

function undeclaredVariables(document: DocumentNode): string[] {
  const operation = document.definitions.find(isOperation);
  const declared = new Set(operation ? declaredVariables(operation) : []);
  return [...usedVariables(document)].filter((name) => !declared.has(name));
}

function unusedVariables(document: DocumentNode): string[] {
  const operation = document.definitions.find(isOperation);
  const used = usedVariables(document);
  return operation ? declaredVariables(operation).filter((name) => !used.has(name)) : [];
}

function spreadNames(node: DocumentNode | DefinitionNode): string[] {
  const names: string[] = [];
  visit(node, {
    FragmentSpread(spread) {
      names.push(spread.name.value);
    },
  });
  return names;
}

/** Spreads with no definition, definitions never reached from the operation, duplicates. */
function fragmentFaults(document: DocumentNode): string[] {
  const definitions = document.definitions.filter(isFragment);
  const byName = new Map(definitions.map((d) => [d.name.value, d]));
  const faults: string[] = [];
  if (byName.size !== definitions.length) faults.push('duplicate fragment names');
  const reached = new Set<string>();
  const operation = document.definitions.find(isOperation);
  const pending = operation ? spreadNames(operation) : [];
  for (let name = pending.pop(); name !== undefined; name = pending.pop()) {
    if (reached.has(name)) continue;
    reached.add(name);
    const definition = byName.get(name);
    if (definition) pending.push(...spreadNames(definition));
    else faults.push(`missing fragment ${name}`);
  }
  for (const name of byName.keys()) {
    if (!reached.has(name)) faults.push(`unused fragment ${name}`);
  }
  return faults;
}

function rootField(operation: OperationDefinitionNode) {
  const [field, ...rest] = operation.selectionSet.selections;
  if (!field || field.kind !== Kind.FIELD || rest.length > 0) {
    throw new Error(`${operation.name?.value ?? '?'} must select exactly one root field`);
  }
  return field;
}

/** The root field with the arguments that are not the operation's own same-named variables. */
function rootSignature(operation: OperationDefinitionNode): string {
  const field = rootField(operation);
  const literal = (field.arguments ?? []).filter(
    (a) => a.value.kind !== Kind.VARIABLE || a.value.name.value !== a.name.value,
  );
  if (literal.length === 0) return field.name.value;
  return `${field.name.value}(${literal.map((a) => `${a.name.value}: ${print(a.value)}`).join(', ')})`;
}

function passedVariables(operation: OperationDefinitionNode): string[] {
  return (rootField(operation).arguments ?? [])
    .filter((a) => a.value.kind === Kind.VARIABLE && a.value.name.value === a.name.value)
    .map((a) => a.name.value);
}

function exported(pattern: RegExp): Map<string, DocumentNode> {
  return new Map(
    Object.entries(catalogue as Record<string, DocumentNode>).filter(([name]) =>
      pattern.test(name),
    ),
  );
}

const operations = exported(/^[A-Z][A-Z0-9_]*$/);
const fragments = exported(/^[a-z]\w*Data$/);

describe('the checks of this catalogue test', () => {
  it.each([
    ['an undeclared variable', 'query Q { a(x: $x) }', undeclaredVariables, ['x']],
    [
      'a variable used only in a fragment',
      'query Q { ...f } fragment f on Query { a(y: $y) }',
      undeclaredVariables,
      ['y'],
    ],
    ['a declared variable that is never passed', 'query Q($x: ID) { a }', unusedVariables, ['x']],
    [
      'a spread without its fragment',
      'query Q { a { ...f } }',
      fragmentFaults,
      ['missing fragment f'],
    ],
    [
      'a fragment that nothing spreads',
      'query Q { a } fragment f on A { b }',
      fragmentFaults,
      ['unused fragment f'],
    ],
    [
      'a fragment defined twice',
      'query Q { ...f } fragment f on Q { a } fragment f on Q { a }',
      fragmentFaults,
      ['duplicate fragment names'],
    ],
  ] as [string, string, (d: DocumentNode) => string[], string[]][])(
    'find %s',
    (_name, source, check, expected) => {
      expect(check(parse(source))).toEqual(expected);
    },
  );

  it('renders a root field with a literal argument and a nested selection', () => {
    const operation = parse('query Q { getX(onlyChat: true) { id y { z } ...f } }')
      .definitions[0] as OperationDefinitionNode;
    expect(rootSignature(operation)).toBe('getX(onlyChat: true)');
    expect(compact(rootField(operation).selectionSet)).toBe('id y {z} ...f');
  });
});

describe('operation catalogue', () => {
  it('exports exactly the operations of the table', () => {
    expect([...operations.keys()].sort()).toEqual(OPERATIONS.map(([name]) => name).sort());
  });

  it.each(OPERATIONS)('%s is %s %s', (constant, kind, name, variables, root, selection) => {
    const document = operations.get(constant);
    expect(document, `${constant} is not exported`).toBeDefined();
    if (!document) return;
    const reparsed = parse(document.loc?.source.body ?? print(document));
    const definitions = reparsed.definitions.filter(isOperation);
    expect(definitions).toHaveLength(1);
    const operation = definitions[0] as OperationDefinitionNode;

    expect(operation.operation).toBe(kind);
    expect(operation.name?.value).toBe(name);
    const declared = (operation.variableDefinitions ?? [])
      .map((v) => `${v.variable.name.value}: ${print(v.type)}`)
      .join(', ');
    expect(declared).toBe(variables);
    expect(rootSignature(operation)).toBe(root);
    expect(passedVariables(operation)).toEqual(declaredVariables(operation));
    expect(compact(rootField(operation).selectionSet)).toBe(selection);
    expect(undeclaredVariables(reparsed)).toEqual([]);
    expect(unusedVariables(reparsed)).toEqual([]);
    expect(fragmentFaults(reparsed)).toEqual([]);
  });
});

describe('fragments', () => {
  it('exports exactly the fragments of the table', () => {
    expect([...fragments.keys()].sort()).toEqual(FRAGMENTS.map(([name]) => name).sort());
  });

  it.each(FRAGMENTS)('%s on %s', (name, type, selection) => {
    const document = fragments.get(name);
    expect(document, `${name} is not exported`).toBeDefined();
    if (!document) return;
    const definition = document.definitions.find(isFragment);
    expect(definition?.name.value).toBe(name);
    expect(definition?.typeCondition.name.value).toBe(type);
    expect(compact(definition?.selectionSet)).toBe(selection);
    // A fragment that spreads others carries their definitions with it.
    const spread = definition ? spreadNames(definition) : [];
    const carried = document.definitions.filter(isFragment).map((d) => d.name.value);
    expect(carried).toEqual(expect.arrayContaining(spread));
  });
});
