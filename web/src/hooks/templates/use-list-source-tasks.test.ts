import { describe, expect, it } from 'vitest';
import { readEveryPage } from './use-list-source-tasks';

// A service that answers at most ten rows a page, whatever is asked.
const capped = (rows: number[]) => (skip: number, first: number) =>
  Promise.resolve(rows.slice(skip, skip + Math.min(first, 10)));

describe('readEveryPage', () => {
  it.each([
    ['none', 0],
    ['fewer than a page', 3],
    ['exactly a capped page', 10],
    ['beyond the first page of ten', 23],
    ['beyond a full asked page', 120],
  ])('reads every row: %s', async (_name, count) => {
    const rows = Array.from({ length: count }, (_v, i) => i);
    expect(await readEveryPage(capped(rows))).toEqual(rows);
  });
});
