import type { ReactNode } from 'react';
import { Skeleton } from '../../../../prismel/components/Skeleton';

/** The frame of a list screen's placeholder: its header row (icon, title, two buttons), then the body. */
export function ListScreenLoader({ name, children }: { name: string; children: ReactNode }) {
  return (
    <div data-loader={name} aria-busy="true" className="flex h-full w-full flex-col gap-6 p-6">
      <div className="flex items-center gap-3">
        <Skeleton width={28} height={28} />
        <Skeleton width={140} height={20} />
        <div className="flex-1" />
        <Skeleton width={88} height={32} />
        <Skeleton width={32} height={32} />
      </div>
      {children}
    </div>
  );
}
