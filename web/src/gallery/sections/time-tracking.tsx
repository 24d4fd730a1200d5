import { ApolloClient, ApolloLink, ApolloProvider, Observable } from '@apollo/client';
import { useCallback, useState } from 'react';
import { MemoryRouter } from 'react-router';
import { createCache } from '../../utils/startup/api/cache';
import type { Task, TrackingTime } from '../../js/types';
// The texts come from the application's translations.
import '../../utils/startup/i18n';
import { TrackTimeDropdown } from '../../components/basics/fields/TrackTimeDropdown';
import { GlobalTimerWidget } from '../../components/Dashboard/Layout/GlobalTimerWidget';
import { TimerStoreProvider, createTimerStore } from '../../components/stores/use-timer-store';
import { DEMO_TASK, DEMO_USERS, FieldRow } from '../task-fields/data';

export const title = 'Task fields: time tracking';

// A stopwatch of its own, so that the demo never shows in the application's sidebar.
const demoTimer = createTimerStore({ name: 'gallery-timer-storage' });

// The card saves through the service: here every entry is taken as sent.
const client = new ApolloClient({
  cache: createCache(),
  link: new ApolloLink((operation) =>
    operation.operationName === 'AddTimeEntry'
      ? Observable.of({
          data: {
            addTimeEntry: {
              __typename: 'TrackingTime',
              ...operation.variables,
              createdAt: new Date().toISOString(),
              user: null,
            },
          },
        })
      : new Observable(() => undefined),
  ),
});

const HOUR = 3_600_000;

const entry = (id: string, duration: number, hoursAgo: number, user: number): TrackingTime => ({
  __typename: 'TrackingTime',
  id,
  duration,
  startTime: new Date(Date.now() - hoursAgo * HOUR).toISOString(),
  createdAt: new Date().toISOString(),
  description: null,
  user: DEMO_USERS[user],
});

const TIMED_TASK: Task = {
  ...DEMO_TASK,
  trackingTimes: [entry('demo-e1', 5400, 26, 0), entry('demo-e2', 1500, 3, 1)],
};

const NEW_TASK: Partial<Task> = { name: 'A task not yet created', trackingTimes: [] };

/** The dialog's part: a task on the page whose entries are kept as reported. */
function DemoTrackTime({ initial }: { initial: Partial<Task> }) {
  const [task, setTask] = useState(initial);
  const updateTask = useCallback((update: Pick<Task, 'trackingTimes'>) => {
    setTask((current) => ({ ...current, ...update }));
    return Promise.resolve({ ok: true });
  }, []);
  return <TrackTimeDropdown task={task} updateTask={updateTask} />;
}

export default function TimeTracking() {
  return (
    <ApolloProvider client={client}>
      <MemoryRouter>
        <TimerStoreProvider store={demoTimer}>
          <div className="flex flex-col gap-4">
            <FieldRow label="Saved task">
              <DemoTrackTime initial={TIMED_TASK} />
            </FieldRow>
            <FieldRow label="No entries">
              <DemoTrackTime initial={{ ...DEMO_TASK, id: 'demo-t2', trackingTimes: [] }} />
            </FieldRow>
            <FieldRow label="New task">
              <DemoTrackTime initial={NEW_TASK} />
            </FieldRow>
            <FieldRow label="Sidebar card">
              <div className="w-[260px]" style={{ background: 'var(--theme-secondary)' }}>
                <GlobalTimerWidget />
              </div>
              <span className="text-xs text-tertiaryText">
                Shown while a stopwatch runs or is paused: start one above.
              </span>
            </FieldRow>
          </div>
        </TimerStoreProvider>
      </MemoryRouter>
    </ApolloProvider>
  );
}
