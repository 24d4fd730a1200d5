export { updateTaskCache, updateTemplateCache, TASK_REF_TYPES } from './task';
export type { TaskPayload } from './task';
export { updateEventCache } from './calendar';
export {
  updateSpaceCache,
  updateFileCache,
  updateDocCache,
  updateFolderCache,
  updateTagCache,
  fileInVariant,
  docInVariant,
  folderInVariant,
} from './content';
export {
  updatePrivatCache,
  updateMessageCache,
  updateLastViewedCache,
  updateReactionCache,
  updateMessageAICache,
} from './chats';
export type { ChatScope } from './chats';
export {
  updateTeamCache,
  updateUserCache,
  updateVideocallCache,
  updateGithubInstallationCache,
} from './people';
