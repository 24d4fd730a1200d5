import { ApolloClient } from '@apollo/client';
import { fireEvent, screen, waitFor } from '@testing-library/react';
import { beforeEach, describe, expect, it } from 'vitest';
import '../../../../utils/startup/i18n';
import { renderWithProviders } from '../../../../test/render';
import { scriptedLink, type Script } from '../../../../test/scripted-link';
import { createCache } from '../../../../utils/startup/api/cache';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import {
  TimerStoreProvider,
  createTimerStore,
  type TimerStore,
} from '../../../stores/use-timer-store';
import { GlobalTimerWidget } from '.';

const FIRST_START = Date.UTC(2026, 11, 27, 8, 0, 0);
let store: TimerStore;

function show(script: Script = {}) {
  const { link, sent } = scriptedLink(script);
  const client = new ApolloClient({ link, cache: createCache() });
  renderWithProviders(
    <TimerStoreProvider store={store}>
      <GlobalTimerWidget />
    </TimerStoreProvider>,
    { client },
  );
  return { sent };
}

function pausedFor(seconds: number) {
  store.setState({
    activeTask: { id: 't1', name: 'Design the onboarding' },
    startTime: null,
    elapsedTime: seconds * 1000,
    isRunning: false,
    firstStartTime: FIRST_START,
    entryId: 'entry-stopwatch-1',
  });
}

beforeEach(() => {
  localStorage.clear();
  store = createTimerStore({ name: 'timer-storage-widget-test' });
  useDashboardStore.getState().setModal();
});

describe('the sidebar stopwatch', () => {
  it('shows nothing while no task is timed', () => {
    show();
    expect(screen.queryByTestId('global-timer')).toBeNull();
  });

  it('saves a stopwatch paused after 90 seconds with Stop, then goes away', async () => {
    pausedFor(90);
    const { sent } = show({
      AddTimeEntry: (v) => ({ __typename: 'TrackingTime', ...v, user: null, createdAt: null }),
    });
    expect(screen.getByTestId('global-timer-time').textContent).toBe('01:30');
    expect(screen.getByRole('button', { name: 'Resume Timer' })).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Stop & Save Timer' }));
    await waitFor(() => expect(screen.queryByTestId('global-timer')).toBeNull());
    expect(sent.filter((s) => s.operation === 'AddTimeEntry').map((s) => s.variables)).toEqual([
      {
        task: 't1',
        duration: 90,
        description: null,
        startTime: new Date(FIRST_START).toISOString(),
        id: 'entry-stopwatch-1',
      },
    ]);
    expect(store.getState().activeTask).toBeNull();
  });

  it('keeps the stopwatch, paused with its time, when the service refuses the entry', async () => {
    pausedFor(90);
    show({ AddTimeEntry: () => new Error('Wrong Task') });
    fireEvent.click(screen.getByRole('button', { name: 'Stop & Save Timer' }));
    expect(await screen.findByText('Failed to Add Time Entry')).toBeTruthy();
    await waitFor(() => expect(store.getState().isSaving).toBe(false));
    expect(screen.getByTestId('global-timer-time').textContent).toBe('01:30');
    expect(store.getState()).toMatchObject({ isRunning: false, elapsedTime: 90_000 });
  });

  it('pauses and resumes, and opens the timed task', () => {
    pausedFor(5);
    show();
    fireEvent.click(screen.getByRole('button', { name: 'Resume Timer' }));
    expect(store.getState().isRunning).toBe(true);
    fireEvent.click(screen.getByRole('button', { name: 'Pause Timer' }));
    expect(store.getState().isRunning).toBe(false);
    fireEvent.click(screen.getByRole('button', { name: 'Design the onboarding' }));
    expect(useDashboardStore.getState().modal).toMatchObject({ type: 'task', file: { id: 't1' } });
  });
});
