// The client's operations on accounts, teams, spaces, states, tasks, lists,
// templates and trash, as the web application sends them. The contract test
// validates each against schema.graphql.

export const FRAGMENTS = `
fragment userData on User { id email language theme settings { id name active } firstname lastname promotion role profileImg logged login createdAt deviceId
  onboardingChecklist { learnBasics inviteTeam joinCommunity checkoutAiAgents askAiForHelp downloadApp personalizePlatform dismissed } }
fragment teamData on Team { id logo url name storage ambientAnswers brainMention reportsAi meetingAssistant
  onboarding { role teamSize workType currentTools interestedFeatures setupWorkspace configureWorkspace initialModal createdAt updatedAt } users { id } createdAt }
fragment projectData on Project { id name isPersonal logo color position updated unread lastMessage createdAt deletedAt users { id isAuth } }
fragment taskListData on Task { id idCode name color positionSection positionDuedate positionAsignee userPosition updatedAt deadline parentTask { id name }
  sprint { id } tags { id } priority stateProject { id icon value } files { id } users { id } followers { id } project { id } completedAt
  recurrentFrequency recurrentAmount createdAt unread isTemplate deletedAt }
fragment trackingTimeData on TrackingTime { id duration startTime description createdAt user { id } }
fragment tagData on Tag { id name color isSprint deletedAt }
fragment templateData on Template { id name type createdAt updatedAt deletedAt tasks { ...taskListData preview subtasks { ...taskListData } }
  docs { id title emoji } lists { id name color isSprint } spaces { id name color logo } }
fragment deletedItemData on DeletedItem { id type name deletedAt expiresAt project { id name color logo } }
`;

const GITHUB = "id type githubId number title url branch state metadata createdAt";

// [operation name, kind, root field, document without fragments]
export const OPERATIONS: Array<[string, "query" | "mutation" | "subscription", string, string]> = [
  ["Login", "mutation", "login", `mutation Login($email: String!, $password: String, $project: ID) { login(email: $email, password: $password, project: $project) { token user { team { url } } } }`],
  ["Logout", "mutation", "logout", `mutation Logout { logout }`],
  ["RefreshToken", "mutation", "refreshToken", `mutation RefreshToken { refreshToken { token } }`],
  ["SetUserBasic", "mutation", "setUserBasic", `mutation SetUserBasic($google: String, $promotion: Int, $login: String, $firstname: String, $lastname: String, $email: String, $password: String, $profileImg: String, $project: ID, $invited: ID) { setUserBasic(google: $google, promotion: $promotion, login: $login, firstname: $firstname, lastname: $lastname, email: $email, password: $password, profileImg: $profileImg, project: $project, invited: $invited) { token user { id firstname lastname email } } }`],
  ["EdiUserBasic", "mutation", "ediUserBasic", `mutation EdiUserBasic($id: ID!, $firstname: String!, $lastname: String!, $email: String!, $password: String!, $profileImg: String) { ediUserBasic(id: $id, firstname: $firstname, lastname: $lastname, email: $email, password: $password, profileImg: $profileImg) { token user { id } } }`],
  ["GetUserBasic", "query", "getUserBasic", `query GetUserBasic($id: ID!) { getUserBasic(id: $id) { id email } }`],
  ["CheckEmailMutation", "query", "checkEmail", `query CheckEmailMutation($email: String!) { checkEmail(email: $email) }`],
  ["VerifyAccount", "query", "verifyAccount", `query VerifyAccount($email: String!, $token: String!) { verifyAccount(email: $email, token: $token) { token user { id } } }`],
  ["VerifyAccountCode", "query", "verifyAccountCode", `query VerifyAccountCode($email: String!, $code: String!) { verifyAccountCode(email: $email, code: $code) { token user { id } } }`],
  ["ResendEmail", "mutation", "resendEmail", `mutation ResendEmail($email: String!) { resendEmail(email: $email) }`],
  ["ForgotPassword", "mutation", "forgotPassword", `mutation ForgotPassword($email: String!) { forgotPassword(email: $email) }`],
  ["UpdatePassword", "mutation", "updatePassword", `mutation UpdatePassword($email: String!, $password: String!, $token: String!) { updatePassword(email: $email, password: $password, token: $token) { token user { id } } }`],
  ["SetIdbrowser", "mutation", "setIdbrowser", `mutation SetIdbrowser($token: String) { setIdbrowser(token: $token) }`],
  ["RemoveAccount", "mutation", "removeAccount", `mutation RemoveAccount { removeAccount }`],
  ["GetUser", "query", "getUser", `query GetUser { getUser { ...userData } }`],
  ["EdiUser", "mutation", "ediUser", `mutation EdiUser($id: ID!, $resume: FileInput, $currency: String, $rate: Int, $firstname: String, $lastname: String, $description: String, $email: String, $password: String, $profileImg: String, $role: String, $project: ID, $theme: String, $onboardingChecklist: OnboardingChecklistInput) { ediUser(id: $id, resume: $resume, currency: $currency, rate: $rate, firstname: $firstname, lastname: $lastname, description: $description, email: $email, password: $password, profileImg: $profileImg, role: $role, project: $project, theme: $theme, onboardingChecklist: $onboardingChecklist) { ...userData } }`],
  ["EdiUserLanguage", "mutation", "ediUserLanguage", `mutation EdiUserLanguage($id: ID!, $language: String, $type: String) { ediUserLanguage(id: $id, language: $language, type: $type) { id } }`],
  ["SetSetting", "mutation", "setSetting", `mutation SetSetting($id: ID, $name: String!, $active: Boolean!, $type: String) { setSetting(id: $id, name: $name, active: $active, type: $type) { id name active } }`],
  ["GetUsers", "query", "getUsers", `query GetUsers($project: ID, $task: ID, $auth: Boolean) { getUsers(project: $project, task: $task, auth: $auth) { id firstname lastname profileImg email isAuth } }`],
  ["SubUser", "subscription", "subUser", `subscription SubUser($team: ID!) { subUser(team: $team) { ...userData } }`],
  ["GetTeam", "query", "getTeam", `query GetTeam { getTeam { ...teamData } }`],
  ["GetTeams", "query", "getTeams", `query GetTeams { getTeams { ...teamData } }`],
  ["SetTeam", "mutation", "setTeam", `mutation SetTeam($name: String, $logo: String) { setTeam(name: $name, logo: $logo) { ...teamData } }`],
  ["UpdateTeam", "mutation", "updateTeam", `mutation UpdateTeam($team: ID!, $logo: String, $url: String, $user: ID, $kick: ID, $name: String, $type: String, $ambientAnswers: Boolean, $brainMention: Boolean, $reportsAi: Boolean, $meetingAssistant: Boolean) { updateTeam(team: $team, logo: $logo, url: $url, user: $user, kick: $kick, name: $name, type: $type, ambientAnswers: $ambientAnswers, brainMention: $brainMention, reportsAi: $reportsAi, meetingAssistant: $meetingAssistant) { ...teamData } }`],
  ["AddUserTeam", "mutation", "addUserTeam", `mutation AddUserTeam($text: String, $email: String, $id: ID, $type: String) { addUserTeam(text: $text, email: $email, id: $id, type: $type) { ...teamData } }`],
  ["RemoveUserTeam", "mutation", "removeUserTeam", `mutation RemoveUserTeam($user: ID!, $team: ID!) { removeUserTeam(user: $user, team: $team) { ...teamData } }`],
  ["LeaveTeam", "mutation", "leaveTeam", `mutation LeaveTeam($team: ID!) { leaveTeam(team: $team) { ...teamData } }`],
  ["ConfigureWorkspace", "mutation", "configureWorkspace", `mutation ConfigureWorkspace($team: ID!, $onboarding: TeamOnboardingInput!) { configureWorkspace(team: $team, onboarding: $onboarding) { ...teamData } }`],
  ["GetTeamData", "query", "getTeamData", `query GetTeamData($file: ID, $doc: ID, $meetingroom: ID) { getTeamData(file: $file, doc: $doc, meetingroom: $meetingroom) { logo name } }`],
  ["SubTeam", "subscription", "subTeam", `subscription SubTeam($user: ID!) { subTeam(user: $user) { ...teamData } }`],

  ["GetProjects", "query", "getProjects", `query GetProjects { getProjects { ...projectData } }`],
  ["SetProject", "mutation", "setProject", `mutation SetProject($name: String!, $description: String, $users: [ID!], $newusers: [Employee], $logo: String, $color: String, $type: String) { setProject(name: $name, description: $description, users: $users, newusers: $newusers, logo: $logo, color: $color, type: $type) { ...projectData } }`],
  ["EdiProject", "mutation", "ediProject", `mutation EdiProject($id: ID!, $name: String, $description: String, $logo: String, $newusers: [Employee], $users: [ID], $type: String) { ediProject(id: $id, name: $name, description: $description, logo: $logo, newusers: $newusers, users: $users, type: $type) { ...projectData } }`],
  ["DelProject", "mutation", "delProject", `mutation DelProject($project: ID!) { delProject(project: $project) { id } }`],
  ["UpdateSpacePosition", "mutation", "updateSpacePosition", `mutation UpdateSpacePosition($project: ID!, $position: Float!) { updateSpacePosition(project: $project, position: $position) }`],
  ["JoinProject", "mutation", "joinProject", `mutation JoinProject($project: ID!) { joinProject(project: $project) { id } }`],
  ["GetProjectBasic", "query", "getProjectBasic", `query GetProjectBasic($id: ID!) { getProjectBasic(id: $id) { id name logo color } }`],
  ["SubProject", "subscription", "subProject", `subscription SubProject { subProject { ...projectData } }`],
  ["GetStatesProject", "query", "getStatesProject", `query GetStatesProject($project: ID) { getStatesProject(project: $project) { id position icon value } }`],
  ["CreateState", "mutation", "createState", `mutation CreateState($value: String, $position: Int, $project: ID) { createState(value: $value, position: $position, project: $project) { id value position icon } }`],
  ["UpdateState", "mutation", "updateState", `mutation UpdateState($state: ID!, $position: Int, $icon: Int, $value: String) { updateState(state: $state, position: $position, icon: $icon, value: $value) { id value position icon } }`],
  ["UpdateStates", "mutation", "updateStates", `mutation UpdateStates($ids: [ID], $positions: [Int]) { updateStates(ids: $ids, positions: $positions) }`],
  ["DeleteState", "mutation", "deleteState", `mutation DeleteState($state: ID!) { deleteState(state: $state) { id value position icon } }`],

  ["GetTasksNew", "query", "getTasksNew", `query GetTasksNew($project: ID, $stateProject: ID, $assignees: [ID], $duedate: String, $first: Int, $skip: Int, $sort: String, $sortDirection: String, $name: String) { getTasksNew(project: $project, stateProject: $stateProject, assignees: $assignees, duedate: $duedate, first: $first, skip: $skip, sort: $sort, sortDirection: $sortDirection, name: $name) { ...taskListData } }`],
  ["GetTasksChat", "query", "getTasksNew", `query GetTasksChat { getTasksNew(onlyChat: true) { id name cover color unread updated lastMessage createdAt stateProject { icon } project { id } } }`],
  ["GetTask", "query", "getTask", `query GetTask($id: ID!) { getTask(id: $id) { ...taskListData preview githubLinks { ${GITHUB} } } }`],
  ["SetTask", "mutation", "setTask", `mutation SetTask($id: ID, $isTemplate: Boolean, $stateProject: ID, $name: String!, $collabState: Uint8Array, $project: ID, $color: String, $sprint: ID, $users: [ID!], $logo: String, $cover: String, $length: LengthInput, $files: [ID], $deadline: DateTime, $priority: Int, $tags: [ID], $parentTask: ID, $positionSection: Float, $positionAsignee: Float, $positionDuedate: Float, $recurrentFrequency: String, $recurrentAmount: Int) { setTask(id: $id, isTemplate: $isTemplate, stateProject: $stateProject, name: $name, collabState: $collabState, project: $project, color: $color, sprint: $sprint, users: $users, logo: $logo, cover: $cover, length: $length, files: $files, deadline: $deadline, priority: $priority, tags: $tags, parentTask: $parentTask, positionSection: $positionSection, positionAsignee: $positionAsignee, positionDuedate: $positionDuedate, recurrentFrequency: $recurrentFrequency, recurrentAmount: $recurrentAmount) { ...taskListData } }`],
  ["EdiTask", "mutation", "ediTask", `mutation EdiTask($id: ID!, $stateProject: ID, $name: String, $color: String, $project: ID, $newproject: ID, $users: [ID], $logo: String, $cover: String, $length: LengthInput, $deadline: DateTime, $priority: Int, $positionSection: Float, $positionAsignee: Float, $positionDuedate: Float, $files: [ID], $tags: [ID], $sprint: ID, $parentTask: ID, $recurrentFrequency: String, $recurrentAmount: Int) { ediTask(id: $id, stateProject: $stateProject, name: $name, color: $color, project: $project, newproject: $newproject, users: $users, logo: $logo, cover: $cover, length: $length, deadline: $deadline, priority: $priority, positionSection: $positionSection, positionAsignee: $positionAsignee, positionDuedate: $positionDuedate, files: $files, tags: $tags, sprint: $sprint, parentTask: $parentTask, recurrentFrequency: $recurrentFrequency, recurrentAmount: $recurrentAmount) { ...taskListData } }`],
  ["DuplicateTask", "mutation", "duplicateTask", `mutation DuplicateTask($id: ID, $task: ID!) { duplicateTask(id: $id, task: $task) { ...taskListData } }`],
  ["DelTask", "mutation", "delTask", `mutation DelTask($task: ID!, $delSubtasks: Boolean) { delTask(task: $task, delSubtasks: $delSubtasks) { id } }`],
  ["FollowTask", "mutation", "followTask", `mutation FollowTask($task: ID!) { followTask(task: $task) { ...taskListData } }`],
  ["UnfollowTask", "mutation", "unfollowTask", `mutation UnfollowTask($task: ID!) { unfollowTask(task: $task) { ...taskListData } }`],
  ["UpdateSubtaskPosition", "mutation", "updateSubtaskPosition", `mutation UpdateSubtaskPosition($task: ID!, $position: Float!) { updateSubtaskPosition(task: $task, position: $position) }`],
  ["AddTimeEntry", "mutation", "addTimeEntry", `mutation AddTimeEntry($task: ID!, $duration: Int!, $description: String, $startTime: DateTime!, $id: ID!) { addTimeEntry(task: $task, duration: $duration, description: $description, startTime: $startTime, id: $id) { ...trackingTimeData } }`],
  ["RemoveTimeEntry", "mutation", "removeTimeEntry", `mutation RemoveTimeEntry($id: ID!) { removeTimeEntry(id: $id) { id } }`],
  ["LinkGithubPR", "mutation", "linkGithubPR", `mutation LinkGithubPR($taskId: ID!, $prUrl: String!) { linkGithubPR(taskId: $taskId, prUrl: $prUrl) { ${GITHUB} } }`],
  ["LinkTaskResource", "mutation", "linkTaskResource", `mutation LinkTaskResource($taskId: ID!, $url: String!) { linkTaskResource(taskId: $taskId, url: $url) { ${GITHUB} } }`],
  ["UnlinkTaskResource", "mutation", "unlinkTaskResource", `mutation UnlinkTaskResource($taskId: ID!, $resourceId: ID!) { unlinkTaskResource(taskId: $taskId, resourceId: $resourceId) }`],
  ["SubTask", "subscription", "subTask", `subscription SubTask($team: ID!) { subTask(team: $team) { ...taskListData } }`],

  ["GetTags", "query", "getTags", `query GetTags($project: ID) { getTags(project: $project) { ...tagData } }`],
  ["SetTag", "mutation", "setTag", `mutation SetTag($name: String!, $project: ID!, $isSprint: Boolean, $color: String) { setTag(name: $name, project: $project, isSprint: $isSprint, color: $color) { ...tagData } }`],
  ["EdiTag", "mutation", "ediTag", `mutation EdiTag($id: ID!, $name: String, $isSprint: Boolean, $color: String, $tasks: [ID]) { ediTag(id: $id, name: $name, isSprint: $isSprint, color: $color, tasks: $tasks) { ...tagData } }`],
  ["delTag", "mutation", "delTag", `mutation delTag($id: ID!) { delTag(id: $id) { ...tagData } }`],

  ["GetTemplates", "query", "getTemplates", `query GetTemplates { getTemplates { ...templateData } }`],
  ["SetTemplate", "mutation", "setTemplate", `mutation SetTemplate($name: String, $type: String, $tasks: [ID], $docs: [ID], $lists: [ID], $spaces: [ID]) { setTemplate(name: $name, type: $type, tasks: $tasks, docs: $docs, lists: $lists, spaces: $spaces) { ...templateData } }`],
  ["EdiTemplate", "mutation", "ediTemplate", `mutation EdiTemplate($id: ID!, $name: String, $tasks: [ID], $docs: [ID], $lists: [ID], $spaces: [ID]) { ediTemplate(id: $id, name: $name, tasks: $tasks, docs: $docs, lists: $lists, spaces: $spaces) { ...templateData } }`],
  ["DelTemplate", "mutation", "delTemplate", `mutation DelTemplate($id: ID!) { delTemplate(id: $id) { id } }`],
  ["GetDeletedItems", "query", "getDeletedItems", `query GetDeletedItems { getDeletedItems { ...deletedItemData } }`],
  ["RestoreDeletedItem", "mutation", "restoreDeletedItem", `mutation RestoreDeletedItem($id: ID!, $type: String!) { restoreDeletedItem(id: $id, type: $type) { ...deletedItemData } }`],
  ["PurgeDeletedItem", "mutation", "purgeDeletedItem", `mutation PurgeDeletedItem($id: ID!, $type: String!) { purgeDeletedItem(id: $id, type: $type) { id } }`],
  ["GetReport", "query", "getReport", `query GetReport($projects: [ID], $startdate: String, $enddate: String) { getReport(projects: $projects, startdate: $startdate, enddate: $enddate) { teamTasks { id author { id } users { id } deadline createdAt updatedAt stateProject { id position icon value } } } }`],
];
