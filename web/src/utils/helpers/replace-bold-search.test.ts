import { describe, expect, it } from 'vitest';
import { replaceBold, type TextRun } from './replace-bold-search';

// Runs written compactly: bold pieces in braces, "plain {bold} plain".
function runs(spec: string): TextRun[] {
  return spec
    .split(/(\{[^}]*\})/)
    .filter((piece) => piece !== '')
    .map((piece) =>
      piece.startsWith('{')
        ? { text: piece.slice(1, -1), bold: true }
        : { text: piece, bold: false },
    );
}

const filler = (n: number, ch = 'x') => ch.repeat(n);

describe('replaceBold', () => {
  it.each([
    ['one word, every occurrence', 'plan the plan', 'plan', '{plan} the {plan}'],
    [
      'any case, the text keeps its own',
      'Quarterly PLAN review',
      'plan',
      'Quarterly {PLAN} review',
    ],
    [
      'two words anywhere',
      'review of the quarterly plan',
      'plan review',
      '{review} of the quarterly {plan}',
    ],
    ['double spaces leave no empty word', 'a b', 'b  ', 'a {b}'],
    ['brackets are literal', 'see [draft] (v2) now', '[draft] (v2)', 'see {[draft]} {(v2)} now'],
    ['a dot is a dot, not any character', 'a.b axb', 'a.b', '{a.b} axb'],
    ['a pattern-looking word matches nothing else', 'aaa', 'a*', 'aaa'],
    ['overlapping words merge into one run', 'xaby', 'ab b', 'x{ab}y'],
    ['touching matches merge', 'abab', 'ab', '{abab}'],
    ['markup is just characters', '<b>plan</b>', 'plan', '<b>{plan}</b>'],
    ['nothing typed', 'some text', '', 'some text'],
    ['no match', 'some text', 'zebra', 'some text'],
  ])('%s', (_name, text, typed, expected) => {
    expect(replaceBold(text, typed)).toEqual(runs(expected));
  });

  it('returns nothing for an empty text', () => {
    expect(replaceBold('', 'plan')).toEqual([]);
  });

  it.each([
    ['80 characters stay whole', filler(80), 'zzz', filler(80)],
    ['81 characters without a match keep the first 77', filler(81), 'zzz', `${filler(77)}...`],
    [
      'a match at the start keeps the start',
      `plan${filler(196)}`,
      'plan',
      `{plan}${filler(73)}...`,
    ],
    [
      'a match in the middle is centred 38 characters in',
      `${filler(100)}plan${filler(96)}`,
      'plan',
      `...${filler(38)}{plan}${filler(35)}...`,
    ],
    ['a match at the end keeps the end', `${filler(196)}plan`, 'plan', `...${filler(73)}{plan}`],
    [
      'a match cut by the window is bold up to the cut',
      `ab${filler(100)}`,
      `ab${filler(80)}`,
      `{ab${filler(75)}}...`,
    ],
    [
      'later matches outside the window are dropped',
      `plan${filler(100)}plan${filler(96)}`,
      'plan',
      `{plan}${filler(73)}...`,
    ],
  ])('%s', (_name, text, typed, expected) => {
    const got = replaceBold(text, typed);
    expect(got).toEqual(runs(expected));
  });

  it('a 200-character text with a match in the middle shows "..." + 77 + "..."', () => {
    const text = `${filler(98, 'a')}zebra${filler(97, 'b')}`;
    const got = replaceBold(text, 'zebra')
      .map((r) => r.text)
      .join('');
    expect(got.startsWith('...') && got.endsWith('...')).toBe(true);
    expect(got.slice(3, -3)).toBe(text.slice(60, 137));
  });

  it('counts an emoji as one character and never splits it', () => {
    const text = `${'😀'.repeat(100)}plan`;
    const got = replaceBold(text, 'plan');
    expect(got).toEqual(runs(`...${'😀'.repeat(73)}{plan}`));
  });
});
