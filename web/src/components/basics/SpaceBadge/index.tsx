import { Avatar } from '../../../prismel/components/Avatar';
import { Icon, hvMuLogoPersonal } from '../../../prismel/components/Icons';
import type { IconSize } from '../../../prismel/components/Icons';
import { cn } from '../../../prismel/utils/cn';
import type { Project } from '../../../js/types';

export type SpaceBadgeSize = '3xsmall' | '2xsmall' | 'xsmall' | 'small';

export interface SpaceBadgeProps {
  space: Partial<Project> | null | undefined;
  size?: SpaceBadgeSize;
  showName?: boolean;
  className?: string;
  nameClassName?: string;
}

const PERSONAL_BOX: Record<SpaceBadgeSize, { box: string; icon: IconSize }> = {
  '3xsmall': { box: 'size-4', icon: '2xsmall' },
  '2xsmall': { box: 'size-5', icon: 'xsmall' },
  xsmall: { box: 'size-6', icon: 'medium' },
  small: { box: 'size-8', icon: 'large' },
};

/** A space's mark and name. */
export function SpaceBadge({
  space,
  size = '2xsmall',
  showName = true,
  className,
  nameClassName,
}: SpaceBadgeProps) {
  if (!space) return null;
  const personal = PERSONAL_BOX[size];
  return (
    <span className={cn('inline-flex min-w-0 items-center gap-1.5', className)}>
      {space.isPersonal ? (
        <span
          data-testid="space-badge-personal"
          className={cn(
            'flex shrink-0 items-center justify-center rounded-xsmall border border-primaryBorder bg-primary',
            personal.box,
          )}
        >
          <Icon icon={hvMuLogoPersonal} size={personal.icon} />
        </span>
      ) : (
        <Avatar size={size} variant="primary">
          {space.logo ? <Avatar.Image src={space.logo} alt="" /> : null}
          <Avatar.Fallback
            className="font-semibold text-white"
            style={{ backgroundColor: space.color || undefined }}
          >
            {(space.name?.[0] ?? 'U').toUpperCase()}
          </Avatar.Fallback>
        </Avatar>
      )}
      {showName ? (
        <span className={cn('truncate text-sm font-medium text-secondaryText', nameClassName)}>
          {space.name}
        </span>
      ) : null}
    </span>
  );
}
