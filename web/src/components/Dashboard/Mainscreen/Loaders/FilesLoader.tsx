import { Skeleton } from '../../../../prismel/components/Skeleton';
import { ListScreenLoader } from './ListScreenLoader';

const COLUMNS = 7;
const ROWS = 7;

/** The files screen while its code loads: seven rows on the file table's seven columns. */
export function FilesLoader() {
  return (
    <ListScreenLoader name="FilesLoader">
      <div className="grid grid-cols-[2fr_repeat(6,minmax(0,1fr))] gap-x-4 gap-y-3">
        {Array.from({ length: ROWS * COLUMNS }, (_, cell) => (
          <Skeleton key={cell} fullWidth height={cell % COLUMNS === 0 ? 20 : 14} />
        ))}
      </div>
    </ListScreenLoader>
  );
}
