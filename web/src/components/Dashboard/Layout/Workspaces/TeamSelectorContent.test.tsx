import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import '../../../../utils/startup/i18n';
import type { Team } from '../../../../js/types';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { TeamSelectorContent } from './TeamSelectorContent';

afterEach(cleanup);

const teams: Team[] = [
  { id: 't1', name: 'Demo Team', logo: 'data:image/png;base64,AA' },
  { id: 't2', name: '' },
  { id: 't3', name: 'Side' },
];

function show(currentId: string) {
  const actions = {
    changeTeam: vi.fn(() => Promise.resolve()),
    handleCreate: vi.fn(),
    navigateToTeam: vi.fn(),
  };
  render(
    <DropdownMenu open>
      <DropdownMenu.Trigger>
        <button type="button">teams</button>
      </DropdownMenu.Trigger>
      <DropdownMenu.Content>
        <TeamSelectorContent team={{ id: currentId }} teams={teams} {...actions} />
      </DropdownMenu.Content>
    </DropdownMenu>,
  );
  const rows = within(screen.getByRole('group')).getAllByRole('menuitem');
  return { ...actions, rows };
}

describe('TeamSelectorContent', () => {
  it('lists my teams in order, a nameless one as the product, the current one marked', () => {
    const { rows } = show('t3');
    expect(rows.map((row) => row.textContent)).toEqual(['Demo Team', 'Halvenrod', 'Side']);
    expect(rows.map((row) => row.hasAttribute('data-current'))).toEqual([false, false, true]);
    expect(within(rows[2]!).getByLabelText('current')).toBeTruthy();
  });

  it.each([
    ['another team', 't1', 0],
    ['the current team, which still switches', 't3', 2],
  ])('choosing %s runs the switch for it', (_case, currentId, at) => {
    const { rows, changeTeam } = show(currentId);
    fireEvent.click(rows[at]!);
    expect(changeTeam).toHaveBeenCalledWith(teams[at]);
  });

  it('offers a new team and the team settings', () => {
    const { handleCreate, navigateToTeam } = show('t1');
    fireEvent.click(screen.getByRole('menuitem', { name: 'Create New Team' }));
    expect(handleCreate).toHaveBeenCalledTimes(1);
    cleanup();
    const second = show('t1');
    fireEvent.click(screen.getByRole('menuitem', { name: 'Team Settings' }));
    expect(second.navigateToTeam).toHaveBeenCalledTimes(1);
    expect(navigateToTeam).not.toHaveBeenCalled();
  });
});
