import { useTranslation } from 'react-i18next';
import type { TeamState } from '../../../../hooks/use-team';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { Icon, hvCheck, hvMuLogo, hvPlus, hvSettings } from '../../../../prismel/components/Icons';
import { cn } from '../../../../prismel/utils/cn';

export type TeamSelectorContentProps = Pick<
  TeamState,
  'team' | 'teams' | 'changeTeam' | 'handleCreate' | 'navigateToTeam'
>;

function TeamMark({ logo, name }: { logo?: string | null; name: string }) {
  return (
    <span className="flex h-7 w-8 shrink-0 items-center justify-center overflow-hidden rounded-small">
      {logo ? (
        <img src={logo} alt="" className="max-h-7 max-w-8 object-contain" />
      ) : (
        <Icon icon={hvMuLogo} size="medium" aria-label={name} />
      )}
    </span>
  );
}

/** My teams to switch between, and the ways to a new team and to the team settings. */
export function TeamSelectorContent({
  team,
  teams,
  changeTeam,
  handleCreate,
  navigateToTeam,
}: TeamSelectorContentProps) {
  const { t } = useTranslation();
  return (
    <div className="flex flex-col" data-testid="team-selector">
      <p className="px-2.5 pb-1 pt-1.5 text-[11px] font-semibold uppercase tracking-wide text-tertiaryText">
        {t('profile.teams.caption')}
      </p>
      <div className="flex max-h-[300px] flex-col overflow-y-auto" role="group">
        {teams.map((row) => {
          const current = row.id === team.id;
          const name = row.name || 'Halvenrod';
          return (
            <DropdownMenu.Item
              key={row.id}
              data-current={current || undefined}
              className={cn(current && 'bg-selected')}
              onSelect={() => void changeTeam(row)}
            >
              <TeamMark logo={row.logo} name={name} />
              <span className="min-w-0 flex-1 truncate">{name}</span>
              {current ? (
                <Icon icon={hvCheck} size="small" color="blue" aria-label="current" />
              ) : null}
            </DropdownMenu.Item>
          );
        })}
      </div>
      <DropdownMenu.Separator />
      <DropdownMenu.Item onSelect={handleCreate}>
        <Icon icon={hvPlus} size="small" />
        {t('workspaces.addworkspace')}
      </DropdownMenu.Item>
      <DropdownMenu.Item onSelect={navigateToTeam}>
        <Icon icon={hvSettings} size="small" />
        {t('workspaces.workspacesettings')}
      </DropdownMenu.Item>
    </div>
  );
}
