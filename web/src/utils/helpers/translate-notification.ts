import type { Translate } from './date-helpers';

interface Template {
  key: string;
  pattern: RegExp;
  /** The English words that the translation of `templates.<key>` stands in for. */
  fixed: string;
}

// The service writes notifications in English. Order matters: the first pattern that matches
// wins, so "Updated the X 🔄" is a task update and a move ending in 🚥 is a state change.
export const NOTIFICATION_TEMPLATES: readonly Template[] = [
  { key: 'INVITATION_PROJECT', pattern: /^Invited you to .+ 🚀$/su, fixed: 'Invited you to' },
  { key: 'INVITATION_TASK', pattern: /^Assign you to .+ 🆕$/su, fixed: 'Assign you to' },
  { key: 'NEW_FILE', pattern: /^Shared a New File .+$/su, fixed: 'Shared a New File' },
  { key: 'TASK_UPDATED', pattern: /^Updated .+ 🔄$/su, fixed: 'Updated' },
  { key: 'NEW_STORY', pattern: /^Shared a New Story .+ 💻$/su, fixed: 'Shared a New Story' },
  {
    key: 'CONSULT_CREATED',
    pattern: /^New Consult Created .+ 💡$/su,
    fixed: 'New Consult Created',
  },
  { key: 'ANSWER_CREATED', pattern: /^New Answer Created .+ 🙋$/su, fixed: 'New Answer Created' },
  {
    key: 'USEFUL_CREATED',
    pattern: /^Found Useful your Consult .+ 👍$/su,
    fixed: 'Found Useful your Consult',
  },
  {
    key: 'OFFER_CREATED',
    pattern: /^Sent you a New Offer .+ 💼$/su,
    fixed: 'Sent you a New Offer',
  },
  { key: 'OFFER_UPDATED', pattern: /^Updated the .+ 🔄$/su, fixed: 'Updated the' },
  {
    key: 'DEAL_UPDATE',
    pattern: /^Made some Updates in the .+ 🔄$/su,
    fixed: 'Made some Updates in the',
  },
  { key: 'TASK_STATE', pattern: /^.+ was Moved to .+ 🚥$/su, fixed: 'was Moved to' },
  { key: 'TASK_MOVE', pattern: /^.+ was Moved to .+$/su, fixed: 'was Moved to' },
  { key: 'TASK_REMOVED', pattern: /^Removed the Task .+ 🗑️$/su, fixed: 'Removed the Task' },
  {
    key: 'PROMOTION',
    pattern: /^Congratulations! You've got £100 to spend in our Halvenroders 🎁$/u,
    fixed: "Congratulations! You've got £100 to spend in our Halvenroders",
  },
  {
    key: 'INVITATION_MEETINGROOM',
    pattern: /^Initiate a Meeting 🎥$/u,
    fixed: 'Initiate a Meeting',
  },
  {
    key: 'INVITATION_PVIDEOCALL',
    pattern: /^Initiate a Project videocall 🎥$/u,
    fixed: 'Initiate a Project videocall',
  },
  {
    key: 'INVITATION_TVIDEOCALL',
    pattern: /^Initiate a Task videocall 🎥$/u,
    fixed: 'Initiate a Task videocall',
  },
];

/**
 * A notification's text in the user's language: the fixed English words of the first
 * matching template are replaced (once) by their translation; anything else is kept as is.
 * Not a text gives "".
 */
export function translateDescription(description: unknown, t: Translate): string {
  if (typeof description !== 'string') return '';
  const template = NOTIFICATION_TEMPLATES.find((entry) => entry.pattern.test(description));
  if (!template) return description;
  const translated = t(`templates.${template.key}`);
  // A function, so that "$" in a translation is taken literally.
  return description.replace(template.fixed, () => translated);
}
