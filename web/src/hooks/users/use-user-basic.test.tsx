import { ApolloClient, ApolloProvider, InMemoryCache } from '@apollo/client';
import { renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { describe, expect, it } from 'vitest';
import { scriptedLink } from '../../test/scripted-link';
import { useUserBasic } from './use-user-basic';

function setup(id: string | undefined) {
  const { link, sent } = scriptedLink({
    GetUserBasic: ({ id: asked }) => ({ __typename: 'User', id: asked, email: 'ada@x.test' }),
  });
  const client = new ApolloClient({ cache: new InMemoryCache(), link });
  const wrapper = ({ children }: { children: ReactNode }) => (
    <ApolloProvider client={client}>{children}</ApolloProvider>
  );
  const { result } = renderHook(() => useUserBasic(id), { wrapper });
  return { result, sent };
}

describe('useUserBasic', () => {
  it('reads an account by id', async () => {
    const { result, sent } = setup('u1');
    await waitFor(() => expect(result.current.loading).toBe(false));
    expect(result.current.user).toEqual(expect.objectContaining({ id: 'u1', email: 'ada@x.test' }));
    expect(sent.map((s) => [s.operation, s.variables])).toEqual([['GetUserBasic', { id: 'u1' }]]);
  });

  it('reads nothing without an id', async () => {
    const { result, sent } = setup(undefined);
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(sent).toEqual([]);
    expect(result.current).toEqual({ user: undefined, loading: false });
  });
});
