import { ApolloClient } from '@apollo/client';
import { act, renderHook, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { GET_TASK } from '../../js/queries';
import type { TrackingTime } from '../../js/types';
import { taskRow } from '../../test/fixtures';
import { providersWrapper } from '../../test/render';
import { scriptedLink, type Script } from '../../test/scripted-link';
import { createCache } from '../../utils/startup/api/cache';
import { useAddTimeEntry } from './use-add-time-entry';
import { useRemoveTimeEntry } from './use-remove-time-entry';

const START = '2026-12-27T09:00:00.000Z';

function entryRow(id: string, duration: number): TrackingTime {
  return {
    __typename: 'TrackingTime',
    id,
    duration,
    startTime: START,
    description: null,
    createdAt: START,
    user: { __typename: 'User', id: 'u1' },
  };
}

/** Stores one answer of GetTask for the task. */
function writeTask(
  client: ApolloClient<unknown>,
  id: string,
  trackingTimes: TrackingTime[] | null,
) {
  const getTask: Record<string, unknown> = {
    ...taskRow(id),
    preview: null,
    description: null,
    cover: null,
    logo: null,
    length: null,
    githubLinks: [],
    trackingTimes,
  };
  client.writeQuery<{ getTask: Record<string, unknown> }>({
    query: GET_TASK,
    variables: { id },
    data: { getTask },
  });
}

/** A client holding task t1 with one 60-second entry; the writes answer after 20 ms. */
function clientWith(script: Script) {
  const { link, sent } = scriptedLink(script, {
    delays: { AddTimeEntry: 20, RemoveTimeEntry: 20 },
  });
  const client = new ApolloClient({ link, cache: createCache() });
  writeTask(client, 't1', [entryRow('e1', 60)]);
  const entries = () =>
    client
      .readQuery<{ getTask: { trackingTimes: TrackingTime[] } }>(
        { query: GET_TASK, variables: { id: 't1' } },
        true,
      )
      ?.getTask.trackingTimes.map((e) => [e.id, e.duration]);
  return { client, sent, entries };
}

const wait = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

describe('useAddTimeEntry', () => {
  it.each<[string, Script['AddTimeEntry'], boolean, (string | number)[][]]>([
    [
      'accepted',
      (v) => entryRow(String(v.id), Number(v.duration)),
      true,
      [
        ['e1', 60],
        ['e2', 90],
      ],
    ],
    ['refused', () => new Error('Wrong Task'), false, [['e1', 60]]],
  ])(
    '%s: the entry shows on the task at once, and stays only when the service kept it',
    async (_name, answer, ok, after) => {
      const { client, sent, entries } = clientWith({ AddTimeEntry: answer });
      const { result } = renderHook(useAddTimeEntry, { wrapper: providersWrapper({ client }) });
      let pending: ReturnType<typeof result.current.addTimeEntry> | undefined;
      act(() => {
        pending = result.current.addTimeEntry('t1', 90, undefined, START, 'e2');
      });
      expect(entries()).toEqual([
        ['e1', 60],
        ['e2', 90],
      ]);
      await act(async () => {
        await pending;
      });
      expect((await pending)?.ok).toBe(ok);
      expect(entries()).toEqual(after);
      expect(sent.find((s) => s.operation === 'AddTimeEntry')?.variables).toEqual({
        task: 't1',
        duration: 90,
        description: null,
        startTime: START,
        id: 'e2',
      });
      expect(screen.queryByText('Failed to Add Time Entry') !== null).toBe(!ok);
    },
  );

  it('lets an entry without start end now, and gives it an id of its own', async () => {
    const { client, sent } = clientWith({
      AddTimeEntry: (v) => entryRow(String(v.id), Number(v.duration)),
    });
    const { result } = renderHook(useAddTimeEntry, { wrapper: providersWrapper({ client }) });
    const before = Date.now();
    await act(async () => {
      await result.current.addTimeEntry('t1', 600);
    });
    const variables = sent.find((s) => s.operation === 'AddTimeEntry')!.variables;
    const start = Date.parse(String(variables.startTime));
    expect(start).toBeGreaterThanOrEqual(before - 600_000);
    expect(start).toBeLessThanOrEqual(Date.now() - 600_000);
    expect(String(variables.id)).toMatch(/^c[a-z0-9]{24}$/);
  });

  it("sends a draft's entries with their own ids and answers each one", async () => {
    const { client, sent, entries } = clientWith({
      AddTimeEntry: (v) =>
        v.id === 'd2' ? new Error('Wrong duration') : entryRow(String(v.id), Number(v.duration)),
    });
    const { result } = renderHook(useAddTimeEntry, { wrapper: providersWrapper({ client }) });
    let results: Awaited<ReturnType<typeof result.current.addTimeEntries>> = [];
    await act(async () => {
      results = await result.current.addTimeEntries('t1', [
        { id: 'd1', duration: 300, startTime: START },
        { id: 'd2', duration: 30, startTime: START },
      ]);
    });
    expect(results.map((r) => r.ok)).toEqual([true, false]);
    expect(sent.filter((s) => s.operation === 'AddTimeEntry').map((s) => s.variables.id)).toEqual([
      'd1',
      'd2',
    ]);
    expect(entries()).toEqual([
      ['e1', 60],
      ['d1', 300],
    ]);
    expect(screen.getAllByText('Failed to Add Time Entry')).toHaveLength(1);
  });

  it('leaves a task cached without its entries as it is', async () => {
    const { client } = clientWith({
      AddTimeEntry: (v) => entryRow(String(v.id), Number(v.duration)),
    });
    writeTask(client, 't2', null);
    const { result } = renderHook(useAddTimeEntry, { wrapper: providersWrapper({ client }) });
    await act(async () => {
      await result.current.addTimeEntry('t2', 90, undefined, START, 'e9');
    });
    const cached = client.readQuery<{ getTask: { trackingTimes: unknown } }>({
      query: GET_TASK,
      variables: { id: 't2' },
    });
    expect(cached?.getTask.trackingTimes).toBeNull();
  });
});

describe('useRemoveTimeEntry', () => {
  it.each<[string, Script['RemoveTimeEntry'], boolean, (string | number)[][]]>([
    ['accepted', (v) => ({ __typename: 'TrackingTime', id: v.id }), true, []],
    ['refused', () => new Error('Wrong Time Entry'), false, [['e1', 60]]],
  ])(
    '%s: the entry leaves the task at once, and comes back on a refusal',
    async (_n, answer, ok, after) => {
      const { client, entries } = clientWith({ RemoveTimeEntry: answer });
      const { result } = renderHook(useRemoveTimeEntry, { wrapper: providersWrapper({ client }) });
      let pending: ReturnType<typeof result.current.removeTimeEntry> | undefined;
      act(() => {
        pending = result.current.removeTimeEntry('e1', 't1');
      });
      expect(entries()).toEqual([]);
      await act(async () => {
        await pending;
        await wait(0);
      });
      expect((await pending)?.ok).toBe(ok);
      expect(entries()).toEqual(after);
      expect(screen.queryByText('Failed to Remove Time Entry') !== null).toBe(!ok);
    },
  );
});
