import { ApolloClient } from '@apollo/client';
import { act, cleanup, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import '../../../../utils/startup/i18n';
import { GET_TASKS } from '../../../../js/queries';
import type { StateType, Task } from '../../../../js/types';
import { projectRow } from '../../../../test/fixtures';
import { renderWithProviders } from '../../../../test/render';
import { type Script, scriptedLink } from '../../../../test/scripted-link';
import { createCache } from '../../../../utils/startup/api/cache';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import { useTaskBoardStore } from '../../../stores/use-task-board-store';
import { TaskMenu } from '.';
import { taskMenuItems } from './task-menu-items';

const STATES: StateType[] = [
  { __typename: 'StateProject', id: 's1', value: 'todo', position: 1, icon: 100 },
  { __typename: 'StateProject', id: 's2', value: 'done', position: 2, icon: 132 },
];
const person = (id: string, firstname: string) => ({
  __typename: 'User',
  id,
  firstname,
  lastname: 'Test',
  email: `${id}@x.test`,
  profileImg: null,
});
const PEOPLE = [person('u1', 'Ada'), person('u2', 'Ben'), person('u3', 'Cleo')];
const LISTS = [
  { __typename: 'Tag', id: 'l1', name: 'Sprint 1', isSprint: true, color: '#ddd', deletedAt: null },
  { __typename: 'Tag', id: 'l2', name: 'Sprint 2', isSprint: true, color: '#ddd', deletedAt: null },
];
const SPACE = projectRow('p1', {
  name: 'Ops',
  users: PEOPLE.map((p) => ({ __typename: 'User', id: p.id, isAuth: true })),
});

const row = (id: string, parent: string | null, extra: Partial<Task> = {}) => ({
  __typename: 'Task',
  id,
  idCode: Number(id.replace(/\D/g, '')) || 1,
  name: `Task ${id}`,
  project: { __typename: 'Project', id: 'p1' },
  stateProject: STATES[0],
  parentTask: parent ? { __typename: 'Task', id: parent, name: `Task ${parent}` } : null,
  users: [],
  sprint: null,
  ...extra,
});

// A space's tree: t1 ← t2 (the menu's task) ← t3 ← t4, and t5, t6, t7 on their own.
const TREE = [
  row('t1', null),
  row('t2', 't1'),
  row('t3', 't2'),
  row('t4', 't3'),
  row('t5', null),
  row('t6', null),
  row('t7', null),
];
const TASK: Task = {
  ...(TREE[1] as unknown as Task),
  idCode: 12,
  name: 'Fix login: 2FA!',
  users: [{ __typename: 'User', id: 'u1' }],
  sprint: { __typename: 'Tag', id: 'l1' },
};

function stubClipboard() {
  const writeText = vi.fn(() => Promise.resolve());
  Object.defineProperty(navigator, 'clipboard', { value: { writeText }, configurable: true });
  return writeText;
}

beforeEach(() => {
  document.cookie = `user=${encodeURIComponent(JSON.stringify({ id: 'u1' }))}`;
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  Object.defineProperty(navigator, 'clipboard', { value: undefined, configurable: true });
  useTaskBoardStore.setState({ columnTasks: {} });
  document.cookie = 'user=; expires=Thu, 01 Jan 1970 00:00:00 GMT';
});

interface Show {
  task?: Task;
  version?: 'basic' | 'task' | 'subtask';
  tag?: string;
  script?: Script;
  /** Milliseconds before an operation is answered, by name. */
  delays?: Record<string, number>;
}

function show({ task = TASK, version = 'basic', tag, script = {}, delays = {} }: Show = {}) {
  const { link, sent } = scriptedLink(
    {
      GetProjects: () => [SPACE],
      GetUsers: () => PEOPLE,
      GetTags: () => LISTS,
      GetStatesProject: () => STATES,
      // As the service answers: filtered by name, then the first rows.
      GetTasksNew: (v) =>
        TREE.filter(
          (t) => typeof v.name !== 'string' || t.name.toLowerCase().includes(v.name.toLowerCase()),
        ).slice(0, typeof v.first === 'number' ? v.first : 20),
      EdiTask: (v) => ({ ...row(String(v.id), null), ...v }),
      DuplicateTask: (v) => ({ ...row(String(v.id), null) }),
      ...script,
    },
    { delays },
  );
  const client = new ApolloClient({ link, cache: createCache() });
  const view = renderWithProviders(
    <div>
      {tag ? <span id={tag}>{task.name}</span> : null}
      <TaskMenu task={task} version={version} tag={tag}>
        <button type="button">menu</button>
      </TaskMenu>
    </div>,
    { client, path: '/p1/tasks', routes: ['/:project/:category?'] },
  );
  return {
    client,
    view,
    of: (operation: string) =>
      sent.filter((s) => s.operation === operation).map((s) => s.variables),
  };
}

function openMenu() {
  fireEvent.pointerDown(screen.getByRole('button', { name: 'menu' }), {
    button: 0,
    ctrlKey: false,
  });
  return screen.getByRole('menu');
}
const itemTexts = () => screen.getAllByRole('menuitem').map((item) => item.textContent);
const openSub = (name: string) => {
  const trigger = screen.getByRole('menuitem', { name });
  fireEvent.keyDown(trigger, { key: 'ArrowRight' });
  return waitFor(() => {
    const menus = screen.getAllByRole('menu');
    expect(menus.length).toBeGreaterThan(1);
    return menus[menus.length - 1]!;
  });
};

describe('taskMenuItems', () => {
  const all = (version: 'basic' | 'task' | 'subtask', hasTag: boolean, canComplete = true) =>
    taskMenuItems({ version, hasTag, canComplete });
  const COMMON = [
    'dueDate',
    'duplicate',
    'addToList',
    'assignTo',
    'subIssueOf',
    'parentOf',
    'copyId',
    'copyBranch',
    'copyUrl',
    'saveAsTemplate',
    'delete',
  ];
  it.each<[string, ReturnType<typeof all>, string[]]>([
    [
      'a board card: no Open nor Edit, but Move to',
      all('basic', true),
      ['complete', 'rename', 'dueDate', 'duplicate', 'moveTo', ...COMMON.slice(2)],
    ],
    [
      'a subtask row: Open and Edit, no Move to',
      all('subtask', true),
      ['complete', 'open', 'edit', 'rename', ...COMMON],
    ],
    [
      'the dialog without a name element',
      all('task', false),
      ['complete', 'open', 'edit', ...COMMON],
    ],
    [
      'a task that cannot be completed',
      all('basic', false, false),
      ['dueDate', 'duplicate', 'moveTo', ...COMMON.slice(2)],
    ],
  ])('%s', (_case, items, expected) => {
    expect(items).toEqual(expected);
  });

  it('draws "Save as template" just before Delete in every version', () => {
    for (const version of ['basic', 'task', 'subtask'] as const)
      expect(all(version, true).slice(-2)).toEqual(['saveAsTemplate', 'delete']);
  });
});

describe('TaskMenu', () => {
  it('mounts its items only while open, in the order of the form', async () => {
    show({ tag: 'name-t2' });
    expect(screen.queryAllByRole('menuitem')).toEqual([]);
    openMenu();
    // "Mark as complete" joins once the space's states are known.
    await screen.findByRole('menuitem', { name: 'Mark as complete' });
    expect(itemTexts()).toEqual([
      'Mark as complete',
      'Rename',
      'Due date',
      'Duplicate',
      'Move to',
      'Add To List',
      'Assign to',
      'Mark as sub-issue of...',
      'Mark as parent of...',
      'Copy ID',
      'Copy branch name',
      'Copy URL',
      'Save as template',
      'Delete',
    ]);
    fireEvent.keyDown(screen.getByRole('menu'), { key: 'Escape' });
    await waitFor(() => expect(screen.queryAllByRole('menuitem')).toEqual([]));
  });

  it('opens as a context menu on its trigger with Open and Edit in the subtask form', async () => {
    const { client } = show({ version: 'subtask' });
    void client;
    // The context form draws the same entries.
    cleanup();
    const { link } = scriptedLink({ GetStatesProject: () => STATES, GetProjects: () => [SPACE] });
    renderWithProviders(
      <TaskMenu menu="context" task={TASK} version="subtask">
        <div>card</div>
      </TaskMenu>,
      { client: new ApolloClient({ link, cache: createCache() }) },
    );
    fireEvent.contextMenu(screen.getByText('card'));
    await screen.findByRole('menuitem', { name: 'Mark as complete' });
    expect(itemTexts().slice(0, 4)).toEqual(['Mark as complete', 'Open', 'Edit', 'Due date']);
    expect(itemTexts()).not.toContain('Move to');
  });

  it('keeps presses, keys and clicks in the menu from what hosts its trigger', async () => {
    const host = { pointer: vi.fn(), key: vi.fn(), click: vi.fn(), menu: vi.fn() };
    const { link } = scriptedLink({ GetStatesProject: () => STATES });
    renderWithProviders(
      // A board card's drag sensor and click handler sit around the trigger in the tree.
      <div
        onPointerDown={host.pointer}
        onKeyDown={host.key}
        onClick={host.click}
        onContextMenu={host.menu}
      >
        <TaskMenu task={TASK}>
          <button type="button">menu</button>
        </TaskMenu>
      </div>,
      { client: new ApolloClient({ link, cache: createCache() }) },
    );
    openMenu();
    host.pointer.mockClear();
    const item = await screen.findByRole('menuitem', { name: 'Duplicate' });
    fireEvent.pointerDown(item);
    fireEvent.keyDown(item, { key: 'ArrowDown' });
    fireEvent.contextMenu(item);
    fireEvent.click(screen.getByRole('menuitem', { name: 'Copy URL' }));
    for (const handler of Object.values(host)) expect(handler).not.toHaveBeenCalled();
  });

  it('opens the task from Open', () => {
    const setModal = vi.fn();
    useDashboardStore.setState({ setModal });
    show({ version: 'task' });
    openMenu();
    fireEvent.click(screen.getByRole('menuitem', { name: 'Open' }));
    expect(setModal).toHaveBeenCalledWith('task', { id: 't2' });
  });

  it('saves as a template through a new template task prefilled from this one', () => {
    const setModal = vi.fn();
    useDashboardStore.setState({ setModal });
    show();
    openMenu();
    fireEvent.click(screen.getByRole('menuitem', { name: 'Save as template' }));
    expect(setModal).toHaveBeenCalledTimes(1);
    const [type, payload] = setModal.mock.calls[0] as [string, Record<string, unknown>];
    expect(type).toBe('task');
    expect(payload).toMatchObject({ isTemplate: true, aiTask: { name: TASK.name } });
    expect(payload.aiTask).not.toHaveProperty('id');
    expect(payload.aiTask).not.toHaveProperty('idCode');
    expect(payload).not.toHaveProperty('id');
  });

  it.each<[string, string, Task, string, string]>([
    ['Copy ID', 'the display code', TASK, 'OPS-12', 'ID copied'],
    ['Copy branch name', 'the branch', TASK, 'ops/OPS-12-fix-login-2fa', 'Branch name copied'],
    [
      'Copy branch name',
      'the fallbacks for no number and no name',
      { ...TASK, idCode: undefined, name: '!!!' },
      'ops/OPS-000-task',
      'Branch name copied',
    ],
    ['Copy URL', 'the address', TASK, `${window.location.origin}/p1/tasks?t=t2`, 'URL copied'],
    [
      'Copy URL',
      'the address without a space',
      { ...TASK, project: null },
      `${window.location.origin}//tasks?t=t2`,
      'URL copied',
    ],
  ])('%s copies %s and confirms', async (item, _what, task, text, toast) => {
    const writeText = stubClipboard();
    show({ task });
    openMenu();
    // The space's name is read once the menu is open.
    await act(() => new Promise((resolve) => setTimeout(resolve, 10)));
    fireEvent.click(screen.getByRole('menuitem', { name: item }));
    await waitFor(() => expect(writeText).toHaveBeenCalledWith(text));
    expect(await screen.findByText(toast)).toBeTruthy();
  });

  it('copies nothing for Copy ID on a task without a number', async () => {
    const writeText = stubClipboard();
    show({ task: { ...TASK, idCode: undefined } });
    openMenu();
    await act(() => new Promise((resolve) => setTimeout(resolve, 10)));
    fireEvent.click(screen.getByRole('menuitem', { name: 'Copy ID' }));
    await act(() => new Promise((resolve) => setTimeout(resolve, 10)));
    expect(writeText).not.toHaveBeenCalled();
    expect(screen.queryByText('ID copied')).toBeNull();
  });

  it('duplicates the task under a new id', async () => {
    const { of } = show();
    openMenu();
    fireEvent.click(screen.getByRole('menuitem', { name: 'Duplicate' }));
    await waitFor(() => expect(of('DuplicateTask')).toHaveLength(1));
    const [sent] = of('DuplicateTask');
    expect(sent?.task).toBe('t2');
    expect(sent?.id).toEqual(expect.any(String));
    expect(sent?.id).not.toBe('t2');
  });

  it.each<[string, string, Record<string, unknown>]>([
    ['the current list removes it', 'Sprint 1', { id: 't2', sprint: null }],
    ['another list sets it', 'Sprint 2', { id: 't2', sprint: 'l2' }],
    ['Unassign List removes it', 'Unassign List', { id: 't2', sprint: null }],
  ])('in Add To List, choosing %s', async (_case, choice, variables) => {
    const { of } = show();
    openMenu();
    const sub = await openSub('Add To List');
    const current = await within(sub).findByRole('menuitemcheckbox', { name: 'Sprint 1' });
    expect(current.getAttribute('aria-checked')).toBe('true');
    expect(
      within(sub).getByRole('menuitemcheckbox', { name: 'Sprint 2' }).getAttribute('aria-checked'),
    ).toBe('false');
    fireEvent.click(within(sub).getByText(choice));
    await waitFor(() => expect(of('EdiTask')).toEqual([variables]));
  });

  it('says so when the space has no lists', async () => {
    show({ script: { GetTags: () => [] } });
    openMenu();
    const sub = await openSub('Add To List');
    expect(await within(sub).findByText('No lists found')).toBeTruthy();
  });

  it.each<[string, string, string[]]>([
    ['an assigned member out', 'Ada Test', []],
    ['another member in', 'Cleo Test', ['u1', 'u3']],
  ])('in Assign to, toggles %s', async (_case, name, users) => {
    const { of } = show();
    openMenu();
    const sub = await openSub('Assign to');
    await within(sub).findByText('Cleo Test');
    expect(
      within(sub)
        .getAllByRole('menuitemcheckbox')
        .map((item) => [item.textContent, item.getAttribute('aria-checked')]),
    ).toEqual([
      ['AAda Test', 'true'],
      ['BBen Test', 'false'],
      ['CCleo Test', 'false'],
    ]);
    fireEvent.click(within(sub).getByText(name));
    await waitFor(() => expect(of('EdiTask')).toEqual([{ id: 't2', users }]));
  });

  it('moves the task to another space', async () => {
    const { of } = show({
      script: {
        GetProjects: () => [
          SPACE,
          projectRow('p2', { name: 'Web', users: [{ __typename: 'User', id: 'u1' }] }),
        ],
      },
    });
    openMenu();
    const sub = await openSub('Move to');
    fireEvent.click(await within(sub).findByText('Web'));
    await waitFor(() => expect(of('EdiTask')).toEqual([{ id: 't2', newproject: 'p2' }]));
  });

  it('offers the due-date picker with recurrence, and clearing sends both off', async () => {
    const { of } = show();
    openMenu();
    const sub = await openSub('Due date');
    expect(within(sub).getByRole('button', { name: 'Set recurring' })).toBeTruthy();
    fireEvent.click(within(sub).getByRole('button', { name: 'Clear' }));
    await waitFor(() =>
      expect(of('EdiTask')).toEqual([
        { id: 't2', deadline: null },
        { id: 't2', recurrentFrequency: null, recurrentAmount: null },
      ]),
    );
  });
});

describe('the task search of the menu', () => {
  const shown = (sub: HTMLElement) =>
    within(sub)
      .queryAllByRole('menuitem')
      .map((item) => item.textContent?.replace(/#\d+$/, ''));

  it.each<[string, string[]]>([
    // Never itself, its parent t1, nor its descendants t3 and t4.
    ['Mark as sub-issue of...', ['Task t5', 'Task t6', 'Task t7']],
    // Never itself, nor its ancestor and parent t1.
    ['Mark as parent of...', ['Task t3', 'Task t4', 'Task t5', 'Task t6']],
  ])('%s offers only tasks that make no loop', async (item, expected) => {
    // The board knows t4 hangs under t3; the cache learns t3 hangs under the task from the answer.
    useTaskBoardStore.setState({ columnTasks: { s1: [row('t4', 't3') as unknown as Task] } });
    const { of } = show({
      script: {
        GetTasksNew: (v) =>
          v.name ? [] : [TREE[2], TREE[3], TREE[0], TREE[1], TREE[4], TREE[5], TREE[6]],
      },
    });
    openMenu();
    const sub = await openSub(item);
    await waitFor(() => expect(shown(sub)).toEqual(expected));
    expect(of('GetTasksNew')).toEqual([{ project: 'p1', first: 5, name: '' }]);
  });

  it('shows at most four', async () => {
    show({ task: { ...TASK, parentTask: null }, script: { GetTasksNew: () => TREE.slice(2) } });
    openMenu();
    const sub = await openSub('Mark as parent of...');
    await waitFor(() => expect(shown(sub)).toEqual(['Task t3', 'Task t4', 'Task t5', 'Task t6']));
  });

  it.each<[string, Record<string, unknown>]>([
    ['Mark as sub-issue of...', { id: 't2', parentTask: 't5' }],
    ['Mark as parent of...', { id: 't5', parentTask: 't2' }],
  ])('%s sends the link by ids', async (item, variables) => {
    const { of } = show();
    openMenu();
    const sub = await openSub(item);
    fireEvent.click(await within(sub).findByText('Task t5'));
    await waitFor(() => expect(of('EdiTask')).toEqual([variables]));
  });

  it('takes the focus, keeps its keys and searches 300 ms after the last one', async () => {
    const { of } = show();
    openMenu();
    const sub = await openSub('Mark as sub-issue of...');
    const field = within(sub).getByRole('searchbox');
    await waitFor(() => expect(document.activeElement).toBe(field));
    await waitFor(() => expect(of('GetTasksNew')).toHaveLength(1));
    vi.useFakeTimers();
    fireEvent.change(field, { target: { value: ' t' } });
    await act(() => vi.advanceTimersByTimeAsync(200));
    fireEvent.change(field, { target: { value: ' task t6 ' } });
    await act(() => vi.advanceTimersByTimeAsync(299));
    expect(of('GetTasksNew')).toHaveLength(1);
    // The earlier answer stays in sight while the new text waits.
    expect(within(sub).getByText('Loading...')).toBeTruthy();
    await act(() => vi.advanceTimersByTimeAsync(1));
    vi.useRealTimers();
    await waitFor(() => expect(of('GetTasksNew')).toHaveLength(2));
    expect(of('GetTasksNew')[1]).toEqual({ project: 'p1', first: 5, name: 'task t6' });
    await waitFor(() => expect(shown(sub)).toEqual(['Task t6']));
    // Neither the type-ahead (a letter) nor the sub-menu's closing key (left) leaves the field.
    for (const key of ['T', 'ArrowLeft']) fireEvent.keyDown(field, { key });
    await act(() => new Promise((resolve) => setTimeout(resolve, 10)));
    expect(field.isConnected).toBe(true);
    expect(document.activeElement).toBe(field);
  });

  it('says "No tasks found" for a search without result, and placeholders while it runs', async () => {
    show({ script: { GetTasksNew: () => [] }, delays: { GetTasksNew: 400 } });
    openMenu();
    const sub = await openSub('Mark as sub-issue of...');
    expect(within(sub).getByTestId('task-search-placeholders')).toBeTruthy();
    expect(within(sub).queryByText('No tasks found')).toBeNull();
    expect(await within(sub).findByText('No tasks found')).toBeTruthy();
    expect(within(sub).queryByTestId('task-search-placeholders')).toBeNull();
  });

  it('asks nothing for a task without a space', async () => {
    const { of } = show({ task: { ...TASK, project: null } });
    openMenu();
    const sub = await openSub('Mark as sub-issue of...');
    expect(await within(sub).findByText('No tasks found')).toBeTruthy();
    expect(of('GetTasksNew')).toEqual([]);
  });

  it('leaves the space’s own cached task list whole', async () => {
    const { client } = show();
    const LIST = { query: GET_TASKS, variables: { project: 'p1' } };
    const seven = await client.query<{ getTasksNew: unknown[] }>({
      ...LIST,
      fetchPolicy: 'network-only',
    });
    expect(seven.data.getTasksNew).toHaveLength(7);
    openMenu();
    const sub = await openSub('Mark as sub-issue of...');
    await waitFor(() => expect(shown(sub).length).toBeGreaterThan(0));
    expect(client.readQuery<{ getTasksNew: unknown[] }>(LIST)?.getTasksNew).toHaveLength(7);
  });
});

describe('Rename', () => {
  async function rename(text: string, key: 'Enter' | 'Escape', script: Script = {}) {
    const shown = show({ tag: 'name-t2', script });
    const name = () => document.getElementById('name-t2')!;
    openMenu();
    fireEvent.click(screen.getByRole('menuitem', { name: 'Rename' }));
    await waitFor(() => expect(name().getAttribute('contenteditable')).toBe('true'));
    name().textContent = text;
    fireEvent.keyDown(name(), { key });
    await waitFor(() => expect(name().getAttribute('contenteditable')).toBe('false'));
    await act(() => new Promise((resolve) => setTimeout(resolve, 20)));
    return { ...shown, name };
  }

  it('renames the name element in place and sends the trimmed name', async () => {
    const { of, name } = await rename('  Fixed login ', 'Enter');
    expect(of('EdiTask')).toEqual([{ id: 't2', name: 'Fixed login' }]);
    expect(name().getAttribute('contenteditable')).toBe('false');
  });

  it.each<[string, string, 'Enter' | 'Escape']>([
    ['a blank name', '   ', 'Enter'],
    ['a cancelled rename', 'Other', 'Escape'],
  ])('sends nothing for %s and shows the stored name', async (_case, text, key) => {
    const { of, name } = await rename(text, key);
    await waitFor(() => expect(name().textContent).toBe('Fix login: 2FA!'));
    expect(of('EdiTask')).toEqual([]);
  });

  it('keeps the focus on the name, never handing it back to the trigger on closing', async () => {
    show({ tag: 'name-t2' });
    const trigger = screen.getByRole('button', { name: 'menu' });
    openMenu();
    // A focus back on the trigger would blur the name and end its editing at once.
    const refocused = vi.fn();
    trigger.addEventListener('focus', refocused);
    fireEvent.click(screen.getByRole('menuitem', { name: 'Rename' }));
    const name = document.getElementById('name-t2')!;
    await waitFor(() => expect(document.activeElement).toBe(name));
    await act(() => new Promise((resolve) => setTimeout(resolve, 30)));
    expect(refocused).not.toHaveBeenCalled();
    expect(name.getAttribute('contenteditable')).toBe('true');
  });

  it('shows the stored name again when the rename is refused', async () => {
    const { of, name } = await rename('Renamed', 'Enter', {
      EdiTask: () => new Error('Wrong Task'),
    });
    await waitFor(() => expect(of('EdiTask')).toHaveLength(1));
    await waitFor(() => expect(name().textContent).toBe('Fix login: 2FA!'));
  });
});
