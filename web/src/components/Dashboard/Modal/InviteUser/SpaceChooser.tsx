import { useTranslation } from 'react-i18next';
import type { SpaceEntry } from '../../../../hooks/spaces/use-space-data';
import type { Project } from '../../../../js/types';
import { Avatar } from '../../../../prismel/components/Avatar';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { Icon, hvMuLogoPersonal } from '../../../../prismel/components/Icons';
import { DropdownSpaceItem, ListProjects } from '../../../basics/ListProjects';

/** The drop-down of my spaces the invitation goes to; none invites to the team alone. */
export function SpaceChooser({
  space,
  onChoose,
}: {
  space: SpaceEntry | undefined;
  onChoose: (space: Project | null) => void;
}) {
  const { t } = useTranslation();
  const placeholder = `${t('general.selectspace')} ${t('general.space')}`;
  return (
    <DropdownMenu>
      <DropdownMenu.Trigger>
        <button
          type="button"
          aria-label={placeholder}
          data-testid="invite-space"
          className="flex h-9 w-full items-center gap-2 rounded-small border border-primaryBorder px-2.5 text-left text-sm hover:bg-secondary-hover"
        >
          {space ? (
            <Avatar size="2xsmall" variant="primary">
              {space.logo ? <Avatar.Image src={space.logo} alt="" /> : null}
              <Avatar.Fallback
                className="text-[10px] font-semibold text-white"
                style={{ backgroundColor: space.color || undefined }}
              >
                {(space.name?.[0] ?? 'P').toUpperCase()}
              </Avatar.Fallback>
            </Avatar>
          ) : (
            <Icon icon={hvMuLogoPersonal} size="small" />
          )}
          <span className={space ? 'truncate text-primaryText' : 'truncate text-tertiaryText'}>
            {space ? space.name : placeholder}
          </span>
        </button>
      </DropdownMenu.Trigger>
      <DropdownMenu.Content align="start" className="min-w-64">
        <ListProjects
          Item={DropdownSpaceItem}
          onClick={onChoose}
          enableClearButton
          {...(space ? { projectId: space.id } : {})}
        />
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}
