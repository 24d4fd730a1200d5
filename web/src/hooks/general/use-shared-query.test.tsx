import { ApolloClient, ApolloProvider, InMemoryCache } from '@apollo/client';
import { act, render, screen, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { describe, expect, it } from 'vitest';
import { GET_TAGS } from '../../js/queries/tags';
import type { Tag } from '../../js/types';
import { scriptedLink } from '../../test/scripted-link';
import { useSharedTagData } from '../tags/use-tag-data';
import { useSharedQuery } from './use-shared-query';

type Answer = { getTags: Tag[] | null };

const NEW_TAG = {
  __typename: 'Tag',
  id: 'g9',
  name: 'new',
  color: null,
  isSprint: false,
  deletedAt: null,
};

const TAGS: Record<string, object[]> = {
  p1: [
    { __typename: 'Tag', id: 'l1', name: 'Sprint 4', isSprint: true },
    { __typename: 'Tag', id: 'g1', name: 'urgent', isSprint: false },
  ],
  p2: [{ __typename: 'Tag', id: 'g2', name: 'later', isSprint: false }],
};

function setup() {
  const { link, sent } = scriptedLink({
    GetTags: ({ project }) => TAGS[project as string] ?? new Error('Not a member'),
  });
  const client = new ApolloClient({ cache: new InMemoryCache(), link });
  const wrapper = ({ children }: { children: ReactNode }) => (
    <ApolloProvider client={client}>{children}</ApolloProvider>
  );
  return { client, sent, wrapper };
}

function Reader({ project, name, skip }: { project: string; name: string; skip?: boolean }) {
  const { data, loading, error } = useSharedQuery<Answer>(GET_TAGS, {
    variables: { project },
    skip,
  });
  const text = error
    ? `error ${error.message}`
    : loading
      ? 'loading'
      : (data?.getTags?.map((tag) => tag.name).join(',') ?? 'none');
  return <p data-testid={name}>{text}</p>;
}

const text = (name: string) => screen.getByTestId(name).textContent;

describe('useSharedQuery', () => {
  it('reads once and keeps one watch for all readers of the same variables', async () => {
    const { client, sent, wrapper } = setup();
    render(
      <>
        {['a', 'b', 'c'].map((name) => (
          <Reader key={name} project="p1" name={name} />
        ))}
        <Reader project="p2" name="other" />
      </>,
      { wrapper },
    );
    expect(text('a')).toBe('loading');
    await waitFor(() => expect(text('c')).toBe('Sprint 4,urgent'));
    expect(text('a')).toBe('Sprint 4,urgent');
    expect(text('other')).toBe('later');
    expect(sent.map((s) => s.variables)).toEqual([{ project: 'p1' }, { project: 'p2' }]);
    expect(client.getObservableQueries('all').size).toBe(2);
  });

  it('draws what the cache holds at once, sends nothing, and follows a later write', async () => {
    const { client, sent, wrapper } = setup();
    client.writeQuery({ query: GET_TAGS, variables: { project: 'p1' }, data: { getTags: [] } });
    render(
      <>
        <Reader project="p1" name="a" />
        <Reader project="p1" name="b" />
      </>,
      { wrapper },
    );
    expect(text('a')).toBe('');
    act(() => {
      client.writeQuery({
        query: GET_TAGS,
        variables: { project: 'p1' },
        data: { getTags: [{ ...NEW_TAG }] },
      });
    });
    await waitFor(() => expect(text('a')).toBe('new'));
    expect(text('b')).toBe('new');
    expect(sent).toEqual([]);
  });

  it('stops its watch with the last reader, and the next reader reads afresh', async () => {
    const { client, sent, wrapper } = setup();
    const view = render(
      <>
        <Reader project="p1" name="a" />
        <Reader project="p1" name="b" />
      </>,
      { wrapper },
    );
    await waitFor(() => expect(text('a')).toBe('Sprint 4,urgent'));
    view.rerender(<Reader project="p1" name="a" />);
    expect(client.getObservableQueries('all').size).toBe(1);
    view.rerender(<></>);
    expect(client.getObservableQueries('all').size).toBe(0);
    view.rerender(<Reader project="p1" name="again" />);
    // From the cache: no second request.
    expect(text('again')).toBe('Sprint 4,urgent');
    expect(client.getObservableQueries('all').size).toBe(1);
    expect(sent).toHaveLength(1);
  });

  it('reports a refused read to every reader, and a reader after it asks again', async () => {
    const { sent, wrapper } = setup();
    const view = render(
      <>
        <Reader project="p3" name="a" />
        <Reader project="p3" name="b" />
      </>,
      { wrapper },
    );
    await waitFor(() => expect(text('b')).toBe('error Not a member'));
    expect(text('a')).toBe('error Not a member');
    expect(sent).toHaveLength(1);
    view.rerender(<Reader key="later" project="p3" name="later" />);
    await waitFor(() => expect(text('later')).toBe('error Not a member'));
    expect(sent).toHaveLength(2);
  });

  it('sends nothing when skipped and is not loading', async () => {
    const { client, sent, wrapper } = setup();
    render(<Reader project="p1" name="a" skip />, { wrapper });
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(text('a')).toBe('none');
    expect(sent).toEqual([]);
    expect(client.getObservableQueries('all').size).toBe(0);
  });
});

function TagsOf({ project, name }: { project: string; name: string }) {
  const { lists, spaceTags, loading } = useSharedTagData({ projectId: project });
  const ids = (tags: Tag[]) => tags.map((tag) => tag.id).join(',');
  return <p data-testid={name}>{loading ? 'loading' : `${ids(lists)}|${ids(spaceTags)}`}</p>;
}

describe('useSharedTagData', () => {
  it.each([
    ['a space', 'p1', 'l1|g1', 1],
    ['the overview', 'overview', '|', 0],
    ['no space', '', '|', 0],
  ])('for %s gives its lists and plain tags', async (_case, project, shown, requests) => {
    const { sent, wrapper } = setup();
    render(<TagsOf project={project} name="tags" />, { wrapper });
    await waitFor(() => expect(text('tags')).toBe(shown));
    expect(sent).toHaveLength(requests);
  });
});
