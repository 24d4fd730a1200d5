import { ApolloClient, InMemoryCache } from '@apollo/client';
import { act, cleanup, fireEvent, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { renderWithProviders } from '../../../test/render';
import { scriptedLink } from '../../../test/scripted-link';
import { Header, type HeaderProps } from '.';

afterEach(cleanup);

const FOLDERS: Record<string, object> = {
  f1: { __typename: 'Folder', id: 'f1', name: 'Legal', upfolder: null },
  f2: {
    __typename: 'Folder',
    id: 'f2',
    name: 'Contracts',
    upfolder: { __typename: 'Folder', id: 'f1' },
  },
};
const TAGS = [
  { __typename: 'Tag', id: 'l1', name: 'Sprint 4', isSprint: true },
  { __typename: 'Tag', id: 'g1', name: 'urgent', isSprint: false },
];

function open(path: string, props: Partial<HeaderProps> = {}) {
  const { link, sent } = scriptedLink({
    GetFolder: ({ folder }) => FOLDERS[folder as string] ?? new Error('Folder not found'),
    GetTags: () => TAGS,
  });
  const client = new ApolloClient({ cache: new InMemoryCache(), link });
  renderWithProviders(<Header title="Section" menu={<span>menu</span>} {...props} />, {
    client,
    path,
    routes: ['/:project/:category?/:id?/d/:id2', '/:project/:category?/:id?/:id2?'],
  });
  return { sent };
}

const location = () => screen.getByTestId('location').textContent;
const title = () => screen.getByRole('button', { name: 'Section' });

describe('Header', () => {
  it('inside a folder of the overview files, the title returns to the overview files root', async () => {
    const { sent } = open('/overview/files/f2');
    fireEvent.click(await screen.findByRole('button', { name: 'Contracts' }));
    expect(location()).toBe('/overview/files/f2');
    fireEvent.click(title());
    expect(location()).toBe('/overview/files');
    expect(sent.map((s) => [s.operation, s.variables])).toEqual([['GetFolder', { folder: 'f2' }]]);
  });

  it('inside a nested document folder, "..." opens the parent among the documents', async () => {
    open('/p1/docs/f2');
    fireEvent.click(await screen.findByRole('button', { name: 'Parent folder' }));
    expect(location()).toBe('/p1/docs/f1');
    expect(await screen.findByRole('button', { name: 'Legal' })).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Parent folder' })).toBeNull();
  });

  it('at the root of a category the title takes no pointer events', () => {
    open('/p1/files');
    expect(title().className).toContain('pointer-events-none');
  });

  it('names the list of the tasks screen, and "Unassigned"', async () => {
    const { sent } = open('/p1/tasks/l1');
    expect(await screen.findByText('Sprint 4')).toBeTruthy();
    expect(sent.map((s) => [s.operation, s.variables])).toEqual([['GetTags', { project: 'p1' }]]);
    cleanup();
    open('/p1/tasks/unassigned');
    expect(screen.getByText('Unassigned')).toBeTruthy();
  });

  it('opens the search, and an empty search closes again when left', () => {
    const onSearch = vi.fn();
    open('/p1/tasks', { onSearch });
    fireEvent.click(screen.getByRole('button', { name: 'Search' }));
    const field = screen.getByPlaceholderText('Search...');
    expect(document.activeElement).toBe(field);
    fireEvent.blur(field);
    expect(screen.queryByPlaceholderText('Search...')).toBeNull();
    expect(screen.getByRole('button', { name: 'Search' })).toBeTruthy();
    expect(onSearch).not.toHaveBeenCalled();
  });

  it('keeps a search with text open, and its clear button empties it and refocuses', () => {
    const onSearch = vi.fn();
    open('/p1/files', { onSearch });
    fireEvent.click(screen.getByRole('button', { name: 'Search' }));
    const field = screen.getByPlaceholderText('Search...');
    fireEvent.change(field, { target: { value: 'invoice' } });
    expect(onSearch).toHaveBeenLastCalledWith('invoice');
    fireEvent.blur(field);
    expect(screen.getByPlaceholderText('Search...')).toBe(field);
    act(() => screen.getByRole('button', { name: 'Clear' }).click());
    expect(onSearch).toHaveBeenLastCalledWith('');
    expect(document.activeElement).toBe(screen.getByPlaceholderText('Search...'));
  });

  it('offers no search while a document is open', () => {
    open('/p1/docs/d/d9');
    expect(screen.queryByRole('button', { name: 'Search' })).toBeNull();
  });

  it('basic: reads nothing and shows only the title, the children and the menu', async () => {
    const { sent } = open('/p1/files/f2', { basic: true, children: <span>extra</span> });
    expect(screen.getByText('menu')).toBeTruthy();
    expect(screen.getByText('extra')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Search' })).toBeNull();
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(sent).toEqual([]);
    expect(screen.queryByText('Contracts')).toBeNull();
  });

  it('shows the menu only on a screen with a category unless basic', () => {
    open('/p1');
    expect(screen.queryByText('menu')).toBeNull();
    cleanup();
    open('/p1/chats');
    expect(screen.getByText('menu')).toBeTruthy();
  });

  it('passes other attributes to its element', () => {
    open('/p1/files', { 'aria-label': 'Files header' });
    expect(screen.getByLabelText('Files header').className).toContain('h-12');
  });

  it('waits for the folder before showing it', async () => {
    open('/p1/files/f1');
    expect(screen.queryByRole('button', { name: 'Legal' })).toBeNull();
    await waitFor(() => expect(screen.getByRole('button', { name: 'Legal' })).toBeTruthy());
  });
});
