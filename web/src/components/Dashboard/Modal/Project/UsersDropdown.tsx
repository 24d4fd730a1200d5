import type { ReactNode } from 'react';
import type { User } from '../../../../js/types';
import { Avatar } from '../../../../prismel/components/Avatar';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { Icon, hvCheck } from '../../../../prismel/components/Icons';
import { toggleMember } from './space-form';

export interface UsersDropdownProps {
  allUsers: readonly User[];
  users: readonly User[];
  update: (users: User[]) => void;
  children: ReactNode;
}

export function userName(user: Pick<User, 'firstname' | 'lastname' | 'email'>): string {
  return [user.firstname, user.lastname].filter(Boolean).join(' ') || (user.email ?? '');
}

/**
 * The member picker of the space dialog: toggles people of the directory in and out. A local
 * one until the shared field pickers land.
 */
export function UsersDropdown({ allUsers, users, update, children }: UsersDropdownProps) {
  return (
    <DropdownMenu modal={false}>
      <DropdownMenu.Trigger>{children}</DropdownMenu.Trigger>
      <DropdownMenu.Content position="bottom" className="w-64">
        {allUsers.map((user) => {
          const chosen = users.some((m) => m.id === user.id);
          return (
            <DropdownMenu.Item
              key={user.id}
              role="menuitemcheckbox"
              aria-checked={chosen}
              onSelect={(event) => {
                // The picker stays open so that several people can be chosen in a row.
                event.preventDefault();
                update(toggleMember(users, user));
              }}
              className="flex items-center gap-2"
            >
              <Avatar size="2xsmall">
                {user.profileImg ? <Avatar.Image src={user.profileImg} alt="" /> : null}
                <Avatar.Fallback>{userName(user).slice(0, 1).toUpperCase()}</Avatar.Fallback>
              </Avatar>
              <span className="flex-1 truncate">{userName(user)}</span>
              {chosen ? <Icon icon={hvCheck} size="small" color="primaryText" /> : null}
            </DropdownMenu.Item>
          );
        })}
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}
