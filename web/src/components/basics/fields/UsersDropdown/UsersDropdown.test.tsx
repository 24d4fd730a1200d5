import { act, cleanup, fireEvent, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import '../../../../utils/startup/i18n';
import type { User } from '../../../../js/types';
import { renderWithProviders } from '../../../../test/render';
import { UsersDropdown } from '.';

const person = (id: string, firstname: string, lastname: string, photo = true): User => ({
  id,
  firstname,
  lastname,
  email: `${id}@x.test`,
  ...(photo ? { profileImg: `/img/${id}.png` } : {}),
});
const ada = person('ada', 'Ada', 'Lovelace');
const ben = person('ben', 'Ben', 'Okafor');
const chloe = person('chloe', 'Chloé', 'Durand');
const dan = person('dan', 'Dan', 'Brown', false);
const invited = {
  id: 'inv',
  firstname: null,
  lastname: null,
  email: 'invited@x.test',
} as unknown as User;
const team = [ada, ben, chloe, dan, invited];

function renderPicker(users: User[], allUsers: User[] = team, limit?: number) {
  const update = vi.fn();
  renderWithProviders(
    <UsersDropdown allUsers={allUsers} users={users} update={update} limit={limit} />,
  );
  return update;
}

function openMenu() {
  fireEvent.pointerDown(screen.getAllByRole('button')[0]!, { button: 0, ctrlKey: false });
  return screen.getByRole('menu');
}

const rows = () =>
  screen.getAllByRole('menuitemcheckbox').map((row) => ({
    name: row.querySelector(':scope > span:not([aria-hidden])')?.textContent,
    checked: row.getAttribute('aria-checked'),
  }));

afterEach(cleanup);

describe('the member picker', () => {
  it.each([
    ['nobody', [], undefined, [], ''],
    [
      'four assignees, three with photos',
      [dan, ada, ben, chloe],
      undefined,
      ['Ada Lovelace', 'Ben Okafor', 'Chloé Durand'],
      '+1',
    ],
    ['two, without photos', [dan, invited], undefined, ['Dan Brown', 'invited@x.test'], ''],
    [
      'five with a limit of two',
      [ada, ben, chloe, dan, invited],
      2,
      ['Ada Lovelace', 'Ben Okafor'],
      '+3',
    ],
  ] as const)('draws %s on its trigger', (_name, users, limit, avatars, badge) => {
    renderPicker([...users], team, limit);
    const trigger = screen.getByRole('button');
    expect(
      within(trigger)
        .queryAllByRole('img')
        .map((img) => img.getAttribute('aria-label')),
    ).toEqual(avatars);
    if (badge) expect(trigger.textContent).toContain(badge);
    else expect(trigger.textContent).not.toMatch(/\+\d/);
    if (users.length === 0) expect(trigger.textContent).toBe('No users assigned');
    else expect(trigger.textContent).not.toContain('No users assigned');
  });

  it('mounts its rows only while open, with the search field focused', () => {
    renderPicker([ben]);
    expect(screen.queryAllByRole('menuitemcheckbox')).toEqual([]);
    openMenu();
    expect(document.activeElement).toBe(screen.getByRole('searchbox', { name: 'Search by name' }));
    expect(rows()).toEqual([
      { name: 'Ada Lovelace', checked: 'false' },
      { name: 'Ben Okafor', checked: 'true' },
      { name: 'Chloé Durand', checked: 'false' },
      { name: 'Dan Brown', checked: 'false' },
      { name: 'invited@x.test', checked: 'false' },
    ]);
    // Arrow down goes from the field to the rows.
    fireEvent.keyDown(document.activeElement!, { key: 'ArrowDown' });
    expect(document.activeElement).toBe(
      screen.getByRole('menuitemcheckbox', { name: 'Ada Lovelace' }),
    );
  });

  it('lists the members whose full name holds the search text, in any case, keeping the focus', async () => {
    renderPicker([]);
    openMenu();
    const search = screen.getByRole('searchbox', { name: 'Search by name' });
    fireEvent.keyDown(search, { key: 'b' });
    fireEvent.change(search, { target: { value: 'B' } });
    expect(rows().map((r) => r.name)).toEqual(['Ben Okafor', 'Dan Brown']);
    // Letters typed into the field are not the menu's type-ahead, which moves the focus late.
    await act(() => new Promise((resolve) => setTimeout(resolve, 20)));
    expect(document.activeElement).toBe(search);
    // Nor does the pointer passing over a row take it.
    const row = screen.getByRole('menuitemcheckbox', { name: 'Ben Okafor' });
    fireEvent.pointerMove(row, { pointerType: 'mouse' });
    fireEvent.pointerLeave(row, { pointerType: 'mouse' });
    expect(document.activeElement).toBe(search);
    fireEvent.change(search, { target: { value: 'N BR' } });
    expect(rows().map((r) => r.name)).toEqual(['Dan Brown']);
    fireEvent.change(search, { target: { value: 'zzz' } });
    expect(screen.queryAllByRole('menuitemcheckbox')).toEqual([]);
  });

  it('appends a member not chosen and takes out a chosen one, staying open', () => {
    const update = renderPicker([ada, ben]);
    openMenu();
    fireEvent.click(screen.getByRole('menuitemcheckbox', { name: 'Chloé Durand' }));
    expect(update).toHaveBeenLastCalledWith([ada, ben, chloe]);
    fireEvent.click(screen.getByRole('menuitemcheckbox', { name: 'Ada Lovelace' }));
    expect(update).toHaveBeenLastCalledWith([ben]);
    expect(screen.getByRole('menu')).toBeTruthy();
  });

  it('shows a pending member by address, dimmed, and refuses it with a toast', async () => {
    const update = renderPicker([]);
    openMenu();
    const row = screen.getByRole('menuitemcheckbox', { name: 'invited@x.test' });
    expect(row.getAttribute('aria-disabled')).toBe('true');
    expect(row.className).toContain('opacity-50');
    expect(within(row).getByText('I', { selector: 'span' })).toBeTruthy();
    fireEvent.click(row);
    expect(await screen.findByText('User must register first')).toBeTruthy();
    expect(
      screen.getByText('This user needs to complete registration before being invited to a space.'),
    ).toBeTruthy();
    expect(update).not.toHaveBeenCalled();
  });

  it('says so when nobody else is in the team', () => {
    renderPicker([], []);
    openMenu();
    expect(screen.getByText('You are the only member of the team.')).toBeTruthy();
  });

  it('opens on the trigger the host gives', () => {
    const update = vi.fn();
    renderWithProviders(
      <UsersDropdown allUsers={team} users={[]} update={update}>
        <button type="button">Add member</button>
      </UsersDropdown>,
    );
    expect(screen.queryByText('No users assigned')).toBeNull();
    fireEvent.pointerDown(screen.getByRole('button', { name: 'Add member' }), { button: 0 });
    fireEvent.click(screen.getByRole('menuitemcheckbox', { name: 'Ben Okafor' }));
    expect(update).toHaveBeenCalledWith([ben]);
  });
});
