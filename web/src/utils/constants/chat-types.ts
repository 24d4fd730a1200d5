/** The chat kinds the screens use, and the chat type the service expects for each. */
export const mapChatType = {
  space: 'project',
  project: 'project',
  task: 'task',
  private: 'privat',
  ai: 'ai',
  meetingroom: 'meetingroom',
} as const;

export type ChatKind = keyof typeof mapChatType;
export type ServiceChatType = (typeof mapChatType)[ChatKind];
