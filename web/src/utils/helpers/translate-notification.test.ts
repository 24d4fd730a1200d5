import { describe, expect, it } from 'vitest';
import i18next from '../startup/i18n';
import { NOTIFICATION_TEMPLATES, translateDescription } from './translate-notification';

// Marks the translated words, so each case shows which template matched and what it replaced.
const mark = (key: string) => `<<${key}>>`;

describe('translateDescription', () => {
  it.each([
    ['Invited you to Launch 🚀', '<<templates.INVITATION_PROJECT>> Launch 🚀'],
    ['Assign you to Fix the lamp 🆕', '<<templates.INVITATION_TASK>> Fix the lamp 🆕'],
    ['Shared a New File plan.pdf', '<<templates.NEW_FILE>> plan.pdf'],
    ['Updated Fix the lamp 🔄', '<<templates.TASK_UPDATED>> Fix the lamp 🔄'],
    ['Shared a New Story Day one 💻', '<<templates.NEW_STORY>> Day one 💻'],
    ['New Consult Created Pricing 💡', '<<templates.CONSULT_CREATED>> Pricing 💡'],
    ['New Answer Created Pricing 🙋', '<<templates.ANSWER_CREATED>> Pricing 🙋'],
    ['Found Useful your Consult Pricing 👍', '<<templates.USEFUL_CREATED>> Pricing 👍'],
    ['Sent you a New Offer Logo design 💼', '<<templates.OFFER_CREATED>> Logo design 💼'],
    // Begins like an offer update, but the earlier task update takes it.
    ['Updated the Logo design 🔄', '<<templates.TASK_UPDATED>> the Logo design 🔄'],
    ['Made some Updates in the Deal 🔄', '<<templates.DEAL_UPDATE>> Deal 🔄'],
    // Ends with the traffic light: a state change, not a plain move.
    ['Fix the lamp was Moved to Done 🚥', 'Fix the lamp <<templates.TASK_STATE>> Done 🚥'],
    ['Fix the lamp was Moved to Sprint 2', 'Fix the lamp <<templates.TASK_MOVE>> Sprint 2'],
    ['Removed the Task Fix the lamp 🗑️', '<<templates.TASK_REMOVED>> Fix the lamp 🗑️'],
    [
      "Congratulations! You've got £100 to spend in our Halvenroders 🎁",
      '<<templates.PROMOTION>> 🎁',
    ],
    ['Initiate a Meeting 🎥', '<<templates.INVITATION_MEETINGROOM>> 🎥'],
    ['Initiate a Project videocall 🎥', '<<templates.INVITATION_PVIDEOCALL>> 🎥'],
    ['Initiate a Task videocall 🎥', '<<templates.INVITATION_TVIDEOCALL>> 🎥'],
    // Only the first occurrence of the fixed words is replaced.
    ['Updated Updated 🔄', '<<templates.TASK_UPDATED>> Updated 🔄'],
    ['a was Moved to b was Moved to c 🚥', 'a <<templates.TASK_STATE>> b was Moved to c 🚥'],
  ])('%s', (description, expected) => {
    expect(translateDescription(description, mark)).toBe(expected);
  });

  it.each([
    ['no template', 'Said hello'],
    ['the fixed words without anything after them', 'Invited you to 🚀'],
    ['a missing emoji', 'Invited you to Launch'],
    ['a template not at the start', 'Fwd: Updated Fix the lamp 🔄'],
    ['markup', '<b>x</b> was not moved'],
    ['empty', ''],
  ])('keeps a text with %s unchanged', (_name, description) => {
    expect(translateDescription(description, mark)).toBe(description);
  });

  it.each([
    ['missing', undefined],
    ['null', null],
    ['a number', 42],
    ['an object', { text: 'Updated x 🔄' }],
  ])('gives "" for a description that is %s', (_name, description) => {
    expect(translateDescription(description, mark)).toBe('');
  });

  it('takes "$" in a translation literally', () => {
    expect(translateDescription('Updated x 🔄', () => '$& $1')).toBe('$& $1 x 🔄');
  });

  it('has an English text for every template that gives the service text back', () => {
    const t = (key: string) => i18next.t(key);
    for (const { key, fixed } of NOTIFICATION_TEMPLATES) {
      expect(t(`templates.${key}`)).toBe(fixed);
    }
    expect(NOTIFICATION_TEMPLATES).toHaveLength(18);
    expect(translateDescription('Fix the lamp was Moved to Done 🚥', t)).toBe(
      'Fix the lamp was Moved to Done 🚥',
    );
  });
});
