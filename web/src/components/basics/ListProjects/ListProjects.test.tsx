import { ApolloClient, InMemoryCache } from '@apollo/client';
import { cleanup, fireEvent, screen } from '@testing-library/react';
import type { ReactNode } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { projectRow } from '../../../test/fixtures';
import { renderWithProviders } from '../../../test/render';
import { scriptedLink } from '../../../test/scripted-link';
import { ListProjects, type ListProjectsProps } from '.';

const ME = { __typename: 'User', id: 'u1', isAuth: true };
const SPACES = [
  projectRow('p1', { name: 'Launch', position: 1, users: [ME] }),
  projectRow('me', { name: 'Personal', isPersonal: true, position: null, users: [ME] }),
  projectRow('p2', { name: 'design', position: 2, color: '#336699', users: [ME] }),
  // Listed by the service but not mine: never offered.
  projectRow('p9', { name: 'Elsewhere', position: 0, users: [{ __typename: 'User', id: 'u2' }] }),
];

function Item({ onClick, children }: { onClick?: () => void; children?: ReactNode }) {
  return (
    <button type="button" onClick={onClick}>
      {children}
    </button>
  );
}

beforeEach(() => {
  document.cookie = `user=${encodeURIComponent(JSON.stringify({ id: 'u1' }))}`;
});
afterEach(() => {
  cleanup();
  document.cookie = 'user=; expires=Thu, 01 Jan 1970 00:00:00 GMT';
});

async function open(props: Partial<ListProjectsProps>) {
  const { link } = scriptedLink({ GetProjects: () => SPACES });
  const client = new ApolloClient({ cache: new InMemoryCache(), link });
  const onClick = vi.fn();
  renderWithProviders(<ListProjects Item={Item} onClick={onClick} {...props} />, { client });
  await screen.findAllByRole('button');
  const names = () => screen.queryAllByRole('button').map((button) => button.textContent);
  return { onClick, names };
}

describe('ListProjects', () => {
  it('for an item of another space lists the personal space first, then the others in order', async () => {
    const { names, onClick } = await open({ element: { project: { id: 'p2' } } });
    expect(names()).toEqual(['Personal', 'LLaunch']);
    fireEvent.click(screen.getByRole('button', { name: 'LLaunch' }));
    expect(onClick).toHaveBeenCalledExactlyOnceWith(expect.objectContaining({ id: 'p1' }));
  });

  it('for an item of the personal space lists every other space but not the personal one', async () => {
    const { names } = await open({ projectId: 'me', element: { project: 'p1' } });
    expect(names()).toEqual(['LLaunch', 'Ddesign']);
  });

  it('draws a space without logo as the upper-case first letter on its colour', async () => {
    await open({ projectId: 'p1' });
    const letter = screen.getByText('D');
    expect(letter.style.backgroundColor).toBe('rgb(51, 102, 153)');
  });

  it('offers "Clear Space" first when asked, which chooses no space', async () => {
    const { names, onClick } = await open({ projectId: 'p1', enableClearButton: true });
    expect(names()[0]).toBe('CClear Space');
    fireEvent.click(screen.getByRole('button', { name: 'CClear Space' }));
    expect(onClick).toHaveBeenCalledExactlyOnceWith(null);
  });
});
