import { act, cleanup, renderHook } from '@testing-library/react';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { GET_PROJECTS, GET_STATES_PROJECT } from '../../js/queries';
import type { Project, StateType } from '../../js/types';
import {
  clearSessionCookies,
  devserverClient,
  type LoopbackDevserver,
  signInAs,
  startDevserver,
} from '../../test/devserver';
import { providersWrapper } from '../../test/render';
import { useTaskStateUpdate } from './use-task-state-update';

let server: LoopbackDevserver;

beforeAll(async () => {
  server = await startDevserver();
  clearSessionCookies();
  await signInAs(server);
});
afterAll(() => server.stop());
afterEach(cleanup);

async function mountInSpace() {
  const client = devserverClient(server);
  const spaces = await client.query<{ getProjects: Project[] }>({ query: GET_PROJECTS });
  const space = spaces.data.getProjects.find((p) => !p.isPersonal)!;
  const query = { query: GET_STATES_PROJECT, variables: { project: space.id } };
  const read = async (policy: 'cache-only' | 'network-only') =>
    (
      await client.query<{ getStatesProject: StateType[] }>({ ...query, fetchPolicy: policy })
    ).data.getStatesProject.map(({ id, value, position }) => ({ id, value, position }));
  await read('network-only');
  const { result } = renderHook(() => useTaskStateUpdate(), {
    wrapper: providersWrapper({
      client,
      path: `/${space.id}/tasks`,
      routes: [':project/:category'],
    }),
  });
  return { result, read };
}

describe('changing columns against the devserver', () => {
  it('renames a column, answers once the service took it, and shows the new name', async () => {
    const { result, read } = await mountInSpace();
    const [first] = await read('cache-only');
    let answer: unknown;
    await act(async () => {
      answer = await result.current.updateState({
        variables: { state: first!.id, value: 'Backlog' },
      });
    });
    expect(answer).toEqual({ ok: true });
    expect((await read('cache-only'))[0]).toMatchObject({ id: first!.id, value: 'Backlog' });
    expect((await read('network-only'))[0]).toMatchObject({ value: 'Backlog' });
  });

  it('answers a refused change with its error and leaves the columns as they were', async () => {
    const { result, read } = await mountInSpace();
    const before = await read('cache-only');
    let answer: { ok: boolean; error?: string } = { ok: true };
    await act(async () => {
      answer = await result.current.updateState({ variables: { state: 'nope', value: 'X' } });
    });
    expect(answer.ok).toBe(false);
    expect(answer.error).toMatch(/state/i);
    expect(await read('cache-only')).toEqual(before);
  });

  it('sends new column positions and reports whether the service took them', async () => {
    const { result, read } = await mountInSpace();
    const before = await read('network-only');
    const ids = before.map((s) => s.id).reverse();
    let answer: unknown;
    await act(async () => {
      answer = await result.current.updateTaskStatesPositions(
        ids,
        ids.map((_id, i) => i + 1),
      );
    });
    expect(answer).toEqual({ ok: true });
    expect((await read('network-only')).map((s) => s.id)).toEqual(ids);

    let refused: { ok: boolean; error?: string } = { ok: true };
    await act(async () => {
      refused = await result.current.updateTaskStatesPositions(ids, [1.5, 2, 3]);
    });
    expect(refused.ok).toBe(false);
    expect((await read('network-only')).map((s) => s.id)).toEqual(ids);
  });
});
