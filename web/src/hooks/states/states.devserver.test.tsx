import { act, cleanup, fireEvent, renderHook, screen, waitFor } from '@testing-library/react';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import '../../utils/startup/i18n';
import {
  BEN,
  type LoopbackDevserver,
  browserFetch,
  clearSessionCookies,
  devserverClient,
  sessionCookie,
  signInAs,
  startDevserver,
} from '../../test/devserver';
import { providersWrapper } from '../../test/render';
import { GET_TASKS } from '../../js/queries';
import { TASKS_PAGE_SIZE } from '../../utils/helpers/column-tasks';
import { useTaskStatesData } from '../tasks/use-task-states-data';
import { useTaskStateCreate } from './use-task-state-create';
import { useTaskStateDelete } from './use-task-state-delete';
import { useTaskStateUpdate } from './use-task-state-update';

let server: LoopbackDevserver;

beforeAll(async () => {
  server = await startDevserver();
});
afterAll(() => server.stop());
beforeEach(async () => {
  clearSessionCookies();
  await signInAs(server);
});
afterEach(cleanup);

interface Row {
  id: string;
  value: string;
  icon: number;
  position: number;
}

/** Sends one operation as the signed-in page, or as `cookie`'s session. */
async function gql<T>(query: string, variables: object, cookie?: string): Promise<T> {
  const send = cookie ? fetch : browserFetch(server);
  const response = await send(server.origin, {
    method: 'POST',
    headers: { 'content-type': 'application/json', ...(cookie ? { cookie } : {}) },
    body: JSON.stringify({ query, variables }),
  });
  return ((await response.json()) as { data: T }).data;
}

async function newSpace(name: string): Promise<string> {
  const data = await gql<{ setProject: { id: string } }>(
    'mutation S($name: String!) { setProject(name: $name) { id } }',
    { name },
  );
  return data.setProject.id;
}

const statesOnService = async (space: string) =>
  (
    await gql<{ getStatesProject: Row[] }>(
      'query S($project: ID) { getStatesProject(project: $project) { id value icon position } }',
      { project: space },
    )
  ).getStatesProject;

function mount(space: string, client = devserverClient(server)) {
  return renderHook(
    () => ({
      data: useTaskStatesData({ group: 'section' }, undefined, { skipTasks: true }),
      update: useTaskStateUpdate(),
      remove: useTaskStateDelete(),
      create: useTaskStateCreate(),
    }),
    {
      wrapper: providersWrapper({
        client,
        path: `/${space}/tasks`,
        routes: ['/:project/:category?'],
      }),
    },
  );
}

describe('the state hooks against the devserver', () => {
  it('read the route space’s columns in order, each without tasks', async () => {
    const space = await newSpace('Columns');
    const { result } = mount(space);
    await waitFor(() => expect(result.current.data.states).toHaveLength(3));
    expect(result.current.data.states.map((s) => [s.value, s.icon, s.tasks])).toEqual([
      ['To do', 100, []],
      ['In progress', 113, []],
      ['Done', 132, []],
    ]);
    expect(result.current.data.tasks).toEqual([]);
  });

  it('rename and re-icon a state; the cached column follows the answer', async () => {
    const space = await newSpace('Renames');
    const { result } = mount(space);
    await waitFor(() => expect(result.current.data.states).toHaveLength(3));
    const id = result.current.data.states[1]!.id;
    let answers: { ok: boolean }[] = [];
    await act(async () => {
      answers = [
        await result.current.update.updateState({ variables: { state: id, icon: 134 } }),
        await result.current.update.updateState({ variables: { state: id, value: 'Review' } }),
      ];
    });
    expect(answers.map((a) => a.ok)).toEqual([true, true]);
    expect(result.current.data.states[1]).toMatchObject({ id, value: 'Review', icon: 134 });
    expect((await statesOnService(space))[1]).toMatchObject({ id, value: 'Review', icon: 134 });
  });

  it('answers a refused change as not done, and the column stays', async () => {
    const space = await newSpace('Mine');
    const { result } = mount(space);
    await waitFor(() => expect(result.current.data.states).toHaveLength(3));
    const id = result.current.data.states[0]!.id;
    // Another team's member may neither see nor change the column.
    clearSessionCookies();
    await signInAs(server, 'cleo@other.halvenrod.test');
    let answer: { ok: boolean; error?: string } = { ok: true };
    await act(async () => {
      answer = await result.current.update.updateState({ variables: { state: id, value: 'x' } });
    });
    expect(answer.ok).toBe(false);
    expect(answer.error).toBeTruthy();
    expect(result.current.data.states[0]!.value).toBe('To do');
  });

  it('delete a state after asking; the last one is refused with a toast and kept', async () => {
    const space = await newSpace('Deletes');
    const { result } = mount(space);
    await waitFor(() => expect(result.current.data.states).toHaveLength(3));
    const [first, second, third] = result.current.data.states;

    act(() => result.current.remove.handleDeleteState(first!));
    const dialog = await screen.findByRole('dialog', { name: 'To do' });
    expect(dialog.textContent).toContain('Are you sure you want to delete this State?');
    act(() => screen.getByRole('button', { name: 'Delete' }).click());
    await waitFor(() => expect(result.current.data.states).toHaveLength(2));

    let answers: { ok: boolean }[] = [];
    await act(async () => {
      answers = [
        await result.current.remove.removeState(second!.id),
        await result.current.remove.removeState(third!.id),
      ];
    });
    expect(answers.map((a) => a.ok)).toEqual([true, false]);
    await screen.findByText('You need');
    expect(
      screen.getByText(
        'at least one state in your Task Management, you can always change its name.',
      ),
    ).toBeTruthy();
    expect(result.current.data.states.map((s) => s.id)).toEqual([third!.id]);
    expect((await statesOnService(space)).map((s) => s.id)).toEqual([third!.id]);
  });

  it('a deleted state’s tasks show at once in the first remaining column, where the service put them', async () => {
    const space = await newSpace('Moves');
    const client = devserverClient(server);
    const { result } = mount(space, client);
    await waitFor(() => expect(result.current.data.states).toHaveLength(3));
    const [first, second] = result.current.data.states;
    const { setTask } = await gql<{ setTask: { id: string } }>(
      'mutation T($project: ID, $state: ID) { setTask(project: $project, stateProject: $state, name: "Knead") { id } }',
      { project: space, state: second!.id },
    );
    // The two columns as the board reads them.
    const column = (state: string) => ({
      query: GET_TASKS,
      variables: { project: space, first: TASKS_PAGE_SIZE, skip: 0, stateProject: state },
    });
    const shown = (state: string) =>
      (client.readQuery<{ getTasksNew: { id: string }[] }>(column(state))?.getTasksNew ?? []).map(
        (task) => task.id,
      );
    await client.query(column(first!.id));
    await client.query(column(second!.id));
    expect([shown(first!.id), shown(second!.id)]).toEqual([[], [setTask.id]]);

    await act(async () => {
      await result.current.remove.deleteState(second!.id);
    });
    // No event tells the session that deleted the state: its own cache follows the rule.
    expect([shown(first!.id), shown(second!.id)]).toEqual([[setTask.id], []]);
    const onService = await gql<{ getTasksNew: { id: string }[] }>(
      'query T($project: ID, $state: ID) { getTasksNew(project: $project, stateProject: $state) { id } }',
      { project: space, state: first!.id },
    );
    expect(onService.getTasksNew.map((task) => task.id)).toEqual([setTask.id]);
  });

  it('the service itself keeps a space’s last state', async () => {
    const space = await newSpace('Last');
    const { result } = mount(space);
    await waitFor(() => expect(result.current.data.states).toHaveLength(3));
    const ids = result.current.data.states.map((s) => s.id);
    let last: { ok: boolean; error?: string } = { ok: true };
    await act(async () => {
      await result.current.remove.deleteState(ids[0]!);
      await result.current.remove.deleteState(ids[1]!);
      last = await result.current.remove.deleteState(ids[2]!);
    });
    expect(last).toMatchObject({ ok: false, error: 'A space keeps at least one state' });
    expect(result.current.data.states.map((s) => s.id)).toEqual([ids[2]]);
    expect((await statesOnService(space)).map((s) => s.id)).toEqual([ids[2]]);
  });

  it('a member sees the renamed column from their own session', async () => {
    const space = (
      await gql<{ setProject: { id: string } }>(
        'mutation S($name: String!, $users: [ID!]) { setProject(name: $name, users: $users) { id } }',
        { name: 'Shared', users: [await benId()] },
      )
    ).setProject.id;
    const { result } = mount(space);
    await waitFor(() => expect(result.current.data.states).toHaveLength(3));
    await act(async () => {
      await result.current.update.updateState({
        variables: { state: result.current.data.states[2]!.id, value: 'Shipped' },
      });
    });
    const forBen = await gql<{ getStatesProject: Row[] }>(
      'query S($project: ID) { getStatesProject(project: $project) { value } }',
      { project: space },
      await sessionCookie(server, BEN),
    );
    expect(forBen.getStatesProject.map((s) => s.value)).toEqual([
      'To do',
      'In progress',
      'Shipped',
    ]);
  });
});

async function benId(): Promise<string> {
  const data = await gql<{ getUsers: { id: string; email: string }[] }>(
    '{ getUsers { id email } }',
    {},
  );
  return data.getUsers.find((u) => u.email === BEN)!.id;
}

describe('creating a section against the devserver', () => {
  it('asks for a name and adds it after the highest position', async () => {
    const space = await newSpace('Sections');
    const { result } = mount(space);
    await waitFor(() => expect(result.current.data.states).toHaveLength(3));
    // Positions 1, 2, 5: the new section goes to 6.
    await act(async () => {
      await result.current.update.updateState({
        variables: { state: result.current.data.states[2]!.id, position: 5 },
      });
    });
    act(() => result.current.create.addSection());
    const dialog = await screen.findByRole('dialog', { name: 'New Section' });
    const input = dialog.querySelector('input')!;
    fireEvent.change(input, { target: { value: 'Review' } });
    act(() => screen.getByRole('button', { name: 'Create' }).click());
    await waitFor(() => expect(result.current.data.states).toHaveLength(4));
    expect(result.current.data.states[3]).toMatchObject({ value: 'Review', position: 6 });
    expect((await statesOnService(space)).map((s) => [s.value, s.position])).toContainEqual([
      'Review',
      6,
    ]);
  });
});
