import { Avatar } from '../../../../prismel/components/Avatar';
import { Tooltip } from '../../../../prismel/components/Tooltip';
import type { User } from '../../../../js/types';

export function personName(user: Partial<User>): string {
  const full = [user.firstname, user.lastname].filter(Boolean).join(' ').trim();
  return full || user.email || 'Unknown';
}

function initial(user: Partial<User>): string {
  return (user.firstname?.[0] ?? user.email?.[0] ?? 'U').toUpperCase();
}

/** Overlapping extra-small avatars, each naming its person on hover. */
export function People({ users }: { users: Partial<User>[] }) {
  return (
    <span className="flex items-center -space-x-1.5">
      {users.map((user, index) => (
        <Tooltip key={user.id ?? index}>
          <Tooltip.Trigger>
            <span className="inline-flex rounded-[5px] ring-2 ring-primary">
              <Avatar size="xsmall" variant="primary" aria-label={personName(user)}>
                {user.profileImg ? <Avatar.Image src={user.profileImg} alt="" /> : null}
                <Avatar.Fallback className="bg-secondary text-[10px]">
                  {initial(user)}
                </Avatar.Fallback>
              </Avatar>
            </span>
          </Tooltip.Trigger>
          <Tooltip.Content>{personName(user)}</Tooltip.Content>
        </Tooltip>
      ))}
    </span>
  );
}
