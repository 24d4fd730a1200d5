import { cleanup, render, screen, waitFor } from '@testing-library/react';
import { useState } from 'react';
import { userEvent } from 'vitest/browser';
import { afterEach, describe, expect, it } from 'vitest';
import '../../../../index.css';
import '../../../../utils/startup/i18n';
import type { User } from '../../../../js/types';
import { Dialog } from '../../../../prismel/components/Dialog';
import { ThemeProvider } from '../../../../prismel/providers/ThemeProvider';
import { UsersDropdown } from '.';

document.documentElement.dataset.theme = 'light';

const team: User[] = [
  { id: 'ada', firstname: 'Ada', lastname: 'Lovelace' },
  { id: 'ben', firstname: 'Ben', lastname: 'Okafor' },
  { id: 'dan', firstname: 'Dan', lastname: 'Brown' },
];

// The picker as the space dialog holds it: inside a modal dialog, which traps the focus.
function InDialog() {
  const [users, setUsers] = useState<User[]>([]);
  return (
    <ThemeProvider>
      <Dialog open>
        <Dialog.Content aria-describedby={undefined}>
          <Dialog.Title>Members</Dialog.Title>
          <output data-testid="chosen">{users.map((u) => u.id).join(',')}</output>
          <UsersDropdown allUsers={team} users={users} update={setUsers}>
            <button type="button">Add member</button>
          </UsersDropdown>
        </Dialog.Content>
      </Dialog>
    </ThemeProvider>
  );
}

afterEach(cleanup);

describe('the member picker with a real keyboard and pointer', () => {
  it('keeps the typing in its search field while the pointer crosses the rows', async () => {
    render(<InDialog />);
    await userEvent.click(screen.getByRole('button', { name: 'Add member' }));
    const search = await screen.findByRole('searchbox', { name: 'Search by name' });
    await waitFor(() => expect(document.activeElement).toBe(search));

    await userEvent.hover(screen.getByRole('menuitemcheckbox', { name: 'Ben Okafor' }));
    await userEvent.hover(screen.getByRole('menuitemcheckbox', { name: 'Ada Lovelace' }));
    await userEvent.keyboard('bRo');
    expect(search).toHaveProperty('value', 'bRo');
    expect(screen.getAllByRole('menuitemcheckbox')).toEqual([
      screen.getByRole('menuitemcheckbox', { name: 'Dan Brown' }),
    ]);

    await userEvent.click(screen.getByRole('menuitemcheckbox', { name: 'Dan Brown' }));
    expect(screen.getByTestId('chosen').textContent).toBe('dan');
    // Escape closes the picker, not the dialog around it.
    await userEvent.keyboard('{Escape}');
    await waitFor(() => expect(screen.queryByRole('menu')).toBeNull());
    expect(screen.getByRole('dialog', { name: 'Members' })).toBeTruthy();
  });
});
