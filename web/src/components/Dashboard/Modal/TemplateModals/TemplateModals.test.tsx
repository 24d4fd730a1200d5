import { act, cleanup, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import '../../../../utils/startup/i18n';
import type { Task } from '../../../../js/types';
import { renderWithProviders } from '../../../../test/render';
import { type ModalPayloads, useDashboardStore } from '../../../stores/use-dashboard-store';
import { TemplateModals } from '.';

const api = vi.hoisted(() => ({
  createTemplate: vi.fn(),
  editTemplate: vi.fn(),
  createSpaceTemplate: vi.fn(),
  editSpaceTemplate: vi.fn(),
  getSpaceStates: vi.fn(),
  readListTasks: vi.fn(),
  setTask: vi.fn(),
  cachedTaskName: vi.fn(),
}));
vi.mock('../../../../hooks/templates/use-templates', () => ({
  useTemplates: () => ({ ...api, templates: [], loading: false, creating: false, editing: false }),
}));
vi.mock('../../../../hooks/templates/use-list-source-tasks', () => ({
  useListSourceTasks: () => api.readListTasks,
}));
vi.mock('../../../../hooks/templates/use-cached-task-name', () => ({
  useCachedTaskName: () => api.cachedTaskName,
}));
vi.mock('../../../../hooks/tasks/use-task-create', () => ({
  useTaskCreate: () => ({ setTask: api.setTask }),
}));

const source = (n: number) =>
  ({ id: `src${n}`, idCode: `T-${n}`, name: `Source ${n}`, tags: [{ id: 'l1' }] }) as Task;

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((r) => (resolve = r));
  return { promise, resolve };
}

beforeEach(() => {
  for (const fn of Object.values(api)) fn.mockReset();
  api.createTemplate.mockResolvedValue({ id: 'tpl' });
  api.createSpaceTemplate.mockResolvedValue({ id: 'tpl' });
  api.editSpaceTemplate.mockResolvedValue({ id: 'tpl' });
  api.setTask.mockImplementation(({ variables }: { variables: { id: string; name: string } }) =>
    Promise.resolve({ ok: true, task: { id: `made-${variables.name}`, name: variables.name } }),
  );
  useDashboardStore.setState({ modal: undefined });
});
afterEach(() => cleanup());

const openList = (file: ModalPayloads['listTemplate']) =>
  act(() => useDashboardStore.getState().setModal('listTemplate', file));
const openSpace = (file: ModalPayloads['spaceTemplate']) =>
  act(() => useDashboardStore.getState().setModal('spaceTemplate', file));
const freeSlot = () => act(() => useDashboardStore.getState().setModal());

describe('the list template dialog', () => {
  it('proposes every task of the source list and saves only the confirmed ones', async () => {
    api.readListTasks.mockResolvedValue([1, 2, 3, 4, 5].map(source));
    renderWithProviders(<TemplateModals />);
    openList({ name: 'Sprint', listId: 'l1', project: 'p1' });
    // The slot is free again at once, so other dialogs may open.
    expect(useDashboardStore.getState().modal).toBeUndefined();
    expect(api.readListTasks).toHaveBeenCalledWith('p1', 'l1');
    const rows = await screen.findAllByRole('listitem');
    expect(rows).toHaveLength(5);
    expect(screen.getByRole('note').textContent).toContain('awaiting review');

    for (const n of [1, 3, 5])
      fireEvent.click(screen.getByRole('button', { name: `Confirm Source ${n}` }));
    await waitFor(() =>
      expect(screen.getAllByRole('button', { name: /^Confirm/ })).toHaveLength(2),
    );
    // A confirmed row becomes a new template task copied from its source, without its id.
    const sent = (api.setTask.mock.calls[0]![0] as { variables: Record<string, unknown> })
      .variables;
    expect(sent).toMatchObject({ isTemplate: true, name: 'Source 1', tags: ['l1'] });
    expect(sent.id).not.toBe('src1');

    fireEvent.click(screen.getByRole('button', { name: 'Create' }));
    await waitFor(() => expect(api.createTemplate).toHaveBeenCalledTimes(1));
    expect(api.createTemplate).toHaveBeenCalledWith({
      name: 'Sprint',
      type: 'list',
      tasks: ['made-Source 1', 'made-Source 3', 'made-Source 5'],
    });
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
  });

  it("sends a confirmed row's estimate as the service takes it, without the cache's type name", async () => {
    const timed = {
      ...source(1),
      length: { __typename: 'Length', weeks: null, days: null, hours: 2, minutes: 30 },
    } as unknown as Task;
    api.readListTasks.mockResolvedValue([timed]);
    renderWithProviders(<TemplateModals />);
    openList({ name: 'Sprint', listId: 'l1', project: 'p1' });
    fireEvent.click(await screen.findByRole('button', { name: 'Confirm Source 1' }));
    await waitFor(() => expect(api.setTask).toHaveBeenCalledTimes(1));
    const sent = (api.setTask.mock.calls[0]![0] as { variables: Record<string, unknown> })
      .variables;
    expect(sent.length).toStrictEqual({ weeks: null, days: null, hours: 2, minutes: 30 });
  });

  it('saves nothing pending and stays open when the service refuses', async () => {
    api.readListTasks.mockResolvedValue([source(1), source(2)]);
    api.createTemplate.mockResolvedValue(null);
    renderWithProviders(<TemplateModals />);
    openList({ name: 'Only pending', listId: 'l1', project: 'p1' });
    await screen.findAllByRole('listitem');
    fireEvent.click(screen.getByRole('button', { name: 'Create' }));
    await waitFor(() =>
      expect(api.createTemplate).toHaveBeenCalledWith({
        name: 'Only pending',
        type: 'list',
        tasks: [],
      }),
    );
    expect(screen.queryByRole('dialog')).not.toBeNull();
  });

  it('reopens after the task dialog with the new task as the last row', async () => {
    renderWithProviders(<TemplateModals />);
    openList({ name: 'Mine', tasks: [{ id: 'k1', name: 'Kept' }] });
    fireEvent.click(await screen.findByRole('button', { name: 'Add task' }));
    const modal = useDashboardStore.getState().modal;
    expect(modal?.type).toBe('task');
    expect(screen.queryByRole('dialog')).toBeNull();
    const payload = (modal as { file: { isTemplate: boolean; onCreated: (t: Task) => void } }).file;
    expect(payload.isTemplate).toBe(true);
    act(() => payload.onCreated({ id: 'n1', name: '  Fresh  ' }));
    freeSlot();
    const rows = within(await screen.findByRole('list', { name: 'Tasks' })).getAllByRole(
      'listitem',
    );
    expect(rows.map((row) => row.textContent)).toEqual(['Kept', 'Fresh']);
  });

  it('shows the names its tasks were given in the task dialog when it is back', async () => {
    api.readListTasks.mockResolvedValue([source(1)]);
    api.editTemplate.mockResolvedValue({ id: 'tpl' });
    renderWithProviders(<TemplateModals />);
    openList({
      templateId: 'tpl',
      name: 'Mine',
      tasks: [
        { id: 'k1', name: 'Kept' },
        { id: 'k2', name: 'Other' },
      ],
      listId: 'l1',
      project: 'p1',
    });
    await screen.findByRole('button', { name: 'Confirm Source 1' });
    fireEvent.click(screen.getByRole('button', { name: 'Kept' }));
    expect(useDashboardStore.getState().modal).toMatchObject({
      type: 'task',
      file: { id: 'k1', isTemplate: true },
    });
    // Renamed there; the client holds no other task, and a source task's name stays proposed.
    const names: Record<string, string> = { k1: 'Kept, renamed', src1: 'Source 1, elsewhere' };
    api.cachedTaskName.mockImplementation((id: string) => names[id]);
    freeSlot();
    const rows = within(await screen.findByRole('list', { name: 'Tasks' })).getAllByRole(
      'listitem',
    );
    expect(rows.map((row) => row.textContent)).toEqual(['Kept, renamed', 'Other', 'Source 1']);

    fireEvent.click(screen.getByRole('button', { name: 'Save' }));
    await waitFor(() =>
      expect(api.editTemplate).toHaveBeenCalledWith({
        id: 'tpl',
        name: 'Mine',
        tasks: ['k1', 'k2'],
      }),
    );
  });
});

describe('the space template dialog', () => {
  it('keeps Save disabled until the backing space states are read, then saves them', async () => {
    const states = deferred<{ name: string; icon: number }[]>();
    api.getSpaceStates.mockReturnValue(states.promise);
    renderWithProviders(<TemplateModals />);
    openSpace({ templateId: 'tpl', spaceId: 'back', name: 'Flow' });
    const save = await screen.findByRole('button', { name: 'Save' });
    // The defaults are showing, but saving them would overwrite the real states.
    expect(screen.getByRole<HTMLInputElement>('textbox', { name: 'State 1' }).value).toBe(
      'Backlog',
    );
    expect((save as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(save);
    expect(api.editSpaceTemplate).not.toHaveBeenCalled();

    await act(async () => {
      states.resolve([
        { name: 'One', icon: 1 },
        { name: 'Two', icon: 4 },
      ]);
      await states.promise;
    });
    expect(screen.getByRole<HTMLInputElement>('textbox', { name: 'State 1' }).value).toBe('One');
    expect((save as HTMLButtonElement).disabled).toBe(false);
    fireEvent.change(screen.getByRole('textbox', { name: 'State 2' }), { target: { value: '  ' } });
    fireEvent.click(save);
    await waitFor(() =>
      expect(api.editSpaceTemplate).toHaveBeenCalledWith({
        id: 'tpl',
        spaceId: 'back',
        name: 'Flow',
        states: [{ name: 'One', icon: 1 }],
      }),
    );
  });

  it('stays disabled when the states cannot be read', async () => {
    api.getSpaceStates.mockRejectedValue(new Error('offline'));
    renderWithProviders(<TemplateModals />);
    openSpace({ spaceId: 'src', name: 'Copy' });
    const create = await screen.findByRole('button', { name: 'Create' });
    await act(() => Promise.resolve());
    expect((create as HTMLButtonElement).disabled).toBe(true);
  });

  it('starts a new template with the default states, ready to save', async () => {
    renderWithProviders(<TemplateModals />);
    openSpace({ name: 'Fresh' });
    fireEvent.click(await screen.findByRole('button', { name: 'Create' }));
    await waitFor(() =>
      expect(api.createSpaceTemplate).toHaveBeenCalledWith({
        name: 'Fresh',
        states: [
          { name: 'Backlog', icon: 1 },
          { name: 'In Progress', icon: 3 },
          { name: 'Reviewing', icon: 4 },
          { name: 'Done', icon: 7 },
        ],
      }),
    );
    expect(api.getSpaceStates).not.toHaveBeenCalled();
  });
});
