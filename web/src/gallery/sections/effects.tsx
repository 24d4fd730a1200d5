import { useState } from 'react';
import { Button } from '../../prismel/components/Button';
import { ITEM_ATTR } from '../../utils/constants/item-attributes';
import { disintegrateItems } from '../../utils/helpers/disintegrate';
import { setDragPreview } from '../../utils/helpers/drag-preview';
import { chime, crumble, sound, stop } from '../../utils/helpers/sounds';

export const title = 'Effects';

const DEMO_CARD = 'gallery-demo-card';

const SOUNDS: [label: string, play: () => void][] = [
  ['Message', () => sound('message')],
  ['Notification', () => sound('notification')],
  ['Chime', chime],
  ['Crumble', crumble],
  ['Ringing', () => sound('ringing')],
  ['Calling', () => sound('calling')],
  ['Stop ring', stop],
];

function DemoCard() {
  return (
    <div
      {...{ [ITEM_ATTR]: DEMO_CARD }}
      data-testid="effects-demo-card"
      className="flex w-72 flex-col gap-2 rounded-lg border border-primaryBorder bg-primary p-3 shadow-primary"
    >
      <span className="text-sm font-medium">Prepare the launch checklist</span>
      <span className="text-xs text-secondaryText">Due Friday · 3 subtasks</span>
      <div className="flex gap-1">
        <span className="rounded bg-blue px-2 py-0.5 text-xs text-white">launch</span>
        <span className="rounded bg-secondary px-2 py-0.5 text-xs">design</span>
      </div>
    </div>
  );
}

export default function Effects() {
  const [deleted, setDeleted] = useState(false);
  const [busy, setBusy] = useState(false);

  // As a screen does: dissolve, then delete while the sand still falls.
  async function remove() {
    setBusy(true);
    await disintegrateItems([DEMO_CARD]);
    setDeleted(true);
    setBusy(false);
  }

  return (
    <div className="flex flex-col gap-6">
      <div className="flex min-h-28 items-start gap-4">
        {deleted ? (
          <Button variant="secondary" size="small" onClick={() => setDeleted(false)}>
            Bring the card back
          </Button>
        ) : (
          <>
            <DemoCard />
            <Button size="small" disabled={busy} onClick={() => void remove()}>
              Disintegrate
            </Button>
          </>
        )}
      </div>
      <div
        draggable
        onDragStart={(event) => setDragPreview(event, 'Quarterly report.pdf', 3)}
        className="flex w-96 cursor-grab items-center gap-3 rounded-md border border-primaryBorder px-3 py-2 text-sm"
      >
        <span className="font-medium">Quarterly report.pdf</span>
        <span className="text-xs text-tertiaryText">Drag: three files, one card with a badge</span>
      </div>
      <div role="group" aria-label="Sounds" className="flex flex-wrap gap-3">
        {SOUNDS.map(([label, play]) => (
          <Button key={label} variant="secondary" size="small" onClick={play}>
            {label}
          </Button>
        ))}
      </div>
    </div>
  );
}
