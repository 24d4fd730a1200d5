import type { ReactNode } from 'react';
import { cn } from '../../../../prismel/utils/cn';

export interface PanelProps {
  title: string;
  /** What the block shows, as its heading's hint. */
  info?: string;
  /** Beside the title, on the right. */
  action?: ReactNode;
  className?: string;
  testId: string;
  children: ReactNode;
}

/** One block of the home screen: a heading and its content in a bordered box. */
export function Panel({ title, info, action, className, testId, children }: PanelProps) {
  return (
    <section
      data-testid={testId}
      aria-label={title}
      className={cn(
        'flex min-w-0 flex-col gap-2 rounded-medium border border-primaryBorder bg-primary p-3',
        className,
      )}
    >
      <header className="flex items-center gap-2">
        <h2 className="text-sm font-semibold text-primaryText" title={info}>
          {title}
        </h2>
        {info ? (
          <span
            className="flex size-4 cursor-help items-center justify-center rounded-full border border-primaryBorder text-[10px] text-tertiaryText"
            title={info}
            aria-label={info}
          >
            i
          </span>
        ) : null}
        <span className="ml-auto flex items-center gap-1">{action}</span>
      </header>
      {children}
    </section>
  );
}
