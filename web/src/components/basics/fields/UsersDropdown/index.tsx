import { useMemo, useRef, useState } from 'react';
import type { ComponentPropsWithRef, KeyboardEvent, ReactElement } from 'react';
import { useTranslation } from 'react-i18next';
import { useLightTranslation } from '../../../../hooks/general/use-light-translation';
import {
  keepSearchFocus,
  useMenuSearchFocus,
} from '../../../../hooks/general/use-menu-search-focus';
import { BRAIN_USER_ID, useUsers } from '../../../../hooks/users/use-users';
import type { User } from '../../../../js/types';
import { Avatar } from '../../../../prismel/components/Avatar';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { Icon, hvCheck } from '../../../../prismel/components/Icons';
import { Input } from '../../../../prismel/components/Input';
import { cn } from '../../../../prismel/utils/cn';
import { dispatchToast } from '../../../../prismel/utils/toast';
import {
  assigneeAvatars,
  isPendingMember,
  memberName,
  searchMembers,
  toggleMember,
} from './members';

export interface UsersDropdownProps {
  /**
   * Everyone who can be chosen; when left out, the team's people but the assistant, read only
   * while the menu is open.
   */
  allUsers?: readonly User[];
  /** The members chosen now, in their order. */
  users: readonly User[];
  update: (users: User[]) => void;
  /** How many avatars the trigger draws before it counts the rest. */
  limit?: number;
  /** The host's own trigger, instead of the avatars. */
  children?: ReactElement;
  /** Starts open, for showing the menu without a click. */
  defaultOpen?: boolean;
}

// Named for the trigger, where the avatars stand for the members; hidden in a menu row,
// whose text already names the member.
function MemberAvatar({ user, named }: { user: User; named: boolean }) {
  const name = memberName(user);
  return (
    <Avatar
      size="xsmall"
      variant={named ? 'secondary' : 'default'}
      {...(named ? { role: 'img', 'aria-label': name } : { 'aria-hidden': true })}
      className={cn('rounded-full', named ? 'bg-secondary' : 'bg-primary')}
    >
      {user.profileImg ? <Avatar.Image src={user.profileImg} alt="" /> : null}
      <Avatar.Fallback className="text-[10px]">{name.slice(0, 1).toUpperCase()}</Avatar.Fallback>
    </Avatar>
  );
}

// The menu's trigger hands its props and ref down to this button.
export function AvatarsTrigger({
  users,
  limit,
  ...button
}: ComponentPropsWithRef<'button'> & { users: readonly User[]; limit: number }) {
  const { t } = useLightTranslation();
  const { shown, more } = assigneeAvatars(users, limit);
  return (
    <button
      type="button"
      {...button}
      title={users.map(memberName).join(', ') || undefined}
      className="flex h-7 items-center rounded-small px-1 text-xs text-secondaryText hover:bg-hover"
    >
      {users.length === 0 ? (
        t('taskmanagement.nousers', 'No users assigned')
      ) : (
        <span className="flex items-center -space-x-1.5">
          {shown.map((user) => (
            <MemberAvatar key={user.id} user={user} named />
          ))}
          {more > 0 ? (
            <span className="relative flex h-6 min-w-6 items-center justify-center rounded-full border border-primaryBorder bg-secondary px-1 text-[10px] font-semibold text-primaryText">
              +{more}
            </span>
          ) : null}
        </span>
      )}
    </button>
  );
}

type MembersMenuProps = Omit<UsersDropdownProps, 'children' | 'limit' | 'defaultOpen'> & {
  allUsers: readonly User[];
};

function TeamMembersMenu(props: Omit<MembersMenuProps, 'allUsers'>) {
  const { users: directory } = useUsers();
  const people = useMemo(() => directory.filter((user) => user.id !== BRAIN_USER_ID), [directory]);
  return <MembersMenu {...props} allUsers={people} />;
}

function MembersMenu({ allUsers, users, update }: MembersMenuProps) {
  const { t } = useTranslation();
  const [search, setSearch] = useState('');
  const input = useRef<HTMLInputElement>(null);
  const found = searchMembers(allUsers, search);

  // This runs before the menu's own focusing on mount.
  useMenuSearchFocus(input);

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    // The menu's type-ahead would otherwise jump to a row on every letter typed.
    event.stopPropagation();
    if (event.key === 'ArrowDown') {
      event.preventDefault();
      event.currentTarget
        .closest('[role="menu"]')
        ?.querySelector<HTMLElement>('[role="menuitemcheckbox"]')
        ?.focus();
    }
  };

  const choose = (user: User) => {
    if (isPendingMember(user)) {
      dispatchToast({
        variant: 'info',
        title: t('toasts.user_must_register', 'User must register first'),
        description: t(
          'toasts.user_must_register_description',
          'This user needs to complete registration before being invited to a space.',
        ),
      });
      return;
    }
    update(toggleMember(users, user));
  };

  return (
    <div className="flex flex-col">
      <div className="sticky top-0 z-10 -mx-1.5 -mt-1.5 mb-1 bg-primary p-1.5">
        <Input
          ref={input}
          type="search"
          fontSize="small"
          value={search}
          aria-label={t('profile.admins.searchbyname', 'Search by name')}
          placeholder={t('profile.admins.searchbyname', 'Search by name')}
          onChange={(event) => setSearch(event.target.value)}
          onKeyDown={onKeyDown}
          className="pl-2"
        />
      </div>
      {allUsers.length === 0 ? (
        <p className="px-2.5 py-2 text-xs text-secondaryText">
          {t('taskmanagement.onlymember', 'You are the only member of the team.')}
        </p>
      ) : null}
      {found.map((user) => {
        const chosen = users.some((m) => m.id === user.id);
        const pending = isPendingMember(user);
        return (
          <DropdownMenu.Item
            key={user.id}
            role="menuitemcheckbox"
            aria-checked={chosen}
            aria-disabled={pending || undefined}
            onPointerMove={keepSearchFocus}
            onPointerLeave={keepSearchFocus}
            onSelect={(event) => {
              // The menu stays open so that several members can be chosen in a row.
              event.preventDefault();
              choose(user);
            }}
            className={cn(chosen && 'bg-selected', pending && 'opacity-50')}
          >
            <MemberAvatar user={user} named={false} />
            <span className="flex-1 truncate">{memberName(user)}</span>
            {chosen ? <Icon icon={hvCheck} size="small" color="primaryText" /> : null}
          </DropdownMenu.Item>
        );
      })}
    </div>
  );
}

/** Toggles members in and out of a list of users, with a search over their names. */
export function UsersDropdown({
  allUsers,
  users,
  update,
  limit = 3,
  children,
  defaultOpen,
}: UsersDropdownProps) {
  return (
    <DropdownMenu modal={false} defaultOpen={defaultOpen}>
      <DropdownMenu.Trigger>
        {children ?? <AvatarsTrigger users={users} limit={limit} />}
      </DropdownMenu.Trigger>
      <DropdownMenu.Content position="bottom" className="w-[300px] max-h-[300px]">
        {allUsers ? (
          <MembersMenu allUsers={allUsers} users={users} update={update} />
        ) : (
          <TeamMembersMenu users={users} update={update} />
        )}
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}

export default UsersDropdown;
