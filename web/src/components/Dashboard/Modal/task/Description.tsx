export interface DescriptionProps {
  /** The saved task's description, or the initial Markdown text of a new one. */
  text: string;
}

/**
 * The task's description. Until the block editor takes this place it shows the text as it
 * stands, read only and as plain text. When the editor binds its room here, a saved task's
 * room is the task id, and a task not yet created gets a room of its own keyed by the draft's
 * client id (the id it is created with), so that no two people's unsent drafts ever share one.
 */
export function Description({ text }: DescriptionProps) {
  return (
    <div
      data-testid="task-description"
      className="-mx-[54px] min-h-[140px] px-[54px] text-sm leading-relaxed whitespace-pre-wrap break-words text-primaryText"
    >
      {text.trim() ? text : null}
    </div>
  );
}
