import { Skeleton } from '../../../../prismel/components/Skeleton';
import { ListScreenLoader } from './ListScreenLoader';

/** The documents screen while its code loads: six rows. */
export function DocsLoader() {
  return (
    <ListScreenLoader name="DocsLoader">
      <div className="flex flex-col gap-3">
        {[0, 1, 2, 3, 4, 5].map((row) => (
          <div key={row} className="flex items-center gap-3">
            <Skeleton width={20} height={20} />
            <Skeleton fullWidth height={18} />
            <Skeleton width={96} height={14} />
          </div>
        ))}
      </div>
    </ListScreenLoader>
  );
}
