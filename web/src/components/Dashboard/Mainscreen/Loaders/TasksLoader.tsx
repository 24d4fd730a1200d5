import { Skeleton } from '../../../../prismel/components/Skeleton';
import { ListScreenLoader } from './ListScreenLoader';

/** The tasks screen while its code loads: three groups of three rows. */
export function TasksLoader() {
  return (
    <ListScreenLoader name="TasksLoader">
      {[0, 1, 2].map((group) => (
        <div key={group} className="flex flex-col gap-2">
          <Skeleton width={120} height={16} />
          {[0, 1, 2].map((row) => (
            <div key={row} className="flex items-center gap-3">
              <Skeleton width={16} height={16} version="rounded" />
              <Skeleton fullWidth height={18} />
              <Skeleton width={24} height={24} version="rounded" />
            </div>
          ))}
        </div>
      ))}
    </ListScreenLoader>
  );
}
