import { ApolloClient, ApolloProvider, InMemoryCache } from '@apollo/client';
import { renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { describe, expect, it } from 'vitest';
import { scriptedLink, type Script } from '../../test/scripted-link';
import { useProjectBasic } from './use-project-basic';

function setup(script: Script, id: string | undefined) {
  const { link, sent } = scriptedLink(script);
  const client = new ApolloClient({ cache: new InMemoryCache(), link });
  const wrapper = ({ children }: { children: ReactNode }) => (
    <ApolloProvider client={client}>{children}</ApolloProvider>
  );
  const { result } = renderHook(() => useProjectBasic(id), { wrapper });
  return { result, sent };
}

const launch = { __typename: 'Project', id: 'p1', name: 'Launch', logo: null, color: '#fff' };

describe('useProjectBasic', () => {
  it('reads a space by id', async () => {
    const { result, sent } = setup({ GetProjectBasic: () => launch }, 'p1');
    await waitFor(() => expect(result.current.loading).toBe(false));
    expect(result.current.project).toEqual(
      expect.objectContaining({ id: 'p1', name: 'Launch', color: '#fff' }),
    );
    expect(result.current.error).toBeUndefined();
    expect(sent.map((s) => s.variables)).toEqual([{ id: 'p1' }]);
  });

  it('reports a space the service refuses as an error', async () => {
    const { result } = setup({ GetProjectBasic: () => new Error('Project not found') }, 'p9');
    await waitFor(() => expect(result.current.error?.message).toBe('Project not found'));
    expect(result.current.project).toBeUndefined();
  });

  it('reads nothing without an id', async () => {
    const { result, sent } = setup({ GetProjectBasic: () => launch }, undefined);
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(sent).toEqual([]);
    expect(result.current).toEqual({ project: undefined, loading: false, error: undefined });
  });
});
