import type { ReactNode } from 'react';
import { cn } from '../../../prismel/utils/cn';

/** A row's caption, and a blue dot beside the value when the setting is not at rest. */
export function Caption({ children }: { children: ReactNode }) {
  return <span className="flex-1 text-sm text-secondaryText">{children}</span>;
}

export function ChangedDot({ shown }: { shown: boolean }) {
  return (
    <span
      aria-hidden
      data-testid={shown ? 'changed-dot' : undefined}
      className={cn('size-1.5 rounded-full bg-blue', !shown && 'invisible')}
    />
  );
}
