import { Skeleton } from '../../../../prismel/components/Skeleton';

/** The home screen while its code loads: a heading, a bar, four cards and two panels. */
export function HomeLoader() {
  return (
    <div data-loader="HomeLoader" aria-busy="true" className="flex w-full flex-col gap-6 py-8">
      <Skeleton width={260} height={28} />
      <Skeleton fullWidth height={44} />
      <div className="grid grid-cols-2 gap-4 lg:grid-cols-4">
        {[0, 1, 2, 3].map((card) => (
          <Skeleton key={card} fullWidth height={96} />
        ))}
      </div>
      <div className="grid grid-cols-1 gap-4 lg:grid-cols-2">
        <Skeleton fullWidth height={220} />
        <Skeleton fullWidth height={220} />
      </div>
    </div>
  );
}
