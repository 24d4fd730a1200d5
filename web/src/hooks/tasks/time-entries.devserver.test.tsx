import { useQuery } from '@apollo/client';
import { act, renderHook, waitFor } from '@testing-library/react';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { GET_TASK } from '../../js/queries';
import type { TrackingTime } from '../../js/types';
import {
  ADA,
  BEN,
  type LoopbackDevserver,
  clearSessionCookies,
  devserverClient,
  sessionCookie,
  signInAs,
  startDevserver,
} from '../../test/devserver';
import { providersWrapper } from '../../test/render';
import { generateCuid } from '../../utils/helpers/generate-cuid';
import { useAddTimeEntry } from './use-add-time-entry';
import { useRemoveTimeEntry } from './use-remove-time-entry';

let server: LoopbackDevserver;
let taskId: string;

async function gqlAs<T>(cookie: string, query: string, variables: Record<string, unknown> = {}) {
  const response = await fetch(server.origin, {
    method: 'POST',
    headers: { 'content-type': 'application/json', cookie },
    body: JSON.stringify({ query, variables }),
  });
  return ((await response.json()) as { data: T }).data;
}

beforeAll(async () => {
  server = await startDevserver();
  const ada = await sessionCookie(server, ADA);
  const spaces = await gqlAs<{ getProjects: { id: string; isPersonal: boolean }[] }>(
    ada,
    '{ getProjects { id isPersonal } }',
  );
  const space = spaces.getProjects.find((s) => !s.isPersonal)!;
  taskId = (
    await gqlAs<{ setTask: { id: string } }>(
      ada,
      'mutation($name: String!, $project: ID) { setTask(name: $name, project: $project) { id } }',
      { name: 'Timed against the devserver', project: space.id },
    )
  ).setTask.id;
}, 30_000);
afterAll(() => server.stop());

function useTimedTask() {
  const { data } = useQuery<{ getTask: { trackingTimes: TrackingTime[] | null } }>(GET_TASK, {
    variables: { id: taskId },
  });
  return {
    entries: data?.getTask.trackingTimes?.map((e) => [e.id, e.duration]),
    add: useAddTimeEntry(),
    remove: useRemoveTimeEntry(),
  };
}

async function mount() {
  const client = devserverClient(server);
  const view = renderHook(useTimedTask, { wrapper: providersWrapper({ client }) });
  await waitFor(() => expect(view.result.current.entries).toBeDefined());
  return view;
}

describe('time entries against the devserver', () => {
  it('keeps an entry sent twice (two tabs stopping one stopwatch) once, and removes it', async () => {
    clearSessionCookies();
    await signInAs(server, ADA);
    const view = await mount();
    const id = generateCuid();
    const start = '2026-12-27T09:00:00.000Z';
    let answers: { ok: boolean }[] = [];
    await act(async () => {
      answers = await Promise.all([
        view.result.current.add.addTimeEntry(taskId, 90, null, start, id),
        view.result.current.add.addTimeEntry(taskId, 91, null, start, id),
      ]);
    });
    expect(answers.map((a) => a.ok)).toEqual([true, true]);
    expect(view.result.current.entries?.filter(([entry]) => entry === id)).toHaveLength(1);
    // A fresh read holds it once too.
    const fresh = await mount();
    expect(fresh.result.current.entries?.filter(([entry]) => entry === id)).toEqual([[id, 90]]);
    await act(async () => {
      expect((await view.result.current.remove.removeTimeEntry(id, taskId)).ok).toBe(true);
    });
    expect(view.result.current.entries?.some(([entry]) => entry === id)).toBe(false);
  });

  it("refuses another member's removal and keeps the entry on the task", async () => {
    clearSessionCookies();
    await signInAs(server, ADA);
    const ada = await mount();
    const id = generateCuid();
    await act(async () => {
      await ada.result.current.add.addTimeEntry(taskId, 60, null, undefined, id);
    });
    clearSessionCookies();
    await signInAs(server, BEN);
    const ben = await mount();
    expect(ben.result.current.entries?.some(([entry]) => entry === id)).toBe(true);
    let ok = true;
    await act(async () => {
      ({ ok } = await ben.result.current.remove.removeTimeEntry(id, taskId));
    });
    expect(ok).toBe(false);
    expect(ben.result.current.entries?.some(([entry]) => entry === id)).toBe(true);
  });
});
