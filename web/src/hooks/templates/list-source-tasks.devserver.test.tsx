import { cleanup, renderHook } from '@testing-library/react';
import { afterAll, afterEach, beforeAll, beforeEach, expect, it, vi } from 'vitest';
import '../../utils/startup/i18n';
import {
  ADA,
  type LoopbackDevserver,
  clearSessionCookies,
  devserverClient,
  serviceCall,
  sessionCookie,
  signInAs,
  startDevserver,
} from '../../test/devserver';
import { providersWrapper } from '../../test/render';
import { useListSourceTasks } from './use-list-source-tasks';

vi.mock('../../utils/analytics/use-tracker', async () =>
  (await import('../../test/tracker-mock')).recordingTracker([]),
);

let server: LoopbackDevserver;
let adaCookie: string;

const gqlAs = <T,>(query: string, variables = {}) =>
  serviceCall<T>(server, adaCookie, query, variables);

beforeAll(async () => {
  server = await startDevserver();
  adaCookie = await sessionCookie(server, ADA);
}, 30_000);
afterAll(() => server.stop());
beforeEach(async () => {
  clearSessionCookies();
  await signInAs(server, ADA);
});
afterEach(cleanup);

it('reads every task of a list through the application cache, and ends', async () => {
  const { setProject } = await gqlAs<{ setProject: { id: string } }>(
    'mutation { setProject(name: "Source") { id } }',
  );
  const space = setProject.id;
  const { setTag } = await gqlAs<{ setTag: { id: string } }>(
    'mutation ($p: ID!) { setTag(name: "Sprint", project: $p, isSprint: true) { id } }',
    { p: space },
  );
  const names = Array.from({ length: 12 }, (_, i) => `task ${i + 1}`);
  for (const name of names)
    await gqlAs(
      'mutation ($name: String!, $p: ID, $s: ID) { setTask(name: $name, project: $p, sprint: $s) { id } }',
      { name, p: space, s: setTag.id },
    );
  await gqlAs('mutation ($p: ID) { setTask(name: "elsewhere", project: $p) { id } }', {
    p: space,
  });

  const { result } = renderHook(() => useListSourceTasks(), {
    wrapper: providersWrapper({ client: devserverClient(server) }),
  });
  const tasks = await result.current(space, setTag.id);
  expect(tasks.map((task) => task.name).sort()).toEqual([...names].sort());
}, 20_000);
