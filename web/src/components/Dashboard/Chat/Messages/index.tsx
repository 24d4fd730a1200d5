import type { ID } from '../../../../js/types';

export interface MessagesProps {
  /** The chat shown: a space's, a task's or a conversation's. */
  chat: { id: ID; type?: string };
  activityEnabled?: boolean;
  previewMessages?: unknown[];
  chatType: 'standard' | 'inline' | 'small';
}

/** A chat's messages; there are none to show until the chat is built. */
export const Messages: (props: MessagesProps) => null = () => null;

export default Messages;
