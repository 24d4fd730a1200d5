import type { ComponentType } from 'react';
import { useTranslation } from 'react-i18next';
import { useSpaceData } from '../../../../hooks/spaces/use-space-data';
import { useUsers } from '../../../../hooks/users/use-users';
import type { ID, Task, User } from '../../../../js/types';
import { Avatar } from '../../../../prismel/components/Avatar';
import { Icon, hvClose } from '../../../../prismel/components/Icons';
import { cn } from '../../../../prismel/utils/cn';
import { memberName } from '../../fields/UsersDropdown/members';
import type { TaskMenuItemProps } from './menu-parts';

export interface ListUsersProps {
  task: Pick<Task, 'project' | 'users'>;
  Item: ComponentType<TaskMenuItemProps>;
  /** A member was chosen: the caller toggles them in or out of the assignees. */
  onClick: (userId: ID) => void;
}

/** The members of the task's space, the assigned ones marked, each toggled by a choice. */
export function ListUsers({ task, Item, onClick }: ListUsersProps) {
  const { t } = useTranslation();
  const { space, resolveProject } = useSpaceData({ projectId: task.project?.id ?? undefined });
  const { resolveUsers } = useUsers();
  // My spaces carry their members from the directory; any other space is resolved here.
  const members: User[] =
    space?.users ??
    resolveUsers(resolveProject(task.project ?? undefined)?.users ?? []).filter(
      (user) => !!user?.id,
    );
  const assigned = new Set((task.users ?? []).map((user) => user.id));
  if (members.length === 0) {
    return (
      <p className="px-2.5 py-2 text-sm text-tertiaryText">
        {t('task_menu.all_users_assigned', 'All users are Assigned')}
      </p>
    );
  }
  return (
    <>
      {members.map((user) => {
        const chosen = assigned.has(user.id);
        const name = memberName(user);
        return (
          <Item
            key={user.id}
            role="menuitemcheckbox"
            aria-checked={chosen}
            className={cn('group/user', chosen && 'bg-selected opacity-60')}
            onSelect={() => onClick(user.id)}
          >
            <Avatar size="2xsmall" aria-hidden className="shrink-0 rounded-full">
              {user.profileImg ? <Avatar.Image src={user.profileImg} alt="" /> : null}
              <Avatar.Fallback className="text-[10px]">
                {name.slice(0, 1).toUpperCase()}
              </Avatar.Fallback>
            </Avatar>
            <span className="max-w-[140px] flex-1 truncate">{name}</span>
            {chosen ? (
              <Icon
                icon={hvClose}
                size="small"
                color="tertiaryText"
                className="opacity-0 group-hover/user:opacity-100"
              />
            ) : null}
          </Item>
        );
      })}
    </>
  );
}
