import { Dialog } from '../../../prismel/components/Dialog';
import { useDashboardStore } from '../../stores/use-dashboard-store';

/**
 * Stands in for an application-wide dialog that is not built yet: it opens like the real one
 * and closes the slot, so whatever opened it is not left with a dead button.
 */
export function DialogStub({ dialog, title }: { dialog: string; title: string }) {
  const setModal = useDashboardStore((s) => s.setModal);
  return (
    <Dialog
      open
      onOpenChange={(open) => {
        if (!open) setModal();
      }}
    >
      <Dialog.Content data-dialog={dialog} className="w-[420px] max-w-[92vw] gap-2 pr-10">
        <Dialog.Title>{title}</Dialog.Title>
        <Dialog.Description>This dialog is not available yet.</Dialog.Description>
      </Dialog.Content>
    </Dialog>
  );
}
