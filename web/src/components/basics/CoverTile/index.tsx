import type { ReactNode } from 'react';

/** The square that holds an icon where a card would show a cover. */
export function CoverTile({ children }: { children?: ReactNode }) {
  return (
    <div className="flex size-11 shrink-0 items-center justify-center rounded-small border border-primaryBorder bg-surface-1 shadow-primary transition-transform duration-200 ease-out group-hover:-translate-y-0.5 motion-reduce:transition-none motion-reduce:group-hover:translate-y-0">
      {children}
    </div>
  );
}
