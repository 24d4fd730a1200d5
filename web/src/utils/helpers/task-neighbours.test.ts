import { describe, expect, it } from 'vitest';
import type { Task } from '../../js/types';
import { neighbourTask } from './task-neighbours';

const t = (id: string): Task => ({ id });
const COLUMNS = [{ id: 'c1' }, { id: 'c2' }, { id: 'c3' }];
// Stored out of display order: the columns' order decides.
const TASKS = { c3: [t('e')], c1: [t('a'), t('b')], c2: [], c9: [t('z')] };

describe('neighbourTask', () => {
  it.each<[string, string | undefined, 'up' | 'down', string | undefined]>([
    ['down within a column', 'a', 'down', 'b'],
    ['down across an empty column', 'b', 'down', 'e'],
    ['down on the last wraps to the first', 'e', 'down', 'a'],
    ['up on the first wraps to the last', 'a', 'up', 'e'],
    ['up across columns', 'e', 'up', 'b'],
    ['nothing for a task not on the board', 'z', 'down', undefined],
    ['nothing without an open task', undefined, 'down', undefined],
  ])('%s', (_, open, direction, expected) => {
    expect(neighbourTask(COLUMNS, TASKS, open, direction)?.id).toBe(expected);
  });

  it('does nothing with one task', () => {
    expect(neighbourTask([{ id: 'c1' }], { c1: [t('a')] }, 'a', 'down')).toBeUndefined();
  });
});
