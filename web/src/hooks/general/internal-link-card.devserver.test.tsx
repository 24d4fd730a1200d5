import { ApolloClient, ApolloLink, HttpLink } from '@apollo/client';
import { act, cleanup, renderHook, waitFor } from '@testing-library/react';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { GET_PROJECTS, GET_TASKS } from '../../js/queries';
import type { Project, Task } from '../../js/types';
import {
  type LoopbackDevserver,
  browserFetch,
  clearSessionCookies,
  signInAs,
  startDevserver,
} from '../../test/devserver';
import { providersWrapper } from '../../test/render';
import type { InternalLink } from '../../utils/helpers/internal-link';
import { createCache } from '../../utils/startup/api/cache';
import { createErrorLink } from '../../utils/startup/api/error-link';
import { useInternalLinkCard } from './use-internal-link-card';
import { usePrefetchInternalLink } from './use-prefetch-internal-link';

let server: LoopbackDevserver;
let space: Project;
let task: Task;
const toasts: string[] = [];

// The page's error policy in front of the service, so that any toast it would raise is seen.
function client() {
  const errors = createErrorLink({
    showToast: (toast) => toasts.push(toast.description),
    refreshToken: () => Promise.reject(new Error('no refresh in this test')),
    redirect: () => undefined,
    signOut: () => undefined,
    pagePath: () => '/',
    pageOrigin: () => server.origin,
    wait: () => Promise.resolve(),
  });
  return new ApolloClient({
    link: ApolloLink.from([
      errors,
      new HttpLink({ uri: server.origin, fetch: browserFetch(server) }),
    ]),
    cache: createCache(),
  });
}

beforeAll(async () => {
  server = await startDevserver();
  clearSessionCookies();
  await signInAs(server);
  const reader = client();
  const spaces = await reader.query<{ getProjects: Project[] }>({ query: GET_PROJECTS });
  space = spaces.data.getProjects.find((entry) => !entry.isPersonal)!;
  const tasks = await reader.query<{ getTasksNew: Task[] }>({
    query: GET_TASKS,
    variables: { project: space.id },
  });
  task = tasks.data.getTasksNew[0]!;
});
afterAll(() => server.stop());
afterEach(() => {
  cleanup();
  toasts.length = 0;
});

function card(link: InternalLink) {
  return renderHook(() => useInternalLinkCard(link), {
    wrapper: providersWrapper({ client: client() }),
  });
}

describe('the card data of an internal link, from the service', () => {
  it('is the task a task link names', async () => {
    const { result } = card({ type: 'task', id: task.id });
    await waitFor(() => expect(result.current.loading).toBe(false));
    expect(result.current.task).toMatchObject({ id: task.id, name: task.name });
  });

  it('finds a space by its id in either letter case', async () => {
    const { result } = card({ type: 'space', id: space.id.toUpperCase() });
    await waitFor(() => expect(result.current.loading).toBe(false));
    expect(result.current.space).toMatchObject({ id: space.id, name: space.name });
  });

  it.each<InternalLink>([
    { type: 'file', id: 'f-unknown' },
    { type: 'doc', id: 'w-unknown' },
    { type: 'meeting', id: 'r-unknown' },
    { type: 'task', id: 'c-unknown-task' },
  ])('is nothing, without a toast, for a $type the service cannot give', async (link) => {
    const { result } = card(link);
    await waitFor(() => expect(result.current.loading).toBe(false));
    expect(Object.values(result.current).filter((value) => typeof value === 'object')).toEqual([]);
    expect(toasts).toEqual([]);
  });

  it('is read ahead without a toast when the service refuses', async () => {
    const shared = client();
    const { result } = renderHook(() => usePrefetchInternalLink(), {
      wrapper: providersWrapper({ client: shared }),
    });
    act(() => result.current({ type: 'event', id: 'e-unknown' }));
    act(() => result.current({ type: 'task', id: task.id }));
    await waitFor(() => expect(shared.cache.extract()).toHaveProperty(`Task:${task.id}`));
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(toasts).toEqual([]);
  });
});
