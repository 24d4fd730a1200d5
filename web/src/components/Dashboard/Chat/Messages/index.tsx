import type { ID } from '../../../../js/types';

export interface MessagesProps {
  /** The chat shown: a space's, a task's or a conversation's. */
  chat: { id: ID; type?: string };
  activityEnabled?: boolean;
  previewMessages?: unknown[];
  chatType: 'standard' | 'inline' | 'small';
}

/** A chat's messages; until the chat is built it says where they will appear. */
export function Messages({ chat }: MessagesProps) {
  return (
    <section
      data-screen-stub="Messages"
      className="flex h-full w-full flex-col items-center justify-center gap-1 p-6 text-center"
    >
      <h2 className="text-sm font-semibold text-primaryText">Chat</h2>
      <p className="text-xs text-secondaryText">
        {chat.type === 'task'
          ? "This task's messages will appear here."
          : 'Messages will appear here.'}
      </p>
    </section>
  );
}

export default Messages;
