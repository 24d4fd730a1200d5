import { delReaction, joinVideocall, leaveVideocall, setMessage, setReaction } from './chats';
import {
  delDoc,
  delFile,
  delTag,
  ediDoc,
  ediEvent,
  ediFile,
  ediTag,
  setDoc,
  setEvent,
  setTag,
} from './content';
import { delTask, duplicateTask, ediTask, followTask, setTask, unfollowTask } from './tasks';
import {
  addUserTeam,
  configureWorkspace,
  ediUser,
  initiateMeetingroom,
  leaveTeam,
  removeUserTeam,
  setTeam,
  updateTeam,
} from './teams';

/**
 * The optimistic answers of the write hooks. Each builder takes the mutation's variables,
 * merged with what the hook resolved from the cache, and returns the answer in the shape of
 * the mutation's selection, under its root field.
 */
export const optimisticResponses = {
  ediUser,
  configureWorkspace,
  setTeam,
  updateTeam,
  leaveTeam,
  removeUserTeam,
  addUserTeam,
  initiateMeetingroom,
  setMessage,
  setTask,
  ediTask,
  duplicateTask,
  delTask,
  followTask,
  unfollowTask,
  delProject: (v: Readonly<Record<string, unknown>>) => ({
    delProject: { __typename: 'Project', id: v.project },
  }),
  setDoc,
  ediDoc,
  delDoc,
  ediFile,
  delFile,
  setEvent,
  ediEvent,
  setTag,
  ediTag,
  delTag,
  joinVideocall,
  leaveVideocall,
  setReaction,
  delReaction,
};

export { tempId, uuidV4 } from './temp-id';
export { DEFAULT_TASK_COLOR, EMPTY_TASK_DESCRIPTION } from './tasks';
export { DEFAULT_TEAM_URL } from './teams';
export {
  teamAddUserAnswer,
  teamChangeAnswer,
  teamCreateAnswer,
  teamLeaveAnswer,
  teamRemoveUserAnswer,
} from './team-actions';
export type { TeamChangeVars } from './team-actions';
