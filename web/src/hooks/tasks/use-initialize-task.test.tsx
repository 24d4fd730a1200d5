import { ApolloClient } from '@apollo/client';
import { act, cleanup, renderHook, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import '../../utils/startup/i18n';
import type { TaskModalPayload } from '../../components/stores/use-dashboard-store';
import type { TrackingTime } from '../../js/types';
import { projectRow, taskRow } from '../../test/fixtures';
import { providersWrapper } from '../../test/render';
import { type Script, scriptedLink } from '../../test/scripted-link';
import { createCache } from '../../utils/startup/api/cache';
import { useInitializeTask } from './use-initialize-task';

const STATES = [{ __typename: 'StateProject', id: 's1', value: 'To do', position: 1, icon: 100 }];
const START = '2026-12-27T09:00:00.000Z';
const entry = (id: string): TrackingTime => ({
  __typename: 'TrackingTime',
  id,
  duration: 90,
  startTime: START,
  description: null,
  createdAt: START,
  user: { __typename: 'User', id: 'u1' },
});

function mount(
  payload: TaskModalPayload,
  script: Script = {},
  delays: Record<string, number> = {},
) {
  const { link, sent } = scriptedLink(
    {
      GetProjects: () => [projectRow('p1')],
      GetStatesProject: () => STATES,
      GetTask: () =>
        taskRow('t1', { name: 'Old', description: 'Their text', priority: 1, trackingTimes: [] }),
      EdiTask: (v) => taskRow('t1', { name: 'Old', priority: v.priority ?? 1 }),
      AddTimeEntry: (v) => entry(String(v.id)),
      ...script,
    },
    { delays },
  );
  const client = new ApolloClient({ link, cache: createCache() });
  const view = renderHook(
    (props: { payload: TaskModalPayload }) => useInitializeTask(props.payload),
    {
      initialProps: { payload },
      wrapper: providersWrapper({ client, path: '/p1/tasks', routes: ['/:project/:category?'] }),
    },
  );
  const remote = (fields: Record<string, unknown>) =>
    act(() => {
      client.cache.modify({
        id: 'Task:t1',
        fields: Object.fromEntries(Object.entries(fields).map(([k, v]) => [k, () => v])),
      });
    });
  const count = (operation: string) => sent.filter((s) => s.operation === operation).length;
  return { ...view, remote, count };
}

beforeEach(() => {
  document.cookie = `user=${encodeURIComponent(JSON.stringify({ id: 'u1' }))}`;
});
afterEach(() => {
  cleanup();
  document.cookie = 'user=; expires=Thu, 01 Jan 1970 00:00:00 GMT';
});

describe('useInitializeTask, remote changes', () => {
  it('takes a rename, but not into a field being edited until it is left', async () => {
    const { result, remote } = mount({ id: 't1' });
    await waitFor(() => expect(result.current.draft?.name).toBe('Old'));
    act(() => result.current.setFieldEditing('name', true));
    remote({ name: 'Theirs', priority: 3 });
    await waitFor(() => expect(result.current.draft?.priority).toBe(3));
    expect(result.current.draft?.name).toBe('Old');
    act(() => result.current.setFieldEditing('name', false));
    await waitFor(() => expect(result.current.draft?.name).toBe('Theirs'));
  });

  it('never takes the description', async () => {
    const { result, remote } = mount({ id: 't1' });
    await waitFor(() => expect(result.current.draft?.description).toBe('Their text'));
    remote({ description: 'Changed elsewhere', name: 'Renamed' });
    await waitFor(() => expect(result.current.draft?.name).toBe('Renamed'));
    expect(result.current.draft?.description).toBe('Their text');
  });

  it('keeps a field being saved from a remote change, and keeps it once it is saved', async () => {
    const { result, remote } = mount(
      { id: 't1' },
      { GetTask: () => taskRow('t1', { cover: 'a.png', preview: null, trackingTimes: [] }) },
      { EdiTask: 60 },
    );
    await waitFor(() => expect(result.current.draft?.cover).toBe('a.png'));
    let saving: Promise<unknown> = Promise.resolve();
    act(() => {
      saving = result.current.updateTask({ cover: null });
    });
    // A change elsewhere while the cover is being saved.
    remote({ preview: 'Edited elsewhere' });
    await waitFor(() => expect(result.current.draft?.preview).toBe('Edited elsewhere'));
    expect(result.current.draft?.cover).toBeNull();
    await act(() => saving);
    // The edit's answer carries no cover: the saved one must not fall back to the old.
    remote({ preview: 'Again' });
    await waitFor(() => expect(result.current.draft?.preview).toBe('Again'));
    expect(result.current.draft?.cover).toBeNull();
  });
});

describe('useInitializeTask, new drafts', () => {
  it('starts a new draft when the dialog turns from a saved task to a new one', async () => {
    const { result, rerender } = mount({ id: 't1' });
    await waitFor(() => expect(result.current.draft?.name).toBe('Old'));
    rerender({ payload: { name: 'Fresh' } });
    await waitFor(() => expect(result.current.draft?.name).toBe('Fresh'));
    expect(result.current.draft?.id).toBeUndefined();
    expect(result.current.isNew).toBe(true);
  });

  it("copies a template's first task into the draft, a priority of 0 too", async () => {
    const { result } = mount({});
    await waitFor(() => expect(result.current.draft).not.toBeNull());
    act(() =>
      result.current.applyTemplate({
        id: 'tpl',
        tasks: [{ id: 'x', name: 'Weekly review', priority: 0, color: '#ff0000', cover: null }],
      }),
    );
    expect(result.current.draft).toMatchObject({
      name: 'Weekly review',
      priority: 0,
      color: '#ff0000',
      isUpdated: true,
    });
    expect(result.current.draft?.cover).toBeUndefined();
  });

  it("takes the cover and the estimate, which the templates list leaves out, from the template's task", async () => {
    const { result } = mount(
      {},
      {
        GetTask: (v) =>
          taskRow(String(v.id), {
            name: 'Weekly review',
            cover: 'https://cdn.example/cover.png',
            length: { __typename: 'Length', weeks: 0, days: 0, hours: 2, minutes: 30 },
            isTemplate: true,
          }),
      },
    );
    await waitFor(() => expect(result.current.draft).not.toBeNull());
    act(() =>
      result.current.applyTemplate({ id: 'tpl', tasks: [taskRow('x', { name: 'Weekly review' })] }),
    );
    expect(result.current.draft?.name).toBe('Weekly review');
    await waitFor(() =>
      expect(result.current.draft?.length).toMatchObject({ hours: 2, minutes: 30 }),
    );
    expect(result.current.draft?.cover).toBe('https://cdn.example/cover.png');
  });

  it('keeps an estimate set meanwhile, and drops the answer for a template chosen over', async () => {
    const { result } = mount(
      {},
      {
        GetTask: (v) =>
          taskRow(String(v.id), {
            cover: `https://cdn.example/${String(v.id)}.png`,
            length: { __typename: 'Length', weeks: 0, days: 0, hours: 5, minutes: 0 },
          }),
      },
      { GetTask: 50 },
    );
    await waitFor(() => expect(result.current.draft).not.toBeNull());
    act(() =>
      result.current.applyTemplate({ id: 'one', tasks: [taskRow('x', { name: 'First' })] }),
    );
    act(() =>
      result.current.applyTemplate({ id: 'two', tasks: [taskRow('y', { name: 'Second' })] }),
    );
    act(() => void result.current.updateTask({ length: { hours: 1 } }));
    await waitFor(() => expect(result.current.draft?.cover).toBe('https://cdn.example/y.png'));
    expect(result.current.draft).toMatchObject({ name: 'Second', length: { hours: 1 } });
  });
});

describe('useInitializeTask, time entries', () => {
  it('sends an entry once when the same list is reported again while it is being sent', async () => {
    const { result, count } = mount({ id: 't1' }, {}, { AddTimeEntry: 60 });
    await waitFor(() => expect(result.current.draft?.id).toBe('t1'));
    let first: Promise<unknown> = Promise.resolve();
    let second: Promise<unknown> = Promise.resolve();
    // Both from one render, as two quick reports of one stopwatch would come.
    act(() => {
      const { updateTask } = result.current;
      first = updateTask({ trackingTimes: [entry('e1')] });
      second = updateTask({ trackingTimes: [entry('e1')] });
    });
    await act(() => Promise.all([first, second]));
    expect(count('AddTimeEntry')).toBe(1);
    expect(count('EdiTask')).toBe(0);
  });

  it('keeps the entries of a new draft on it, sending nothing', async () => {
    const { result, count } = mount({});
    await waitFor(() => expect(result.current.draft).not.toBeNull());
    let answer: unknown;
    await act(async () => {
      answer = await result.current.updateTask({ trackingTimes: [entry('e1')] });
    });
    expect(answer).toEqual({ ok: true });
    expect(result.current.draft?.trackingTimes?.map((e) => e.id)).toEqual(['e1']);
    expect(count('AddTimeEntry')).toBe(0);
  });

  it('sends the entries of a new draft once the task is created', async () => {
    const { result, count } = mount({}, { SetTask: (v) => taskRow(String(v.id)) });
    await waitFor(() => expect(result.current.draft?.stateProject?.id).toBe('s1'));
    await act(() => result.current.updateTask({ trackingTimes: [entry('e1')] }));
    await act(() => result.current.createTask());
    expect(count('SetTask')).toBe(1);
    expect(count('AddTimeEntry')).toBe(1);
  });
});
