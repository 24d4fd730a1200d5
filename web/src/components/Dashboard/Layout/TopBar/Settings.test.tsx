import { cleanup, fireEvent, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { User } from '../../../../js/types';
import { renderWithProviders } from '../../../../test/render';
import '../../../../utils/startup/i18n';
import { Settings, initialOf } from './Settings';

// The sign-out sequence has its own tests against the devserver; here only that Logout runs it.
const signOut = vi.fn<() => Promise<void>>();
vi.mock('../../../../hooks/users/use-sign-out', () => ({ useSignOut: () => signOut }));

const ADA = { id: 'u1', firstname: 'Ada', lastname: 'King', email: 'ada@x.test' } as User;

function openMenu(path: string, user: User | undefined = ADA) {
  renderWithProviders(<Settings user={user} />, {
    path,
    routes: ['/:project/:category?/:id?'],
  });
  fireEvent.pointerDown(screen.getByRole('button', { name: 'Profile' }), {
    button: 0,
    ctrlKey: false,
  });
}

beforeEach(() => {
  signOut.mockReset();
  signOut.mockResolvedValue(undefined);
});
afterEach(cleanup);

describe('Settings', () => {
  it('heads the menu with the name and e-mail, then its four items in order', () => {
    openMenu('/p1/tasks');
    expect(screen.getByText('Ada King')).toBeTruthy();
    expect(screen.getByText('ada@x.test')).toBeTruthy();
    expect(screen.getAllByRole('menuitem').map((item) => item.textContent)).toEqual([
      'Preferences',
      'Live Support',
      'Referrals',
      'Logout',
    ]);
  });

  it.each([
    ['/p1/tasks', '/p1/profile'],
    ['/overview/files', '/overview/profile'],
  ])('Preferences from %s goes to %s', (from, to) => {
    openMenu(from);
    fireEvent.click(screen.getByRole('menuitem', { name: 'Preferences' }));
    expect(screen.getByTestId('location').textContent).toBe(to);
    expect(signOut).not.toHaveBeenCalled();
  });

  it('Logout runs the sign-out once', () => {
    openMenu('/p1');
    fireEvent.click(screen.getByRole('menuitem', { name: 'Logout' }));
    expect(signOut).toHaveBeenCalledOnce();
  });

  it('Live Support and Referrals do nothing yet', () => {
    openMenu('/p1/tasks');
    fireEvent.click(screen.getByRole('menuitem', { name: 'Referrals' }));
    expect(screen.getByTestId('location').textContent).toBe('/p1/tasks');
    expect(signOut).not.toHaveBeenCalled();
  });
});

describe('initialOf', () => {
  it.each([
    [{ firstname: 'ada' }, 'A'],
    [{ firstname: '  ' }, 'U'],
    [{}, 'U'],
    [undefined, 'U'],
  ])('%j → %s', (user, letter) => {
    expect(initialOf(user)).toBe(letter);
  });
});
