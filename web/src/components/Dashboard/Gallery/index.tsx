import { Dialog } from '../../../prismel/components/Dialog';
import { useDashboardStore } from '../../stores/use-dashboard-store';

/** The full-window media gallery; until it is built, a placeholder that closes the slot. */
export default function Gallery() {
  const setGallery = useDashboardStore((s) => s.setGallery);
  return (
    <Dialog
      open
      onOpenChange={(open) => {
        if (!open) setGallery();
      }}
    >
      <Dialog.Content
        variant="dark"
        data-gallery
        className="h-[90vh] w-[90vw] items-center justify-center gap-2"
      >
        <Dialog.Title className="text-center">Gallery</Dialog.Title>
        <Dialog.Description className="text-center">
          The media viewer is not available yet.
        </Dialog.Description>
      </Dialog.Content>
    </Dialog>
  );
}
