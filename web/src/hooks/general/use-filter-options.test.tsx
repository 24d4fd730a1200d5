import { ApolloClient, ApolloProvider, InMemoryCache } from '@apollo/client';
import { renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { MemoryRouter, Route, Routes } from 'react-router';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { projectRow } from '../../test/fixtures';
import { scriptedLink } from '../../test/scripted-link';
import '../../utils/startup/i18n';
import { useFilterOptions } from './use-filter-options';

const SPACE = 'aaaaaaaaaaaaaaaaaaaaaaaa';
const OTHER = 'bbbbbbbbbbbbbbbbbbbbbbbb';
const user = (id: string, firstname: string) => ({
  __typename: 'User',
  id,
  firstname,
  lastname: 'X',
  email: `${id}@example.com`,
  isAuth: true,
});
const tag = (id: string, name: string, isSprint: boolean) => ({
  __typename: 'Tag',
  id,
  name,
  color: '#EEEBFF',
  isSprint,
  deletedAt: null,
});

function mount(path: string, type: 'task' | 'file' | 'doc') {
  const { link, sent } = scriptedLink({
    GetProjects: () => [
      projectRow(SPACE, {
        name: 'Launch',
        users: [
          { __typename: 'User', id: 'me', isAuth: true },
          { __typename: 'User', id: 'ben', isAuth: true },
        ],
      }),
      projectRow(OTHER, { name: 'Marketing', users: [{ __typename: 'User', id: 'me' }] }),
    ],
    GetUsers: () => [user('me', 'Ada'), user('ben', 'Ben')],
    GetTags: () => [tag('list1', 'Sprint 4', true), tag('tag1', 'Bug', false)],
  });
  const client = new ApolloClient({ cache: new InMemoryCache(), link });
  const wrapper = ({ children }: { children: ReactNode }) => (
    <ApolloProvider client={client}>
      <MemoryRouter initialEntries={[path]}>
        <Routes>
          <Route path="/:project/:category?" element={children} />
        </Routes>
      </MemoryRouter>
    </ApolloProvider>
  );
  return { sent, ...renderHook(() => useFilterOptions({ type }), { wrapper }) };
}

beforeEach(() => {
  document.cookie = `user=${encodeURIComponent(JSON.stringify({ id: 'me' }))}`;
});
afterEach(() => {
  document.cookie = 'user=; expires=Thu, 01 Jan 1970 00:00:00 GMT';
});

describe('useFilterOptions', () => {
  it("lists a space's members, lists and tags on its tasks screen, with their labels", async () => {
    const { result, sent } = mount(`/${SPACE}/tasks`, 'task');
    await waitFor(() => expect(result.current.lists).toHaveLength(1));
    await waitFor(() => expect(result.current.members.map((m) => m.name)).toEqual(['Ada', 'Ben']));
    expect(sent.find((s) => s.operation === 'GetTags')?.variables).toEqual({ project: SPACE });
    expect(result.current.tags.map((t) => t.name)).toEqual(['Bug']);
    expect(result.current.getFilterOptions('list').map((o) => o.value)).toEqual(['list1']);
    expect(result.current.getSelectedFilter('me')).toBe('My Tasks');
    expect(result.current.getSelectedFilter('ben')).toBe('Tasks from Ben');
    expect(result.current.getSelectedFilter('list1')).toBe('List Sprint 4');
    expect(result.current.getSelectedFilter('tag1')).toBe('Tag Bug');
    expect(result.current.getSelectedFilter('urgent')).toBe('Priority Urgent');
    expect(result.current.priorities.map((p) => result.current.getFilterText(p))).toEqual([
      'Low',
      'Normal',
      'High',
      'Urgent',
    ]);
  });

  it('loads no lists on the files screen, and names spaces on the documents screen', async () => {
    const files = mount(`/${SPACE}/files`, 'file');
    await waitFor(() => expect(files.result.current.members).toHaveLength(2));
    expect(files.sent.some((s) => s.operation === 'GetTags')).toBe(false);
    expect(files.result.current.getFilterOptions('type').map((o) => o.value)).toEqual([
      'media',
      'photo',
      'video',
      'story',
      'document',
      'pdf',
      'text',
      'folder',
    ]);

    const docs = mount('/overview/docs', 'doc');
    await waitFor(() => expect(docs.result.current.spaces).toHaveLength(2));
    expect(docs.result.current.members).toEqual([]);
    expect(docs.result.current.getSelectedFilter(OTHER)).toBe('Marketing');
    expect(docs.result.current.getFilterOptions().map((o) => o.name)).toEqual(
      expect.arrayContaining(['Launch', 'Marketing']),
    );
  });
});
