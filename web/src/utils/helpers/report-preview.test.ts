import { describe, expect, it } from 'vitest';
import { reportPreview } from './report-preview';

describe('reportPreview', () => {
  it.each<[string, string | null | undefined, string]>([
    ['headings and emphasis', '# Daily\n\n**Done**: _two_ tasks', 'Daily Done: two tasks'],
    ['a list and a quote', '- one\n- two\n> said', 'one two said'],
    ['a link to its text', 'See [the board](https://x.test/a) now', 'See the board now'],
    ['a code block removed', 'before\n```ts\nconst a = 1;\n```\nafter', 'before after'],
    ['an unclosed code block', 'text ```rest of it', 'text'],
    ['inline code and strike', 'use `npm` ~~not~~', 'use npm not'],
    ['markup left as text but for its >', '<b>bold</b>', '<bbold</b'],
    ['nothing', null, ''],
  ])('%s', (_, markdown, preview) => {
    expect(reportPreview(markdown)).toBe(preview);
  });
});
