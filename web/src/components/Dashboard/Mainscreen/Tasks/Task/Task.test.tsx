import { ApolloClient } from '@apollo/client';
import { act, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import '../../../../../utils/startup/i18n';
import type { StateType, Task as TaskType, User } from '../../../../../js/types';
import { renderWithProviders } from '../../../../../test/render';
import { scriptedLink } from '../../../../../test/scripted-link';
import { ITEM_ATTR } from '../../../../../utils/constants/item-attributes';
import { ITEM_MENU_ACTIVE_CLASS } from '../../../../basics/item-styles';
import { createCache } from '../../../../../utils/startup/api/cache';
import { useTaskBoardStore } from '../../../../stores/use-task-board-store';
import { Task } from '.';

const STATES: StateType[] = [
  { __typename: 'StateProject', id: 's1', value: 'todo', position: 1, icon: 100 },
  { __typename: 'StateProject', id: 's2', value: 'doing', position: 2, icon: 113 },
  { __typename: 'StateProject', id: 's3', value: 'done', position: 3, icon: 132 },
];

const person = (id: string, photo = true): User => ({
  __typename: 'User',
  id,
  firstname: id.toUpperCase(),
  lastname: 'Test',
  email: `${id}@x.test`,
  ...(photo ? { profileImg: `/img/${id}.png` } : {}),
});
const PEOPLE = ['a', 'b', 'c', 'd', 'e'].map((id) => person(id));

const space = { __typename: 'Project' as const, id: 'p1', name: 'Design' };
const base: TaskType = {
  __typename: 'Task',
  id: 't1',
  idCode: 42,
  name: 'Draw the map',
  project: space,
  stateProject: STATES[1],
  users: [],
};

// Reports every watched element as this wide, so that a row shows all its fields.
let rowWidth = 700;
beforeEach(() => {
  vi.stubGlobal(
    'ResizeObserver',
    class {
      constructor(private callback: ResizeObserverCallback) {}
      observe(target: Element) {
        queueMicrotask(() =>
          this.callback(
            [{ target, contentRect: { width: rowWidth } } as unknown as ResizeObserverEntry],
            this,
          ),
        );
      }
      unobserve() {}
      disconnect() {}
    },
  );
});
afterEach(() => {
  vi.unstubAllGlobals();
  useTaskBoardStore.setState({
    setModal: undefined,
    updateTask: undefined,
    moveProject: undefined,
    subtaskCounts: {},
    selectedTaskById: {},
  });
  rowWidth = 700;
});

function setup(
  task: Partial<TaskType>,
  view: 'board' | 'list',
  {
    install = true,
    path = '/p1/tasks',
    stored = {},
  }: { install?: boolean; path?: string; stored?: Record<string, object> } = {},
) {
  const scripted = scriptedLink({
    GetStatesProject: () => STATES,
    GetUsers: () => PEOPLE,
    EdiTask: (variables) => ({ ...base, ...variables, stateProject: STATES[2] }),
  });
  const client = new ApolloClient({ link: scripted.link, cache: createCache() });
  client.cache.restore(stored as never);
  const writes = {
    setModal: vi.fn(),
    updateTask: vi.fn(() => Promise.resolve({ ok: true })),
    moveProject: vi.fn(() => Promise.resolve({ ok: true })),
  };
  if (install) useTaskBoardStore.setState(writes);
  const view_ = renderWithProviders(<Task task={{ ...base, ...task }} view={view} />, {
    client,
    path,
    routes: ['/:project/:category?/:id?'],
  });
  const root = view_.container.querySelector<HTMLElement>(`[${ITEM_ATTR}]`)!;
  return { ...writes, sent: scripted.sent, root };
}

const edits = (sent: { operation: string; variables: Record<string, unknown> }[]) =>
  sent.filter((s) => s.operation === 'EdiTask').map((s) => s.variables);

describe('Task', () => {
  it.each(['board', 'list'] as const)('as a %s item carries the task id and its code', (view) => {
    const { root } = setup({}, view);
    expect(root.getAttribute(ITEM_ATTR)).toBe('t1');
    expect(root.textContent).toContain('DES-42');
    expect(document.getElementById('text-dashboard-t1')?.textContent).toBe('Draw the map');
  });

  it.each([
    ['five assignees', PEOPLE, 3, '+2'],
    ['three assignees', PEOPLE.slice(0, 3), 3, null],
    ['four, one without a picture', [...PEOPLE.slice(0, 3), person('z', false)], 3, '+1'],
  ])('a card with %s draws %d avatars and %s', async (_label, users, avatars, more) => {
    const { root } = setup({ users }, 'board');
    await waitFor(() => expect(within(root).getAllByRole('img')).toHaveLength(avatars));
    // Those with a picture come first.
    expect(
      within(root)
        .getAllByRole('img')
        .map((img) => img.getAttribute('aria-label')),
    ).toEqual(users.slice(0, avatars).map((u) => `${u.firstname} Test`));
    if (more) expect(within(root).getByText(more)).toBeTruthy();
    else expect(within(root).queryByText(/^\+\d+$/)).toBeNull();
  });

  it('shows a person glyph for a task without assignees', () => {
    const { root } = setup({ users: [] }, 'board');
    expect(within(root).getByRole('button', { name: 'No users assigned' })).toBeTruthy();
  });

  it.each([
    ['board', 'No users assigned', 'GetUsers', 'menuitemcheckbox', 'A Test'],
    ['list', 'doing', 'GetStatesProject', 'menuitem', 'todo'],
  ] as const)(
    'a %s item without assignees, tags or list reads nothing until a picker opens',
    async (view, trigger, read, role, row) => {
      const { root, sent } = setup({ users: [], tags: [], sprint: null }, view);
      const reads = () => sent.map((s) => s.operation);
      await act(async () => {});
      expect(reads()).toEqual([]);
      fireEvent.pointerDown(within(root).getByRole('button', { name: trigger }), {
        button: 0,
        ctrlKey: false,
      });
      expect(await screen.findByRole(role, { name: row })).toBeTruthy();
      expect(reads()).toContain(read);
    },
  );

  it('opens the task on a click, but not on a click of a field or while the name is edited', async () => {
    const { root, setModal } = setup({}, 'list');
    fireEvent.click(screen.getByText('Draw the map'));
    expect(setModal).toHaveBeenCalledWith('task', { id: 't1' });
    setModal.mockClear();
    await within(root).findByRole('button', { name: /priority/i });
    fireEvent.click(within(root).getByRole('button', { name: /priority/i }));
    expect(setModal).not.toHaveBeenCalled();
    document.getElementById('text-dashboard-t1')!.contentEditable = 'true';
    // jsdom computes no editability; the element says so itself.
    Object.defineProperty(document.getElementById('text-dashboard-t1')!, 'isContentEditable', {
      value: true,
    });
    fireEvent.click(screen.getByText('Draw the map'));
    expect(setModal).not.toHaveBeenCalled();
  });

  it('sends a picker change as ids through the installed updateTask', async () => {
    const { root, updateTask } = setup({ priority: null }, 'list');
    await waitFor(() => within(root).getByRole('button', { name: /priority/i }));
    fireEvent.pointerDown(within(root).getByRole('button', { name: /priority/i }), {
      button: 0,
      ctrlKey: false,
    });
    fireEvent.click(screen.getByRole('menuitem', { name: 'Urgent' }));
    expect(updateTask).toHaveBeenCalledWith({ variables: { id: 't1', priority: 3 } });

    fireEvent.pointerDown(within(root).getByRole('button', { name: 'doing' }), {
      button: 0,
      ctrlKey: false,
    });
    await waitFor(() => expect(screen.getAllByRole('menuitem')).toHaveLength(3));
    fireEvent.click(screen.getByRole('menuitem', { name: 'todo' }));
    expect(updateTask).toHaveBeenLastCalledWith({ variables: { id: 't1', stateProject: 's1' } });
  });

  it('sends through the task hook when no board installed the writes', async () => {
    const { root, sent } = setup({ priority: 1 }, 'list', { install: false });
    await waitFor(() => within(root).getByRole('button', { name: 'Normal' }));
    fireEvent.pointerDown(within(root).getByRole('button', { name: 'Normal' }), {
      button: 0,
      ctrlKey: false,
    });
    fireEvent.click(screen.getByRole('menuitem', { name: 'Low' }));
    await waitFor(() => expect(edits(sent)).toEqual([{ id: 't1', priority: 0 }]));
  });

  it.each([
    [349, []],
    [350, []],
    [450, ['assignees']],
    [500, ['assignees', 'priority']],
    [600, ['assignees', 'priority', 'due date']],
  ])('a row %d px wide shows %j', async (width, fields) => {
    rowWidth = width;
    const { root } = setup({}, 'list');
    await act(() => Promise.resolve());
    const has = {
      assignees: !!within(root).queryByRole('button', { name: 'No users assigned' }),
      priority: !!within(root).queryByRole('button', { name: /priority/i }),
      'due date': !!within(root).queryByText('Due date', { exact: false }),
    };
    expect(
      Object.entries(has)
        .filter(([, shown]) => shown)
        .map(([name]) => name),
    ).toEqual(fields);
  });

  it('completes a row in one click without opening it', async () => {
    const { root, setModal, sent } = setup({}, 'list');
    fireEvent.pointerEnter(root);
    const complete = await within(root).findByRole('button', { name: 'Complete' });
    fireEvent.click(complete);
    await waitFor(() => expect(edits(sent)).toEqual([{ id: 't1', stateProject: 's3' }]));
    expect(setModal).not.toHaveBeenCalled();
  });

  it('offers no complete control on a task in the done column', async () => {
    const { root, sent } = setup({ stateProject: STATES[2] }, 'list');
    fireEvent.pointerEnter(root);
    await waitFor(() => expect(sent.some((s) => s.operation === 'GetStatesProject')).toBe(true));
    await act(() => Promise.resolve());
    expect(within(root).queryByRole('button', { name: 'Complete' })).toBeNull();
  });

  it.each(['board', 'list'] as const)(
    'a subtask %s item opens its parent from the parent’s name',
    (view) => {
      const { setModal } = setup({ parentTask: { id: 'parent', name: 'The parent' } }, view);
      fireEvent.click(screen.getByRole('button', { name: 'The parent' }));
      expect(setModal.mock.calls).toEqual([['task', { id: 'parent' }]]);
    },
  );

  it('toggles the selection from the row’s checkbox without opening the task', () => {
    const { root, setModal } = setup({}, 'list');
    fireEvent.click(within(root).getByRole('checkbox', { name: 'Select' }));
    expect(Object.keys(useTaskBoardStore.getState().selectedTaskById)).toEqual(['t1']);
    expect(setModal).not.toHaveBeenCalled();
  });

  it('counts the board’s subtasks and opens one chosen from the cached ones', async () => {
    useTaskBoardStore.setState({ subtaskCounts: { t1: 2 } });
    const sub = (id: string, name: string, icon?: number) => ({
      __typename: 'Task',
      id,
      name,
      parentTask: { __ref: 'Task:t1' },
      stateProject: icon ? { __typename: 'StateProject', id: `st-${id}`, icon } : null,
    });
    const { root, setModal } = setup({}, 'board', {
      stored: { 'Task:k1': sub('k1', 'First part', 132), 'Task:k2': sub('k2', 'Second part') },
    });
    const counter = within(root).getByRole('button', { name: 'Subtasks' });
    expect(counter.textContent).toBe('2');
    fireEvent.pointerDown(counter, { button: 0, ctrlKey: false });
    const items = await screen.findAllByRole('menuitem');
    expect(items.map((item) => item.textContent).sort()).toEqual(['First part', 'Second part']);
    fireEvent.click(screen.getByRole('menuitem', { name: 'Second part' }));
    expect(setModal.mock.calls).toEqual([['task', { id: 'k2' }]]);
  });

  it('has no subtask counter when the board counts none', () => {
    const { root } = setup({}, 'list');
    expect(within(root).queryByRole('button', { name: 'Subtasks' })).toBeNull();
  });

  it.each([
    ['/overview/tasks', true],
    ['/p1/tasks', false],
  ])('on %s a row names the task’s space: %s', async (path, shown) => {
    const { root } = setup({}, 'list', { path });
    await act(() => Promise.resolve());
    expect(!!within(root).queryByRole('button', { name: 'Design' })).toBe(shown);
  });

  describe('its task menu', () => {
    const items = () => screen.getAllByRole('menuitem').map((item) => item.textContent);

    it.each(['board', 'list'] as const)(
      'as a %s item opens from "..." as a drop-down, marking the item while open',
      async (view) => {
        const { root, setModal } = setup({}, view);
        const more = within(root).getByRole('button', { name: 'More actions' });
        // A row has it last among its fields; a card in its top-right corner.
        const buttons = within(root).getAllByRole('button');
        if (view === 'list') expect(buttons[buttons.length - 1]).toBe(more);
        expect(root.classList.contains(ITEM_MENU_ACTIVE_CLASS)).toBe(false);
        fireEvent.pointerDown(more, { button: 0, ctrlKey: false });
        await screen.findByRole('menuitem', { name: 'Move to' });
        expect(items()).not.toContain('Open');
        expect(items()).not.toContain('Edit');
        expect(root.classList.contains(ITEM_MENU_ACTIVE_CLASS)).toBe(true);
        fireEvent.click(more);
        // A click in the menu is no click on the card.
        fireEvent.click(screen.getByRole('menuitem', { name: 'Copy ID' }));
        expect(setModal).not.toHaveBeenCalled();
        await waitFor(() => expect(root.classList.contains(ITEM_MENU_ACTIVE_CLASS)).toBe(false));
      },
    );

    it.each(['board', 'list'] as const)(
      'as a %s item sets up none of its menus until one is pressed, and opens one by key',
      async (view) => {
        const { root } = setup({ priority: 2 }, view);
        await act(() => Promise.resolve());
        const triggers = [...root.querySelectorAll('[aria-haspopup="menu"]')];
        // "...", the priority, and at least the assignees or the state.
        expect(triggers.length).toBeGreaterThanOrEqual(3);
        // A mounted menu names its trigger by an id.
        expect(triggers.filter((trigger) => trigger.id)).toEqual([]);
        fireEvent.keyDown(within(root).getByRole('button', { name: 'More actions' }), {
          key: 'Enter',
        });
        await screen.findByRole('menuitem', { name: 'Move to' });
        expect(root.classList.contains(ITEM_MENU_ACTIVE_CLASS)).toBe(true);
      },
    );

    it('opens as a context menu on the whole card, and renames its name in place', async () => {
      const { root: first, setModal } = setup({}, 'board');
      first.focus();
      fireEvent.contextMenu(screen.getByText('Draw the map'));
      await screen.findByRole('menuitem', { name: 'Rename' });
      // The card is drawn anew as its context menu sets itself up, and keeps the focus.
      const root = document.querySelector<HTMLElement>(`[${ITEM_ATTR}]`)!;
      expect(root.classList.contains(ITEM_MENU_ACTIVE_CLASS)).toBe(true);
      fireEvent.click(screen.getByRole('menuitem', { name: 'Rename' }));
      const name = document.getElementById('text-dashboard-t1')!;
      await waitFor(() => expect(name.getAttribute('contenteditable')).toBe('true'));
      expect(setModal).not.toHaveBeenCalled();
      expect(root.classList.contains(ITEM_MENU_ACTIVE_CLASS)).toBe(false);
    });
  });
});
