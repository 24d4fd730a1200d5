import { Skeleton } from '../../../../prismel/components/Skeleton';
import { ListScreenLoader } from './ListScreenLoader';

function MeetingCardLoader() {
  return (
    <div className="flex flex-1 flex-col gap-3 rounded-xl border border-primaryBorder p-4">
      <Skeleton width={160} height={16} />
      <Skeleton width={110} height={12} />
      <div className="flex gap-1">
        <Skeleton width={24} height={24} version="rounded" />
        <Skeleton width={24} height={24} version="rounded" />
        <Skeleton width={24} height={24} version="rounded" />
      </div>
    </div>
  );
}

/** The meets screen while its code loads: two upcoming and two past meeting cards. */
export function MeetsLoader() {
  return (
    <ListScreenLoader name="MeetsLoader">
      {['upcoming', 'past'].map((section) => (
        <div key={section} className="flex flex-col gap-3">
          <Skeleton width={100} height={16} />
          <div className="flex gap-4">
            <MeetingCardLoader />
            <MeetingCardLoader />
          </div>
        </div>
      ))}
    </ListScreenLoader>
  );
}
