import { ApolloClient } from '@apollo/client';
import { act, fireEvent, screen, waitFor } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { TrackingTime } from '../../../../js/types';
import '../../../../utils/startup/i18n';
import { renderWithProviders } from '../../../../test/render';
import { scriptedLink } from '../../../../test/scripted-link';
import { createCache } from '../../../../utils/startup/api/cache';
import {
  TimerStoreProvider,
  createTimerStore,
  type TimerStore,
} from '../../../stores/use-timer-store';
import { TrackTimeDropdown, type TrackTimeDropdownProps } from '.';

const KEY = 'timer-storage-dropdown-test';
const FIRST_START = Date.UTC(2026, 11, 27, 8, 0, 0);

const entry = (id: string, duration: number): TrackingTime => ({
  __typename: 'TrackingTime',
  id,
  duration,
  startTime: '2026-12-27T08:00:00.000Z',
  user: { id: 'u1', firstname: 'Ada', lastname: 'Lovelace' },
});

let store: TimerStore;

function show(
  task: TrackTimeDropdownProps['task'],
  answer: { ok: boolean } | Error = { ok: true },
) {
  const updateTask = vi.fn<TrackTimeDropdownProps['updateTask']>(() =>
    answer instanceof Error ? Promise.reject(answer) : Promise.resolve(answer),
  );
  const { link, sent } = scriptedLink({});
  const client = new ApolloClient({ link, cache: createCache() });
  renderWithProviders(
    <TimerStoreProvider store={store}>
      <TrackTimeDropdown task={task} updateTask={updateTask} />
    </TimerStoreProvider>,
    { client },
  );
  return { updateTask, sent };
}

const trigger = () => screen.getByTestId('track-time');
function openMenu() {
  fireEvent.pointerDown(trigger(), { button: 0, ctrlKey: false });
}

/** A paused stopwatch of `taskId` holding `seconds`. */
function pausedOn(taskId: string, seconds: number) {
  store.setState({
    activeTask: { id: taskId, name: 'Design' },
    startTime: null,
    elapsedTime: seconds * 1000,
    isRunning: false,
    firstStartTime: FIRST_START,
    entryId: 'entry-stopwatch-1',
  });
}

beforeEach(() => {
  localStorage.clear();
  store = createTimerStore({ name: KEY });
});

describe('the Track Time row', () => {
  it.each<[string, TrackTimeDropdownProps['task'], string, string]>([
    ['no entries', { id: 't1' }, 'No time tracked', 'text-tertiaryText'],
    [
      'two entries',
      { id: 't1', trackingTimes: [entry('e1', 60), entry('e2', 30)] },
      '1m 30s',
      'text-secondaryText',
    ],
  ])('with %s reads %j', (_name, task, text, colour) => {
    show(task);
    expect(trigger().textContent).toContain(text);
    expect(trigger().className).toContain(colour);
  });

  it("adds the stopwatch's time to the entries, in blue, while this task is timed", () => {
    pausedOn('t1', 45);
    show({ id: 't1', trackingTimes: [entry('e1', 60)] });
    expect(trigger().textContent).toContain('1m 45s');
    expect(trigger().className).toContain('text-blue');
  });

  it("does not count another task's stopwatch", () => {
    pausedOn('t2', 45);
    show({ id: 't1', trackingTimes: [entry('e1', 60)] });
    expect(trigger().textContent).toContain('1m 0s');
  });
});

describe('the menu', () => {
  it('reports a typed entry with its local start, and closes the form once it is kept', async () => {
    const { updateTask } = show({ id: 't1', trackingTimes: [entry('e1', 60)] });
    openMenu();
    fireEvent.click(screen.getByText('+ Add Manual Entry'));
    const add = screen.getByRole('button', { name: 'Add Time Entry' });
    expect((add as HTMLButtonElement).disabled).toBe(true);
    fireEvent.change(screen.getByPlaceholderText('e.g. 1h, 30m, 1h 30m'), {
      target: { value: '1h 30m' },
    });
    fireEvent.change(screen.getByLabelText('Start Time'), {
      target: { value: '2026-12-27T09:00' },
    });
    fireEvent.click(add);
    await waitFor(() => expect(screen.queryByText('Manual Entry')).toBeNull());
    const list = updateTask.mock.calls[0]![0].trackingTimes!;
    expect(list.map((e) => e.id).slice(0, 1)).toEqual(['e1']);
    expect(list[1]).toMatchObject({
      duration: 5400,
      startTime: new Date(2026, 11, 27, 9, 0).toISOString(),
      description: null,
    });
  });

  it.each<[string, { ok: boolean } | Error]>([
    ['answered no', { ok: false }],
    ['failed', new Error('offline')],
  ])('keeps the typed entry open when its report %s', async (_name, answer) => {
    const { updateTask } = show({ id: 't1' }, answer);
    openMenu();
    fireEvent.click(screen.getByText('+ Add Manual Entry'));
    fireEvent.click(screen.getByRole('button', { name: '30m' }));
    fireEvent.click(screen.getByRole('button', { name: 'Add Time Entry' }));
    await waitFor(() => expect(updateTask).toHaveBeenCalledTimes(1));
    expect(screen.getByText('Manual Entry')).toBeTruthy();
    expect(screen.getByPlaceholderText<HTMLInputElement>('e.g. 1h, 30m, 1h 30m').value).toBe('30m');
    await waitFor(() =>
      expect(
        screen.getByRole<HTMLButtonElement>('button', { name: 'Add Time Entry' }).disabled,
      ).toBe(false),
    );
  });

  it('adds nothing for a duration without hours or minutes', async () => {
    const { updateTask } = show({ id: 't1' });
    openMenu();
    fireEvent.click(screen.getByText('+ Add Manual Entry'));
    fireEvent.change(screen.getByPlaceholderText('e.g. 1h, 30m, 1h 30m'), {
      target: { value: '45' },
    });
    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name: 'Add Time Entry' }));
      await Promise.resolve();
    });
    expect(updateTask).not.toHaveBeenCalled();
  });

  it.each<[string, boolean]>([
    ['kept', true],
    ['refused', false],
  ])('Stop on a paused stopwatch reports its seconds under its entry id; %s', async (_name, ok) => {
    pausedOn('t1', 90);
    const { updateTask } = show({ id: 't1', trackingTimes: [entry('e1', 60)] }, { ok });
    openMenu();
    expect(screen.getByTestId('track-time-stopwatch').textContent).toBe('1m 30s');
    fireEvent.click(screen.getByRole('button', { name: 'Stop' }));
    await waitFor(() => expect(store.getState().isSaving).toBe(false));
    await waitFor(() => expect(updateTask).toHaveBeenCalledTimes(1));
    expect(updateTask.mock.calls[0]![0].trackingTimes).toEqual([
      entry('e1', 60),
      expect.objectContaining({
        id: 'entry-stopwatch-1',
        duration: 90,
        startTime: new Date(FIRST_START).toISOString(),
      }),
    ]);
    expect(store.getState().activeTask?.id ?? null).toBe(ok ? null : 't1');
    if (!ok) expect(store.getState()).toMatchObject({ isRunning: false, elapsedTime: 90_000 });
  });

  it('reports the list without an entry whose delete button is pressed', () => {
    const { updateTask } = show({ id: 't1', trackingTimes: [entry('e1', 60), entry('e2', 30)] });
    openMenu();
    fireEvent.click(screen.getAllByRole('button', { name: 'Remove entry' })[0]!);
    expect(updateTask).toHaveBeenCalledWith({ trackingTimes: [entry('e2', 30)] });
  });

  it('starts the stopwatch of this task', async () => {
    show({ id: 't1', name: 'Design' });
    openMenu();
    fireEvent.click(screen.getByRole('button', { name: 'Start Timer' }));
    await waitFor(() =>
      expect(store.getState().activeTask).toMatchObject({ id: 't1', name: 'Design' }),
    );
    expect(store.getState().isRunning).toBe(true);
  });

  it('offers no stopwatch to a task not yet created', () => {
    show({ name: 'Draft' });
    openMenu();
    expect(screen.queryByRole('button', { name: 'Start Timer' })).toBeNull();
    expect(screen.getByText('+ Add Manual Entry')).toBeTruthy();
  });
});
