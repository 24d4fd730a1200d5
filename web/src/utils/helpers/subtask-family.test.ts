import { describe, expect, it } from 'vitest';
import type { Task } from '../../js/types';
import { sortSubtasks } from './positions';
import {
  findRoot,
  type LineageRow,
  missingAncestor,
  newSubtaskVariables,
  sortedChildren,
  subtaskMoves,
} from './subtask-family';

/** Rows from "child>parent" pairs; a bare id has no parent. */
function rows(...pairs: string[]): LineageRow[] {
  return pairs.map((pair) => {
    const [id, parent] = pair.split('>');
    return { id: id!, parentTask: parent ? { id: parent } : null };
  });
}

describe('findRoot', () => {
  it.each<[string, string, LineageRow[], string | undefined, string | undefined]>([
    ['a top-level task is its own root', 'a', rows('a'), 'a', undefined],
    ['a subtask has its parent as root', 'b', rows('a', 'b>a'), 'a', undefined],
    ['a sub-subtask goes up to the top', 'c', rows('a', 'b>a', 'c>b'), 'a', undefined],
    ['a missing parent stops at the last known task', 'c', rows('c>b', 'b>gone'), 'b', 'gone'],
    ['an unread parent of the task itself', 'c', rows('c>b'), 'c', 'b'],
    ['a loop ends the walk', 'a', rows('a>b', 'b>c', 'c>a'), 'c', undefined],
    ['a loop above the task ends the walk', 'd', rows('d>b', 'b>c', 'c>b'), 'c', undefined],
    ['a task that is its own parent', 'a', rows('a>a'), 'a', undefined],
    ['an unknown task has no root', 'x', rows('a'), undefined, undefined],
  ])('%s', (_case, id, known, root, missing) => {
    expect(findRoot(id, known)?.id).toBe(root);
    expect(missingAncestor(id, known)).toBe(missing);
  });
});

const task = (id: string, fields: Partial<Task> = {}): Task => ({ id, ...fields });

describe('newSubtaskVariables', () => {
  const root = task('root', {
    stateProject: { id: 'st1' },
    deadline: '2027-01-05T09:00:00.000Z',
    project: { id: 'sp1' },
    isTemplate: false,
  });
  const at = (section: number, duedate = section, assignee = section) =>
    task(`s${section}`, {
      positionSection: section,
      positionDuedate: duedate,
      positionAsignee: assignee,
    });

  it.each<[string, Task[], [number, number, number]]>([
    ['the first subtask', [], [1, 1, 1]],
    ['after 1 and 4', [at(1), at(4)], [5, 5, 5]],
    ['each field by its own highest', [at(1, 9, 2), at(4, 3, 7)], [5, 10, 8]],
    // 0 is no place in an order, so it counts as none.
    ['after unpositioned subtasks only', [at(0)], [1, 1, 1]],
  ])('%s', (_case, subtasks, [section, duedate, assignee]) => {
    const variables = newSubtaskVariables(root, subtasks, 'me', 'cid', '#123456', 'Write');
    expect([
      variables.positionSection,
      variables.positionDuedate,
      variables.positionAsignee,
    ]).toEqual([section, duedate, assignee]);
  });

  it("takes the root's state, deadline, space and flag, and the current user", () => {
    expect(newSubtaskVariables(root, [], 'me', 'cid', '#123456', 'Write')).toEqual({
      id: 'cid',
      name: 'Write',
      stateProject: 'st1',
      positionSection: 1,
      positionDuedate: 1,
      positionAsignee: 1,
      deadline: '2027-01-05T09:00:00.000Z',
      project: 'sp1',
      length: { hours: 0, days: 0, weeks: 0 },
      color: '#123456',
      parentTask: 'root',
      users: ['me'],
      isTemplate: false,
    });
  });

  it('keeps a template root a template and sends no user it does not know', () => {
    const template = task('t', { isTemplate: true, stateProject: null, project: null });
    expect(newSubtaskVariables(template, [], undefined, 'cid', '#fff', 'x')).toMatchObject({
      isTemplate: true,
      stateProject: null,
      project: null,
      deadline: null,
      users: [],
    });
  });
});

describe('subtaskMoves', () => {
  const subs = (...positions: (number | undefined)[]) =>
    positions.map((userPosition, i) =>
      task(`s${i}`, { userPosition, createdAt: `2026-12-0${i + 1}T10:00:00Z` }),
    );
  // Made in the order z, y, x: the panel shows equal positions by creation, not by id.
  const tied = ['z', 'y', 'x'].map((id, i) =>
    task(id, { userPosition: 100, createdAt: `2026-12-0${i + 1}T10:00:00Z` }),
  );
  /** The ids in the order the panel shows after the moves are applied. */
  const after = (shown: Task[], from: number, to: number) => {
    const moved = new Map(subtaskMoves(shown, from, to).map((m) => [m.id, m.position]));
    return shown
      .map((s) => ({ ...s, userPosition: moved.get(s.id) ?? s.userPosition }))
      .sort(sortSubtasks)
      .map((s) => s.id);
  };

  it.each<[string, Task[], number, number, string[]]>([
    // The new position must sort first: a stored 0 would read as unpositioned and go last.
    ['the third of 100, 200, 300 to the top', subs(100, 200, 300), 2, 0, ['s2', 's0', 's1']],
    ['the first of 100, 200, 300 to the bottom', subs(100, 200, 300), 0, 2, ['s1', 's2', 's0']],
    ['one place down', subs(100, 200, 300), 0, 1, ['s1', 's0', 's2']],
    ['unpositioned ones, in creation order', subs(undefined, undefined), 1, 0, ['s1', 's0']],
    ['equal positions: by the shown order', tied, 2, 1, ['z', 'x', 'y']],
  ])('%s', (_case, shown, from, to, order) => {
    expect(after(shown, from, to)).toEqual(order);
  });

  it('writes one position for an ordinary move, and never 0', () => {
    const moves = subtaskMoves(subs(100, 200, 300), 2, 0);
    expect(moves).toHaveLength(1);
    expect(moves[0]!.id).toBe('s2');
    expect(moves[0]!.position).toBeLessThan(100);
    expect(moves[0]!.position).not.toBe(0);
  });

  it.each([
    ['a drop in place', 1, 1],
    ['a source outside the list', 3, 0],
    ['a destination outside the list', 0, 3],
  ])('writes nothing for %s', (_case, from, to) => {
    expect(subtaskMoves(subs(100, 200, 300), from, to)).toEqual([]);
  });
});

describe('sortedChildren', () => {
  it('lists the direct children only, by their position, unpositioned ones last', () => {
    const list = [
      task('late', { parentTask: { id: 'r' }, createdAt: '2026-12-02T00:00:00Z' }),
      task('b', { parentTask: { id: 'r' }, userPosition: 200 }),
      task('grandchild', { parentTask: { id: 'b' }, userPosition: 1 }),
      task('a', { parentTask: { id: 'r' }, userPosition: -5 }),
      task('r', { parentTask: null }),
      task('early', { parentTask: { id: 'r' }, createdAt: '2026-12-01T00:00:00Z' }),
    ];
    expect(sortedChildren('r', list).map((t) => t.id)).toEqual(['a', 'b', 'early', 'late']);
  });
});
