import { Skeleton } from '../../../../prismel/components/Skeleton';

const BUBBLES = [220, 140, 300, 180, 260, 120];

/** The full chat while its code loads: message bubbles, alternately from the other side and mine. */
export function ChatLoader() {
  return (
    <div
      data-loader="ChatLoader"
      aria-busy="true"
      className="flex h-full w-full flex-col justify-end gap-4 p-6"
    >
      {BUBBLES.map((width, index) => {
        const mine = index % 2 === 1;
        return (
          <div key={index} className={mine ? 'flex justify-end' : 'flex items-end gap-2'}>
            {mine ? null : <Skeleton width={28} height={28} version="rounded" />}
            <Skeleton width={width} height={36} version="rounded" />
          </div>
        );
      })}
    </div>
  );
}
