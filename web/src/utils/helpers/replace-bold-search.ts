import { escapeRegExp } from './text-helpers';

/** A piece of a search hit's text; `bold` pieces matched a typed word. */
export interface TextRun {
  text: string;
  bold: boolean;
}

/** Texts longer than this are shortened to a window of `WINDOW` characters. */
export const MAX_LENGTH = 80;
export const WINDOW = 77;
/** How many characters before the first match the window starts. */
const LEAD = 38;
const ELLIPSIS = '...';

type Range = [start: number, end: number];

// Overlapping or touching ranges become one, so "ab" and "b" in "xaby" give one run.
function merge(ranges: Range[]): Range[] {
  const sorted = [...ranges].sort((a, b) => a[0] - b[0] || a[1] - b[1]);
  const merged: Range[] = [];
  for (const [start, end] of sorted) {
    const last = merged[merged.length - 1];
    if (last && start <= last[1]) last[1] = Math.max(last[1], end);
    else merged.push([start, end]);
  }
  return merged;
}

/**
 * The matches of every word, as ranges of characters (code points, so that a window never
 * splits an emoji in two).
 */
function matchRanges(text: string, words: string[]): Range[] {
  if (words.length === 0) return [];
  // Code-unit offset to character offset.
  const charAt = new Array<number>(text.length + 1);
  let chars = 0;
  for (let unit = 0; unit < text.length; chars++) {
    const width = (text.codePointAt(unit) ?? 0) > 0xffff ? 2 : 1;
    for (let k = 0; k < width; k++) charAt[unit + k] = chars;
    unit += width;
  }
  charAt[text.length] = chars;
  const ranges: Range[] = [];
  for (const word of words) {
    for (const match of text.matchAll(new RegExp(escapeRegExp(word), 'giu'))) {
      ranges.push([charAt[match.index]!, charAt[match.index + match[0].length]!]);
    }
  }
  return merge(ranges);
}

/**
 * `text` with every occurrence of each typed word (split at single spaces) marked bold, in
 * any case; a text longer than 80 characters is cut to 77 around its first match, with
 * "..." where something was left out. The runs are drawn as text, never as markup.
 */
export function replaceBold(text: string, typed: string): TextRun[] {
  const words = typed.split(' ').filter((word) => word !== '');
  const chars = Array.from(text);
  const ranges = matchRanges(text, words);

  let start = 0;
  let end = chars.length;
  if (chars.length > MAX_LENGTH) {
    const first = ranges[0];
    if (first) {
      start = Math.max(first[0] - LEAD, 0);
      end = Math.min(start + WINDOW, chars.length);
      start = Math.max(end - WINDOW, 0);
    } else {
      end = WINDOW;
    }
  }

  const runs: TextRun[] = [];
  const add = (piece: string, bold: boolean) => {
    const last = runs[runs.length - 1];
    if (last && last.bold === bold) last.text += piece;
    else runs.push({ text: piece, bold });
  };
  const push = (from: number, to: number, bold: boolean) => {
    if (to > from) add(chars.slice(from, to).join(''), bold);
  };
  if (start > 0) add(ELLIPSIS, false);
  let at = start;
  for (const [from, to] of ranges) {
    const s = Math.max(from, start);
    const e = Math.min(to, end);
    if (e <= s) continue;
    push(at, s, false);
    push(s, e, true);
    at = e;
  }
  push(at, end, false);
  if (end < chars.length) add(ELLIPSIS, false);
  return runs;
}
