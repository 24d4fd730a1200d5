import { ApolloClient, ApolloProvider, InMemoryCache } from '@apollo/client';
import { renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { describe, expect, it } from 'vitest';
import { scriptedLink, type Script } from '../../test/scripted-link';
import { useJoinProject } from './use-join-project';

function setup(script: Script) {
  const { link, sent } = scriptedLink(script);
  const client = new ApolloClient({ cache: new InMemoryCache(), link });
  const wrapper = ({ children }: { children: ReactNode }) => (
    <ApolloProvider client={client}>{children}</ApolloProvider>
  );
  const { result } = renderHook(() => useJoinProject(), { wrapper });
  return { result, sent, client };
}

describe('useJoinProject', () => {
  it.each<[string, Script['JoinProject'], Awaited<ReturnType<typeof joinOnce>>]>([
    ['a joined space', () => ({ __typename: 'Project', id: 'p1' }), { spaceId: 'p1' }],
    ['no space joined', () => null, { spaceId: null }],
    [
      "the service's error",
      () => new Error('You are not invited to this project'),
      { spaceId: null, error: 'You are not invited to this project' },
    ],
  ])('resolves with %s', async (_, answer, expected) => {
    await expect(joinOnce(answer)).resolves.toEqual(expected);
  });

  it('sends the space once and keeps the answer out of the cache', async () => {
    const { result, sent, client } = setup({
      JoinProject: () => ({ __typename: 'Project', id: 'p1' }),
    });
    await result.current.joinProject('p1');
    expect(sent).toEqual([
      expect.objectContaining({ operation: 'JoinProject', variables: { project: 'p1' } }),
    ]);
    expect(client.cache.extract()).toEqual({});
  });
});

async function joinOnce(answer: Script['JoinProject']) {
  const { result } = setup({ JoinProject: answer });
  return result.current.joinProject('p1');
}
