import { ApolloClient, ApolloProvider, InMemoryCache } from '@apollo/client';
import { renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { MemoryRouter, Route, Routes } from 'react-router';
import { describe, expect, it } from 'vitest';
import { scriptedLink } from '../../test/scripted-link';
import { useFolderDataFolder } from './use-folder-data-folder';

const LEGAL = { __typename: 'Folder', id: 'f1', name: 'Legal', upfolder: null };

function setup(path: string, folderId: string | undefined) {
  const { link, sent } = scriptedLink({ GetFolder: () => LEGAL });
  const client = new ApolloClient({ cache: new InMemoryCache(), link });
  const wrapper = ({ children }: { children: ReactNode }) => (
    <ApolloProvider client={client}>
      <MemoryRouter initialEntries={[path]}>
        <Routes>
          <Route path="/:project/:category?/:id?/:id2?" element={children} />
        </Routes>
      </MemoryRouter>
    </ApolloProvider>
  );
  const { result } = renderHook(() => useFolderDataFolder(folderId), { wrapper });
  return { result, sent };
}

describe('useFolderDataFolder', () => {
  it.each(['files', 'docs'])('reads the folder on the %s screen', async (category) => {
    const { result, sent } = setup(`/p1/${category}/f1`, 'f1');
    await waitFor(() => expect(result.current.folder?.name).toBe('Legal'));
    expect(sent.map((s) => s.variables)).toEqual([{ folder: 'f1' }]);
  });

  it.each([
    ['on the tasks screen', '/p1/tasks/f1', 'f1'],
    ['without an id', '/p1/files', undefined],
  ])('reads nothing %s', async (_case, path, id) => {
    const { result, sent } = setup(path, id);
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(sent).toEqual([]);
    expect(result.current.folder).toBeUndefined();
  });
});
