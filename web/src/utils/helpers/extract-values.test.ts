import { describe, expect, it } from 'vitest';
import {
  bootstrapEnded,
  extractValues,
  mergeThinkingSteps,
  unescapeAnswer,
} from './extract-values';

describe('extractValues', () => {
  const cases: Array<{
    name: string;
    text: string;
    want: Partial<ReturnType<typeof extractValues>>;
  }> = [
    {
      name: 'fragments in order, escapes kept',
      text: 'data: "Hello "\ndata: "say \\"hi\\"\\nnow"\n',
      want: { contents: ['Hello ', 'say \\"hi\\"\\nnow'] },
    },
    { name: 'empty fragment', text: 'data: ""\n', want: { contents: [''] } },
    {
      name: 'escaped backslash before the closing quote',
      text: 'data: "a\\\\"\n',
      want: { contents: ['a\\\\'] },
    },
    {
      name: 'data inside a thinking step is not a fragment',
      text: 'thinking: {"label":"x","detail":"data: \\"no\\""}\n',
      want: { contents: [], thinkingSteps: [{ label: 'x', detail: 'data: "no"' }] },
    },
    {
      name: 'data inside a loading status is not a fragment',
      text: 'loading: Reading data: "cfg"\n',
      want: { contents: [], loadingStatus: 'Reading data: "cfg"' },
    },
    { name: 'data not at a line start is ignored', text: 'xdata: "no"\n', want: { contents: [] } },
    { name: 'unterminated fragment is ignored', text: 'data: "open\n', want: { contents: [] } },
    {
      name: 'last loading wins',
      text: 'loading: Reading\nloading: Writing\n',
      want: { loadingStatus: 'Writing' },
    },
    { name: 'no loading gives null', text: 'data: "x"\n', want: { loadingStatus: null } },
    {
      name: 'thinking: malformed and label-less skipped',
      text: 'thinking: {"label":"a","status":"active"}\nthinking: {oops}\nthinking: {"status":"active"}\nthinking: {"label":"b"}\n',
      want: { thinkingSteps: [{ label: 'a', status: 'active' }, { label: 'b' }] },
    },
    {
      name: 'bootstrapping: last valid wins; wrong stage and missing phase skipped',
      text:
        'bootstrapping: {"stage":"bootstrap","phase":"indexing","done":1,"total":4}\n' +
        'bootstrapping: {"stage":"other","phase":"ready"}\n' +
        'bootstrapping: {"stage":"bootstrap"}\n' +
        'bootstrapping: {bad\n',
      want: { bootstrapEvent: { stage: 'bootstrap', phase: 'indexing', done: 1, total: 4 } },
    },
    {
      name: 'only malformed lines yield an empty answer',
      text: 'thinking: {nope}\nbootstrapping: [1]\nother: "x"\n\n',
      want: { contents: [], loadingStatus: null, thinkingSteps: [], bootstrapEvent: null },
    },
    {
      name: 'carriage returns before the line feed',
      text: 'loading: Busy\r\nthinking: {"label":"c"}\r\n',
      want: { loadingStatus: 'Busy', thinkingSteps: [{ label: 'c' }] },
    },
  ];
  it.each(cases)('$name', ({ text, want }) => {
    expect(extractValues(text)).toMatchObject(want);
  });
});

describe('unescapeAnswer', () => {
  const cases: Array<[string, string, string]> = [
    ['quote and line feed', 'say \\"hi\\"\\nnow', 'say "hi"\nnow'],
    ['backslash stays single', 'C:\\\\temp', 'C:\\temp'],
    ['tab', 'a\\tb', 'a\tb'],
    ['unicode escape', '\\u00e9t\\u00e9', 'été'],
    ['raw non-ASCII passes', 'naïve 🙂', 'naïve 🙂'],
    ['invalid JSON falls back to the two escapes', 'bad \\x and \\"q\\" \\n', 'bad \\x and "q" \n'],
  ];
  it.each(cases)('%s', (_name, input, want) => {
    expect(unescapeAnswer(input)).toBe(want);
  });

  it('joined fragments of a parsed stream read as the answer', () => {
    const { contents } = extractValues('data: "He said \\"ok\\"\\n"\ndata: "\\tdone"\n');
    expect(unescapeAnswer(contents.join(''))).toBe('He said "ok"\n\tdone');
  });
});

describe('thinking steps and bootstrap display', () => {
  it('a repeated label updates its step in place', () => {
    const first = extractValues(
      'thinking: {"label":"Search","status":"active"}\nthinking: {"label":"Read"}\n',
    );
    const second = extractValues(
      'thinking: {"label":"Search","status":"completed","duration":2}\n',
    );
    expect(mergeThinkingSteps(first.thinkingSteps, second.thinkingSteps)).toEqual([
      { label: 'Search', status: 'completed', duration: 2 },
      { label: 'Read' },
    ]);
  });

  it.each([
    ['ready', true],
    ['silent', true],
    ['indexing', false],
    ['checking', false],
  ] as const)('phase %s ends the display: %s', (phase, ended) => {
    const { bootstrapEvent } = extractValues(
      `bootstrapping: {"stage":"bootstrap","phase":"${phase}"}\n`,
    );
    expect(bootstrapEnded(bootstrapEvent)).toBe(ended);
  });
});
