import { act, cleanup, renderHook, waitFor } from '@testing-library/react';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import '../../utils/startup/i18n';
import {
  ADA,
  type LoopbackDevserver,
  clearSessionCookies,
  devserverClient,
  sessionCookie,
  signInAs,
  startDevserver,
} from '../../test/devserver';
import type { TaskModalPayload } from '../../components/stores/use-dashboard-store';
import type { Length, Task } from '../../js/types';
import { providersWrapper } from '../../test/render';
import { generateCuid } from '../../utils/helpers/generate-cuid';
import { useInitializeTask } from './use-initialize-task';

interface Space {
  id: string;
  name: string;
  isPersonal: boolean | null;
}
interface State {
  id: string;
  value: string;
  position: number;
}
interface WireTask {
  name: string;
  priority: number | null;
  project: { id: string };
  stateProject: { id: string } | null;
  users: { id: string }[];
}

let server: LoopbackDevserver;
let cookie: string;
let adaId: string;
let launch: Space;
let other: Space;

async function gql<T>(query: string, variables = {}): Promise<T> {
  const response = await fetch(server.origin, {
    method: 'POST',
    headers: { 'content-type': 'application/json', cookie },
    body: JSON.stringify({ query, variables }),
  });
  const body = (await response.json()) as { data: T; errors?: { message: string }[] };
  if (body.errors) throw new Error(body.errors.map((e) => e.message).join('; '));
  return body.data;
}

const statesOf = async (project: string) =>
  (
    await gql<{ getStatesProject: State[] }>(
      'query($p: ID) { getStatesProject(project: $p) { id value position } }',
      { p: project },
    )
  ).getStatesProject.sort((a, b) => a.position - b.position);

const serviceTask = async (id: string) =>
  (
    await gql<{ getTask: WireTask }>(
      'query($id: ID!) { getTask(id: $id) { name priority project { id } stateProject { id } users { id } } }',
      { id },
    )
  ).getTask;

async function createTask(name: string): Promise<string> {
  const id = generateCuid();
  await gql(
    'mutation($id: ID, $name: String!, $p: ID) { setTask(id: $id, name: $name, project: $p) { id } }',
    {
      id,
      name,
      p: launch.id,
    },
  );
  return id;
}

function mount(payload: TaskModalPayload) {
  return renderHook(() => useInitializeTask(payload), {
    wrapper: providersWrapper({
      client: devserverClient(server),
      path: `/${launch.id}/tasks`,
      routes: ['/:project/:category?'],
    }),
  });
}

beforeAll(async () => {
  server = await startDevserver();
  cookie = await sessionCookie(server, ADA);
  const spaces = (await gql<{ getProjects: Space[] }>('{ getProjects { id name isPersonal } }'))
    .getProjects;
  launch = spaces.find((s) => s.name === 'Launch')!;
  other =
    spaces.find((s) => s.id !== launch.id && !s.isPersonal) ?? spaces.find((s) => s.isPersonal)!;
}, 30_000);
afterAll(() => server.stop());
beforeEach(async () => {
  clearSessionCookies();
  adaId = await signInAs(server, ADA);
});
afterEach(cleanup);

describe('useInitializeTask against the devserver', () => {
  it('saves a field change as EdiTask with the references as ids', async () => {
    const id = await createTask('Write the notes');
    const states = await statesOf(launch.id);
    const { result } = mount({ id });
    await waitFor(() => expect(result.current.draft?.id).toBe(id));
    let answer = { ok: false };
    await act(async () => {
      answer = await result.current.updateTask({
        stateProject: states[1],
        users: [{ id: adaId, firstname: 'Ada' }],
        priority: 0,
      });
    });
    expect(answer.ok).toBe(true);
    expect(await serviceTask(id)).toMatchObject({
      priority: 0,
      stateProject: { id: states[1]!.id },
      users: [{ id: adaId }],
    });
  }, 20_000);

  it("moves the task to another space and then saves that space's default state", async () => {
    const id = await createTask('Move me');
    // Named so that it is the default, though not the service's first column.
    const backlog = (
      await gql<{ createState: State }>(
        'mutation($p: ID) { createState(value: "  BACKLOG", position: 9, project: $p) { id value position } }',
        { p: other.id },
      )
    ).createState;
    const { result } = mount({ id });
    await waitFor(() => expect(result.current.draft?.id).toBe(id));
    await act(async () => {
      await result.current.updateTask({
        project: { id: other.id, name: other.name },
        stateProject: undefined,
      });
    });
    await waitFor(async () =>
      expect(await serviceTask(id)).toMatchObject({
        project: { id: other.id },
        stateProject: { id: backlog.id },
      }),
    );
    await waitFor(() => expect(result.current.draft?.stateProject?.id).toBe(backlog.id));
    expect(result.current.draft?.project?.id).toBe(other.id);
  }, 20_000);

  it('creates a template task from fields read back from the cache, its estimate too', async () => {
    // The shape a task's estimate has in the cache: its type name and null for unset units.
    const cached = { __typename: 'Length', weeks: null, days: null, hours: 2, minutes: null };
    const onCreated = vi.fn<(task: Pick<Task, 'id' | 'name'>) => void>();
    const { result } = mount({
      isTemplate: true,
      aiTask: {
        name: 'Weekly report',
        priority: 2,
        project: { id: launch.id, name: launch.name },
        length: cached as unknown as Length,
      },
      onCreated,
    });
    await waitFor(() => expect(result.current.draft?.stateProject?.id).toBeTruthy());
    let answer: { ok: boolean; error?: string } = { ok: false };
    await act(async () => {
      answer = await result.current.createTask();
    });
    expect(answer).toEqual({ ok: true });
    expect(onCreated).toHaveBeenCalledTimes(1);
    const { id } = onCreated.mock.calls[0]![0];
    const { getTask } = await gql<{
      getTask: { name: string; priority: number; isTemplate: boolean; length: { hours: number } };
    }>('query($id: ID!) { getTask(id: $id) { name priority isTemplate length { hours } } }', {
      id,
    });
    expect(getTask).toEqual({
      name: 'Weekly report',
      priority: 2,
      isTemplate: true,
      length: { hours: 2 },
    });
  }, 20_000);
});
