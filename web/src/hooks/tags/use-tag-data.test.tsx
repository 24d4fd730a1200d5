import { ApolloClient, ApolloProvider, InMemoryCache } from '@apollo/client';
import { renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { describe, expect, it } from 'vitest';
import { scriptedLink } from '../../test/scripted-link';
import { useTagData } from './use-tag-data';

const TAGS = [
  { __typename: 'Tag', id: 'l1', name: 'Sprint 4', isSprint: true },
  { __typename: 'Tag', id: 'g1', name: 'urgent', isSprint: false },
  { __typename: 'Tag', id: 'x1', name: 'unflagged' },
  { __typename: 'Tag', id: 'l2', name: 'Backlog', isSprint: true },
];

function setup(props: Parameters<typeof useTagData>[0]) {
  const { link, sent } = scriptedLink({
    GetTags: ({ project }) => (project === 'p1' ? TAGS : new Error('Not a member')),
  });
  const client = new ApolloClient({ cache: new InMemoryCache(), link });
  const wrapper = ({ children }: { children: ReactNode }) => (
    <ApolloProvider client={client}>{children}</ApolloProvider>
  );
  const { result } = renderHook(() => useTagData(props), { wrapper });
  return { result, sent };
}

const ids = (tags: { id: string }[]) => tags.map((tag) => tag.id);

describe('useTagData', () => {
  it('splits a space tags into lists and plain tags; a tag without the flag is in neither', async () => {
    const { result, sent } = setup({ projectId: 'p1' });
    await waitFor(() => expect(result.current.loading).toBe(false));
    expect(ids(result.current.allTags)).toEqual(['l1', 'g1', 'x1', 'l2']);
    expect(ids(result.current.lists)).toEqual(['l1', 'l2']);
    expect(ids(result.current.spaceTags)).toEqual(['g1']);
    expect(sent.map((s) => s.variables)).toEqual([{ project: 'p1' }]);
  });

  it.each([
    ['the overview', { projectId: 'overview' }],
    ['no space', {}],
    ['skip', { projectId: 'p1', skip: true }],
  ])('sends nothing for %s and gives empty lists', async (_case, props) => {
    const { result, sent } = setup(props);
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(sent).toEqual([]);
    expect(result.current).toEqual(
      expect.objectContaining({ allTags: [], lists: [], spaceTags: [], loading: false }),
    );
  });

  it('reports a refused read as an error with no tags', async () => {
    const { result } = setup({ projectId: 'p2' });
    await waitFor(() => expect(result.current.error?.message).toBe('Not a member'));
    expect(result.current.allTags).toEqual([]);
  });
});
