import { ApolloClient, ApolloProvider, InMemoryCache } from '@apollo/client';
import { act, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { describe, expect, it } from 'vitest';
import { GET_PROJECTS } from '../../js/queries';
import type { Project } from '../../js/types';
import { scriptedLink, type Script } from '../../test/scripted-link';
import { sortProjects } from '../../utils/helpers/positions';
import { useSpacePosition } from './use-space-position';

const space = (id: string, position: number | null, isPersonal = false): Project =>
  ({
    __typename: 'Project',
    id,
    name: id,
    isPersonal,
    logo: null,
    color: null,
    position,
    updated: null,
    unread: null,
    lastMessage: null,
    createdAt: null,
    deletedAt: null,
    users: [],
  }) as unknown as Project;

// As the sidebar shows them: positioned first, then the personal space, then the rest.
const shown = [space('a', 100), space('b', 200), space('mine', null, true), space('c', null)];

function setup(script: Script, delays?: Record<string, number>) {
  const { link, sent } = scriptedLink(script, { delays });
  const client = new ApolloClient({ cache: new InMemoryCache(), link });
  client.writeQuery({ query: GET_PROJECTS, data: { getProjects: shown } });
  const wrapper = ({ children }: { children: ReactNode }) => (
    <ApolloProvider client={client}>{children}</ApolloProvider>
  );
  const { result } = renderHook(() => useSpacePosition(), { wrapper });
  const order = () =>
    client
      // The optimistic layer included: what the screen shows.
      .readQuery<{ getProjects: Project[] }>({ query: GET_PROJECTS }, true)!
      .getProjects.slice()
      .sort(sortProjects)
      .map((s) => s.id);
  const moves = () => sent.filter((s) => s.operation === 'UpdateSpacePosition');
  return { result, moves, order };
}

describe('moving a space', () => {
  it('sends one position and shows the new order before the service answers', async () => {
    const { result, moves, order } = setup(
      { UpdateSpacePosition: () => true },
      { UpdateSpacePosition: 50 },
    );
    let sent = false;
    act(() => {
      sent = result.current.moveSpace(shown, 1, 0);
    });
    expect(sent).toBe(true);
    expect(order()).toEqual(['b', 'a', 'mine', 'c']);
    await waitFor(() => expect(moves()).toHaveLength(1));
    // Not 0: that reads as unpositioned and would sort the space last.
    expect(moves()[0]!.variables).toEqual({ project: 'b', position: -100 });
  });

  it('places an unpositioned space where it was dropped', async () => {
    const { result, moves, order } = setup({ UpdateSpacePosition: () => true });
    act(() => {
      result.current.moveSpace(shown, 3, 1);
    });
    expect(order()).toEqual(['a', 'c', 'b', 'mine']);
    await waitFor(() => expect(moves()[0]?.variables).toEqual({ project: 'c', position: 150 }));
  });

  it('spaces the list again when two spaces share a position and one goes between', async () => {
    const { result, moves, order } = setup({ UpdateSpacePosition: () => true });
    const tied = [space('a', 100), space('b', 100), space('c', 300), space('mine', null, true)];
    act(() => {
      result.current.moveSpace(tied, 2, 1);
    });
    await waitFor(() => expect(moves()).toHaveLength(2));
    expect(moves().map((m) => m.variables)).toEqual([
      { project: 'c', position: -100 },
      { project: 'a', position: -200 },
    ]);
    // The cache shows a and c at their new places, b unchanged at 200.
    expect(order()).toEqual(['a', 'c', 'b', 'mine']);
  });

  it.each<[string, number, number]>([
    ['at its own place', 2, 2],
    ['outside the list', 0, 4],
    ['from nowhere', 7, 0],
  ])('sends nothing for a drop %s', async (_what, from, to) => {
    const { result, moves, order } = setup({ UpdateSpacePosition: () => true });
    let sent = true;
    act(() => {
      sent = result.current.moveSpace(shown, from, to);
    });
    expect(sent).toBe(false);
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(moves()).toEqual([]);
    expect(order()).toEqual(['a', 'b', 'mine', 'c']);
  });

  it('brings the old order back when the service refuses', async () => {
    const { result, moves, order } = setup(
      { UpdateSpacePosition: () => new Error('Project not found') },
      { UpdateSpacePosition: 20 },
    );
    act(() => {
      result.current.moveSpace(shown, 0, 1);
    });
    expect(order()).toEqual(['b', 'a', 'mine', 'c']);
    await waitFor(() => expect(moves()).toHaveLength(1));
    await waitFor(() => expect(order()).toEqual(['a', 'b', 'mine', 'c']));
  });
});
