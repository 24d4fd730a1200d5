import { describe, expect, it } from 'vitest';
import { blockBodyToPlainText } from './block-body-to-plain-text';

const body = (...blocks: unknown[]) => JSON.stringify(blocks);
const para = (...content: unknown[]) => ({ type: 'paragraph', content });

describe('blockBodyToPlainText', () => {
  it.each([
    [
      'text blocks, one per line',
      body(para({ type: 'text', text: 'a' }), para({ type: 'text', text: 'b' })),
      'a\nb',
    ],
    ['a lone mention', body(para({ type: 'mention', props: { label: 'Ana' } })), '@Ana'],
    [
      'a link by its text',
      body(para({ type: 'link', href: 'https://x', content: [{ type: 'text', text: 'site' }] })),
      'site',
    ],
    [
      'a link without text by its address',
      body(para({ type: 'link', href: 'https://x', content: [] })),
      'https://x',
    ],
    [
      'blocks without inline content give nothing',
      body({ type: 'image', props: {} }, para({ type: 'text', text: ' hi ' })),
      'hi',
    ],
    ['plain text of older messages', 'just words', 'just words'],
    ['JSON that is not a list', '{"a":1}', '{"a":1}'],
    ['an empty list of blocks', '[]', '[]'],
  ])('%s', (_case, input, expected) => {
    expect(blockBodyToPlainText(input)).toBe(expected);
  });
});
