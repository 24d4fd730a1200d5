import { act, cleanup, renderHook, screen, waitFor } from '@testing-library/react';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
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
import { useUsers } from '../users/use-users';
import { useSpaceCreate } from './use-space-create';
import { useSpaceData } from './use-space-data';
import { useSpaceDelete } from './use-space-delete';
import { useSpaceUpdate } from './use-space-update';

// Made before the module mocks, which read it.
const tracked = vi.hoisted((): unknown[][] => []);
vi.mock('../../utils/analytics/use-tracker', async () =>
  (await import('../../test/tracker-mock')).recordingTracker(tracked),
);

let server: LoopbackDevserver;
let benId: string;

beforeAll(async () => {
  server = await startDevserver();
  benId = await signInAs(server, BEN);
  clearSessionCookies();
});
afterAll(() => server.stop());
beforeEach(async () => {
  tracked.length = 0;
  clearSessionCookies();
  await signInAs(server);
});
afterEach(cleanup);

function useSpaces() {
  return {
    data: useSpaceData(),
    directory: useUsers(),
    create: useSpaceCreate(),
    update: useSpaceUpdate(),
    remove: useSpaceDelete(),
  };
}

function mount(path = '/start') {
  const view = renderHook(useSpaces, {
    wrapper: providersWrapper({ client: devserverClient(server), path }),
  });
  return view;
}

const location = () => screen.getByTestId('location').textContent;

/** Ben's spaces, read as his own browser would. */
async function spacesOfBen(): Promise<{ id: string; name: string; users: { id: string }[] }[]> {
  const response = await fetch(server.origin, {
    method: 'POST',
    headers: { 'content-type': 'application/json', cookie: await sessionCookie(server, BEN) },
    body: JSON.stringify({ query: '{ getProjects { id name users { id } } }' }),
  });
  return ((await response.json()) as { data: { getProjects: [] } }).data.getProjects;
}

describe('spaces against the devserver', () => {
  it('creates a space with a member, renames it and leaves it while the member keeps it', async () => {
    const { result } = mount();
    await waitFor(() => expect(result.current.data.spaces).toBeDefined());
    await waitFor(() => expect(result.current.directory.usersMap.has(benId)).toBe(true));
    const before = result.current.data.spaces!.length;

    let id = '';
    await act(async () => {
      id = (await result.current.create.setProject({ name: 'Launch', users: [benId] })).id;
    });
    expect(tracked).toContainEqual(['space_created', { name: 'Launch', users: 1 }]);
    await waitFor(() => expect(result.current.data.spaces).toHaveLength(before + 1));
    const created = result.current.data.spaces!.find((s) => s.id === id)!;
    // Members come with their directory entries, not as bare ids.
    expect(created.users.find((u) => u.id === benId)?.firstname).toBeTruthy();

    await act(async () => {
      await result.current.update.ediProject({ id, name: 'Launch v2' });
    });
    await waitFor(() =>
      expect(result.current.data.spaces!.find((s) => s.id === id)?.name).toBe('Launch v2'),
    );

    const first = result.current.data.spaces![0]!;
    const expected = `/${(first.id === id ? result.current.data.spaces![1] : first)!.id}`;
    act(() => result.current.remove.leave(created));
    await waitFor(() => expect(location()).toBe(expected));
    await waitFor(() => expect(tracked).toContainEqual(['space_deleted', { spaceId: id }]));
    expect(result.current.data.spaces!.some((s) => s.id === id)).toBe(false);

    const kept = (await spacesOfBen()).find((s) => s.id === id);
    expect(kept?.name).toBe('Launch v2');
    expect(kept?.users.map((u) => u.id)).toEqual([benId]);
  });

  it('puts a space its last member leaves in the trash', async () => {
    const { result } = mount();
    await waitFor(() => expect(result.current.data.spaces).toBeDefined());
    let id = '';
    await act(async () => {
      id = (await result.current.create.setProject({ name: 'Solo' })).id;
    });
    await act(() => result.current.remove.deleteProject(id));
    expect(result.current.data.spaces!.some((s) => s.id === id)).toBe(false);
    const response = await browserFetch(server)('/', {
      method: 'POST',
      headers: { 'content-type': 'application/json' },
      body: JSON.stringify({ query: '{ getDeletedItems { id type } }' }),
    });
    const trash = (await response.json()) as { data: { getDeletedItems: { id: string }[] } };
    expect(trash.data.getDeletedItems.map((item) => item.id)).toContain(id);
  });

  it('refuses to leave the personal space and puts it back in the list', async () => {
    const { result } = mount();
    await waitFor(() => expect(result.current.data.personalSpace).toBeDefined());
    const personal = result.current.data.personalSpace!;
    let refusal: unknown;
    await act(async () => {
      await result.current.remove.deleteProject(personal.id).catch((error: unknown) => {
        refusal = error;
      });
    });
    expect(String(refusal)).toContain('The personal space cannot be left');
    await waitFor(() => expect(result.current.data.personalSpace?.id).toBe(personal.id));
    expect(tracked).not.toContainEqual(['space_deleted', { spaceId: personal.id }]);
  });

  it('keeps a failed create from reporting success', async () => {
    const { result } = mount();
    await waitFor(() => expect(result.current.data.spaces).toBeDefined());
    const count = result.current.data.spaces!.length;
    await act(async () => {
      await expect(result.current.create.setProject({ name: '   ' })).rejects.toThrow(
        'Enter a space name',
      );
    });
    expect(tracked).toEqual([]);
    expect(result.current.data.spaces).toHaveLength(count);
  });
});
