import { Skeleton } from '../../../../../prismel/components/Skeleton';
import { cn } from '../../../../../prismel/utils/cn';

/** The text bars of the placeholder rows while a column's first tasks load. */
const FIRST_BARS = [55, 70, 45, 65, 50];
/** The text bars of the placeholder rows while a further page loads. */
const MORE_BARS = [40, 55, 70];

interface PlaceholdersProps {
  grid: boolean;
  bars: number[];
  testId: string;
  className?: string;
}

function Placeholders({ grid, bars, testId, className }: PlaceholdersProps) {
  return (
    <div data-testid={testId} className={cn('flex shrink-0 flex-col gap-1.5', className)}>
      {bars.map((width, i) => (
        <div key={i} style={{ animationDelay: `${i * 75}ms` }} className="animate-pulse">
          {grid ? (
            <Skeleton fullWidth height={72} className="rounded-md" />
          ) : (
            <Skeleton height={14} style={{ width: `${width}%` }} className="my-2" />
          )}
        </div>
      ))}
    </div>
  );
}

/** Five pulsing placeholders, each one starting 75 ms after the previous one. */
export function ColumnPlaceholders({ grid }: { grid: boolean }) {
  return (
    <Placeholders grid={grid} bars={FIRST_BARS} testId="column-placeholders" className="p-1.5" />
  );
}

/** Three placeholders at the end of a column while its next page loads. */
export function MorePlaceholders({ grid }: { grid: boolean }) {
  return <Placeholders grid={grid} bars={MORE_BARS} testId="column-more-placeholders" />;
}
