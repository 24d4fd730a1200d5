import type { ReactNode } from 'react';
import { Button } from '../../../../prismel/components/Button';
import { Icon, hvMaximize } from '../../../../prismel/components/Icons';
import { Skeleton } from '../../../../prismel/components/Skeleton';
import { cn } from '../../../../prismel/utils/cn';

export interface CardShellProps {
  icon?: ReactNode;
  title: ReactNode;
  subtitle?: ReactNode;
  children?: ReactNode;
  left?: ReactNode;
  centre?: ReactNode;
  /** The right slot; by default the "Open" button. */
  right?: ReactNode;
  onOpen?: () => void;
}

/** The header, body and footer every card of an internal link is built from. */
export function CardShell({
  icon,
  title,
  subtitle,
  children,
  left,
  centre,
  right,
  onOpen,
}: CardShellProps) {
  return (
    <div className="flex flex-col" data-testid="link-card">
      <div className="flex items-start gap-2 border-b border-primaryBorder px-4 py-3">
        {icon ? <span className="flex h-[22px] shrink-0 items-center">{icon}</span> : null}
        <div className="min-w-0 flex-1">
          <div className="line-clamp-2 text-[15px] leading-[1.35] font-bold text-primaryText">
            {title}
          </div>
          {subtitle ? <div className="mt-0.5 text-xs text-secondaryText">{subtitle}</div> : null}
        </div>
      </div>
      {children ? (
        <div className="flex flex-col gap-2 px-4 py-3 text-sm text-secondaryText">{children}</div>
      ) : null}
      <div className="flex h-10 items-center gap-2 border-t border-primaryBorder px-3 text-xs text-secondaryText">
        <div className="flex min-w-0 flex-1 items-center gap-1.5">{left}</div>
        <div className="flex min-w-0 items-center justify-center">{centre}</div>
        <div className="flex flex-1 items-center justify-end">
          {right ??
            (onOpen ? (
              <Button
                variant="ghost"
                size="xsmall"
                startAdornment={<Icon icon={hvMaximize} size="2xsmall" />}
                onClick={onOpen}
              >
                Open
              </Button>
            ) : null)}
        </div>
      </div>
    </div>
  );
}

/** The card's layout while its data loads. */
export function CardSkeleton() {
  return (
    <div className="flex flex-col" data-testid="link-card-loading" aria-busy>
      <div className="flex items-center gap-2 border-b border-primaryBorder px-4 py-3">
        <Skeleton width={22} height={22} />
        <Skeleton height={16} className="flex-1" />
      </div>
      <div className="px-4 py-3">
        <Skeleton height={12} fullWidth />
      </div>
      <div
        className={cn('flex h-10 items-center justify-between border-t border-primaryBorder px-3')}
      >
        <Skeleton width={80} height={12} />
        <Skeleton width={48} height={20} />
      </div>
    </div>
  );
}
