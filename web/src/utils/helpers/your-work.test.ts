import { describe, expect, it } from 'vitest';
import { yourWorkTasks } from './your-work';

const OPEN = 101;
const DONE = 134;

function task(id: string, deadline: string | null, icon: number | null = OPEN) {
  return { id, deadline, stateProject: icon === null ? null : { id: `s${icon}`, icon } };
}

describe('yourWorkTasks', () => {
  it('drops done states and orders by deadline, none last, ties in the given order', () => {
    const rows = [
      task('none', null),
      task('late', '2026-12-28T09:00:00.000Z'),
      task('done-today', '2026-12-27T08:00:00.000Z', DONE),
      task('early', '2026-12-26T09:00:00.000Z'),
      task('legacy-done', '2026-12-26T07:00:00.000Z', 4),
      task('tie-a', '2026-12-27T10:00:00.000Z'),
      task('tie-b', '2026-12-27T10:00:00.000Z'),
      task('bad-date', 'soon'),
      task('no-state', '2026-12-27T11:00:00.000Z', null),
    ];
    expect(yourWorkTasks(rows).map((row) => row.id)).toEqual([
      'early',
      'tie-a',
      'tie-b',
      'no-state',
      'late',
      'none',
      'bad-date',
    ]);
  });
});
