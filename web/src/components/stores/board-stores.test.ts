import { beforeEach, describe, expect, it } from 'vitest';
import type { Task } from '../../js/types';
import { resetSessionStores } from './session-reset';
import { COLLAPSED_COLUMNS_KEY, useCollapsedColumnsStore } from './use-collapsed-columns-store';
import { useTaskBoardStore } from './use-task-board-store';

const sub = (id: string, parent: string): Task => ({ id, parentTask: { id: parent } });

describe('useTaskBoardStore', () => {
  beforeEach(() => resetSessionStores());

  it('sums the subtask counts of every column and forgets a column that empties', () => {
    const { updateColumnSubtaskCounts } = useTaskBoardStore.getState();
    updateColumnSubtaskCounts('a', [sub('1', 'p'), sub('2', 'p'), { id: '3' }]);
    updateColumnSubtaskCounts('b', [sub('4', 'p'), sub('5', 'q')]);
    expect(useTaskBoardStore.getState().subtaskCounts).toEqual({ p: 3, q: 1 });
    updateColumnSubtaskCounts('a', []);
    expect(useTaskBoardStore.getState().subtaskCounts).toEqual({ p: 1, q: 1 });
    // Rows that change without changing the counts leave the map, and its readers, alone.
    const counts = useTaskBoardStore.getState().subtaskCounts;
    updateColumnSubtaskCounts('b', [sub('5', 'q'), { id: '6' }, sub('4', 'p')]);
    expect(useTaskBoardStore.getState().subtaskCounts).toBe(counts);
    updateColumnSubtaskCounts('b', [sub('5', 'q')]);
    expect(useTaskBoardStore.getState().subtaskCounts).toEqual({ q: 1 });
  });

  it('toggles the selection with a new map each time and leaves an empty one alone', () => {
    const { toggleTaskSelection, clearTaskSelection } = useTaskBoardStore.getState();
    const empty = useTaskBoardStore.getState().selectedTaskById;
    clearTaskSelection();
    expect(useTaskBoardStore.getState().selectedTaskById).toBe(empty);
    toggleTaskSelection({ id: 't' });
    const once = useTaskBoardStore.getState().selectedTaskById;
    expect(Object.keys(once)).toEqual(['t']);
    toggleTaskSelection({ id: 't' });
    expect(useTaskBoardStore.getState().selectedTaskById).not.toBe(once);
    expect(useTaskBoardStore.getState().selectedTaskById).toEqual({});
  });
});

describe('useCollapsedColumnsStore', () => {
  beforeEach(() => resetSessionStores());

  it('writes the sets as arrays in the stored format and reads them back as sets', async () => {
    useCollapsedColumnsStore.getState().toggleCollapsed('personal', 'c1');
    useCollapsedColumnsStore.getState().setCollapsed('s1', 'c2', true);
    expect(JSON.parse(localStorage.getItem(COLLAPSED_COLUMNS_KEY)!)).toEqual({
      state: { collapsedByProject: { personal: ['c1'], s1: ['c2'] } },
      version: 0,
    });
    const written = localStorage.getItem(COLLAPSED_COLUMNS_KEY)!;
    useCollapsedColumnsStore.setState({ collapsedByProject: {} });
    localStorage.setItem(COLLAPSED_COLUMNS_KEY, written);
    await useCollapsedColumnsStore.persist.rehydrate();
    expect(useCollapsedColumnsStore.getState().isCollapsed('s1', 'c2')).toBe(true);
    useCollapsedColumnsStore.getState().toggleCollapsed('s1', 'c2');
    expect(useCollapsedColumnsStore.getState().isCollapsed('s1', 'c2')).toBe(false);
  });

  it('ignores a stored value that is not its format', async () => {
    localStorage.setItem(COLLAPSED_COLUMNS_KEY, '{"state":{"collapsedByProject":{"s":"x"}}}');
    await useCollapsedColumnsStore.persist.rehydrate();
    expect(useCollapsedColumnsStore.getState().collapsedByProject).toEqual({});
    localStorage.setItem(COLLAPSED_COLUMNS_KEY, 'not json');
    await useCollapsedColumnsStore.persist.rehydrate();
    expect(useCollapsedColumnsStore.getState().isCollapsed('s', 'x')).toBe(false);
  });
});
