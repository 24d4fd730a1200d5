import { useTranslation } from 'react-i18next';
import { useTeamCurrent } from '../../../../../hooks/teams/use-team-current';
import { useTeamUserRemove } from '../../../../../hooks/teams/use-team-user-remove';
import { useCurrentUser } from '../../../../../hooks/users/use-current-user';
import type { User } from '../../../../../js/types';
import { Avatar } from '../../../../../prismel/components/Avatar';
import { Button } from '../../../../../prismel/components/Button';
import { ButtonIcon } from '../../../../../prismel/components/ButtonIcon';
import { DropdownMenu } from '../../../../../prismel/components/DropdownMenu';
import { Icon, hvEllipsis, hvMuLogo, hvUsers } from '../../../../../prismel/components/Icons';
import { useDialog } from '../../../../../prismel/providers/ThemeProvider';
import { useDashboardStore } from '../../../../stores/use-dashboard-store';
import { memberInitial, memberRowName, memberRows } from './member-rows';

function MemberRow({ person, onRemove }: { person: User; onRemove: () => void }) {
  const { t } = useTranslation();
  const name = memberRowName(person);
  return (
    <li
      data-testid="member-row"
      className="flex items-center gap-3 border-b border-primaryBorder py-2.5 last:border-b-0"
    >
      <Avatar size="small" className="rounded-full">
        {person.profileImg ? <Avatar.Image src={person.profileImg} alt="" /> : null}
        <Avatar.Fallback>{memberInitial(person)}</Avatar.Fallback>
      </Avatar>
      <span className="min-w-0 flex-1 truncate text-sm text-primaryText">{name}</span>
      <DropdownMenu>
        <DropdownMenu.Trigger>
          <ButtonIcon
            aria-label={`More actions for ${name}`}
            variant="ghost"
            size="small"
            shadow={false}
            icon={<Icon icon={hvEllipsis} size="small" color="secondaryText" />}
          />
        </DropdownMenu.Trigger>
        <DropdownMenu.Content align="end">
          <DropdownMenu.Item onSelect={onRemove}>{t('general.remove')}</DropdownMenu.Item>
        </DropdownMenu.Content>
      </DropdownMenu>
    </li>
  );
}

/** The team's people, each removable after a confirmation, and the way to invite more. */
export function Members() {
  const { t } = useTranslation();
  const { team } = useTeamCurrent();
  const { user: me } = useCurrentUser();
  const { removeUserTeam } = useTeamUserRemove();
  const { openDialog, showToast } = useDialog();
  const setModal = useDashboardStore((s) => s.setModal);
  const rows = memberRows(team.invited);

  const remove = async (person: User) => {
    if (!team.id) return;
    // Success is said only once the service has done it; a refusal has had its error toast.
    const answer = await removeUserTeam(team.id, person.id);
    if (!answer) return;
    showToast({
      variant: 'success',
      title: t('toasts.team_account'),
      description: t('toasts.updated'),
      icon: <Icon icon={hvMuLogo} size="small" />,
    });
  };

  const askRemove = (person: User) => {
    if (person.id === me?.id) {
      showToast({ variant: 'info', title: t('toasts.cannot_remove_self') });
      return;
    }
    // Removing someone takes away their access to every space of the team.
    openDialog({
      title: `${t('general.remove')} ${memberRowName(person)}`,
      body: `${memberRowName(person)} will lose access to this team and all of its spaces.`,
      primaryButton: {
        text: t('general.remove'),
        variant: 'cancel',
        onClick: () => void remove(person),
      },
      secondaryButton: { text: t('general.cancel'), onClick: () => undefined },
    });
  };

  return (
    <section data-testid="members-page" className="flex h-full w-full flex-col bg-primary">
      <header className="flex h-12 shrink-0 items-center gap-2 border-b border-primaryBorder px-4">
        <Icon icon={hvUsers} size="small" color="secondaryText" />
        <h1 className="text-[13px] font-medium text-primaryText">{t('general.members')}</h1>
      </header>
      <div className="min-h-0 flex-1 overflow-y-auto px-6">
        <div className="mx-auto w-full max-w-[760px] py-4">
          <p className="pb-2 text-xs font-medium text-secondaryText">
            {t('general.members')} · {rows.length}
          </p>
          <ul aria-label={t('general.members')}>
            {rows.map((person) => (
              <MemberRow key={person.id} person={person} onRemove={() => askRemove(person)} />
            ))}
          </ul>
        </div>
      </div>
      <footer className="sticky bottom-0 flex shrink-0 justify-end border-t border-primaryBorder bg-primary px-6 py-3">
        <Button variant="primary" onClick={() => setModal('inviteUser')}>
          {t('modals.invite_member')}
        </Button>
      </footer>
    </section>
  );
}

export default Members;
