import { describe, expect, it } from 'vitest';
import { LineBuffer, readLines } from './line-buffer';

const bytes = (text: string) => new TextEncoder().encode(text);

function splitBytes(text: string, cuts: number[]): Uint8Array[] {
  const all = bytes(text);
  const out: Uint8Array[] = [];
  let from = 0;
  for (const cut of [...cuts, all.length]) {
    out.push(all.slice(from, cut));
    from = cut;
  }
  return out;
}

function feed(chunks: Uint8Array[]): { perPush: string[][]; atEnd: string[] } {
  const buffer = new LineBuffer();
  const perPush = chunks.map((c) => buffer.push(c));
  return { perPush, atEnd: buffer.end() };
}

describe('LineBuffer', () => {
  // "é" is two bytes (0xC3 0xA9), "€" three: cutting inside them must not corrupt them.
  const cases: Array<{
    name: string;
    text: string;
    cuts: number[];
    perPush: string[][];
    atEnd: string[];
  }> = [
    { name: 'one chunk, two lines', text: 'a\nb\n', cuts: [], perPush: [['a', 'b']], atEnd: [] },
    {
      name: 'line split across chunks',
      text: 'data: "he\nllo"\n',
      cuts: [3],
      perPush: [[], ['data: "he', 'llo"']],
      atEnd: [],
    },
    {
      name: 'cut right after a line feed',
      text: 'x\ny\n',
      cuts: [2],
      perPush: [['x'], ['y']],
      atEnd: [],
    },
    {
      name: 'cut inside a two-byte character',
      text: 'caf\u00e9\n',
      cuts: [4],
      perPush: [[], ['caf\u00e9']],
      atEnd: [],
    },
    {
      name: 'cut twice inside a three-byte character',
      text: 'a\u20acb\nc\n',
      cuts: [2, 3],
      perPush: [[], [], ['a\u20acb', 'c']],
      atEnd: [],
    },
    {
      name: 'unfinished tail comes at the end',
      text: 'one\ntwo',
      cuts: [],
      perPush: [['one']],
      atEnd: ['two'],
    },
    {
      name: 'empty lines are kept as lines',
      text: 'a\n\nb\n',
      cuts: [],
      perPush: [['a', '', 'b']],
      atEnd: [],
    },
    {
      name: 'empty chunk changes nothing',
      text: 'ab\n',
      cuts: [0],
      perPush: [[], ['ab']],
      atEnd: [],
    },
  ];
  it.each(cases)('$name', ({ text, cuts, perPush, atEnd }) => {
    expect(feed(splitBytes(text, cuts))).toEqual({ perPush, atEnd });
  });

  it('byte by byte, every character survives', () => {
    const text = 'loading: Durchsuche Räume…\ndata: "日本語 🙂"\n';
    const chunks = Array.from(bytes(text), (b) => Uint8Array.of(b));
    const { perPush, atEnd } = feed(chunks);
    expect([...perPush.flat(), ...atEnd]).toEqual([
      'loading: Durchsuche Räume…',
      'data: "日本語 🙂"',
    ]);
  });
});

function streamOf(chunks: Uint8Array[], failAfter?: Error): ReadableStream<Uint8Array> {
  let i = 0;
  return new ReadableStream<Uint8Array>({
    pull(controller) {
      if (i < chunks.length) controller.enqueue(chunks[i++]);
      else if (failAfter) controller.error(failAfter);
      else controller.close();
    },
  });
}

describe('readLines', () => {
  it('yields complete lines, then the tail', async () => {
    const got: string[][] = [];
    for await (const lines of readLines(streamOf(splitBytes('a\nb\u00e9c\nd', [1, 4]))))
      got.push(lines);
    expect(got).toEqual([['a'], ['b\u00e9c'], ['d']]);
  });

  it('yields the lines before a break, then throws', async () => {
    const got: string[] = [];
    const run = async () => {
      for await (const lines of readLines(streamOf([bytes('one\ntw')], new TypeError('network'))))
        got.push(...lines);
    };
    await expect(run()).rejects.toThrow('network');
    expect(got).toEqual(['one']);
  });
});
