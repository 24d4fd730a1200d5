import { useTeam } from '../../../../hooks/use-team';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { Icon, hvMuLogo } from '../../../../prismel/components/Icons';
import { TeamSelectorContent } from './TeamSelectorContent';

/** The team button at the top of the icon rail, opening the team switcher. */
export function Workspaces() {
  const state = useTeam();
  const { team } = state;
  return (
    <DropdownMenu>
      <DropdownMenu.Trigger>
        <button
          type="button"
          aria-label={team.name || 'Halvenrod'}
          data-testid="team-button"
          className="flex size-11 shrink-0 items-center justify-center rounded-lg bg-blue outline-none transition-opacity hover:opacity-90 focus-visible:ring-2 focus-visible:ring-blue/40"
        >
          {team.logo ? (
            <img src={team.logo} alt="" className="max-h-7 max-w-[42px] object-contain" />
          ) : (
            <Icon icon={hvMuLogo} size="large" className="brightness-0 invert" />
          )}
        </button>
      </DropdownMenu.Trigger>
      <DropdownMenu.Content position="right" align="start" sideOffset={8} className="min-w-[260px]">
        <TeamSelectorContent {...state} />
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}

export default Workspaces;
