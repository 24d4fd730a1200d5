import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router';
import { Avatar } from '../../../../prismel/components/Avatar';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { Icon, hvChrevronDown } from '../../../../prismel/components/Icons';
import type { User } from '../../../../js/types';
import { useParams } from '../../../../hooks/use-params';
import { useSignOut } from '../../../../hooks/users/use-sign-out';
import { Hint } from './Hint';

/** The letter an avatar without a picture shows. */
export function initialOf(user: Partial<User> | undefined): string {
  return (user?.firstname?.trim().charAt(0) || 'U').toUpperCase();
}

function UserAvatar({ user, size }: { user?: User; size: 'xsmall' | 'small' }) {
  return (
    <Avatar size={size}>
      {user?.profileImg ? <Avatar.Image src={user.profileImg} alt="" /> : null}
      <Avatar.Fallback>{initialOf(user)}</Avatar.Fallback>
    </Avatar>
  );
}

/** The user menu: who is signed in, the profile page, support, referrals and signing out. */
export function Settings({ user }: { user?: User }) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const { project } = useParams();
  const signOut = useSignOut();
  const [open, setOpen] = useState(false);
  const name = [user?.firstname, user?.lastname].filter(Boolean).join(' ');
  return (
    <DropdownMenu open={open} onOpenChange={setOpen}>
      <Hint label={t('profile.profile')}>
        <DropdownMenu.Trigger>
          <button
            type="button"
            aria-label={t('profile.profile')}
            className="flex items-center gap-1 rounded-full p-0.5 hover:bg-primary-hover"
          >
            <UserAvatar user={user} size="xsmall" />
            <Icon icon={hvChrevronDown} size="small" color="secondaryText" />
          </button>
        </DropdownMenu.Trigger>
      </Hint>
      <DropdownMenu.Content align="end" className="w-60">
        <div className="flex items-center gap-2 px-2 py-1.5">
          <UserAvatar user={user} size="small" />
          <div className="min-w-0">
            <p className="truncate text-sm font-medium">{name}</p>
            <p className="truncate text-xs text-secondaryText">{user?.email}</p>
          </div>
        </div>
        <DropdownMenu.Separator />
        <DropdownMenu.Item onSelect={() => void navigate(`/${project ?? 'overview'}/profile`)}>
          {t('categories.preferences')}
        </DropdownMenu.Item>
        {/* Support chat and referral widget come with their own integrations; until then inert. */}
        <DropdownMenu.Item>{t('categories.livesupport')}</DropdownMenu.Item>
        <DropdownMenu.Item>{t('categories.referrals')}</DropdownMenu.Item>
        <DropdownMenu.Separator />
        <DropdownMenu.Item onSelect={() => void signOut().catch(() => undefined)}>
          {t('categories.logout')}
        </DropdownMenu.Item>
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}
