import { useTranslation } from 'react-i18next';
import type { Task } from '../../../../js/types';
import { Button } from '../../../../prismel/components/Button';
import { Dialog } from '../../../../prismel/components/Dialog';

export interface DiscardDialogProps {
  open: boolean;
  draft: Partial<Task> | null;
  onCancel: () => void;
  onDiscard: () => void;
}

function DraftMark({ draft }: { draft: Partial<Task> | null }) {
  if (draft?.logo)
    return <img src={draft.logo} alt="" className="size-[54px] rounded-lg object-cover" />;
  const name = draft?.name?.trim();
  return (
    <span
      aria-hidden
      className="flex size-[54px] items-center justify-center rounded-lg text-2xl font-semibold text-white"
      style={{ backgroundColor: draft?.color || '#d5e1e4' }}
    >
      {name ? Array.from(name)[0]!.toUpperCase() : 'Ta'}
    </span>
  );
}

/** Asks before a new task's changes are thrown away. */
export function DiscardDialog({ open, draft, onCancel, onDiscard }: DiscardDialogProps) {
  const { t } = useTranslation();
  const name = draft?.name?.trim() || t('taskmanagement.task');
  return (
    <Dialog
      open={open}
      onOpenChange={(next) => {
        if (!next) onCancel();
      }}
    >
      <Dialog.Content
        variant="dark"
        enableClose={false}
        data-dialog="discard-task"
        className="w-[calc(100vw-32px)] max-w-[400px] gap-3"
      >
        <DraftMark draft={draft} />
        <Dialog.Title>{name}</Dialog.Title>
        <Dialog.Description>{`${t('taskmanagement.sure-discard')} ${name}?`}</Dialog.Description>
        <div className="mt-2 flex w-full justify-end gap-2">
          <Button variant="secondary" size="small" version="squared" onClick={onDiscard}>
            {t('general.discard')}
          </Button>
          <Button variant="primary" size="small" version="squared" autoFocus onClick={onCancel}>
            {t('general.cancel')}
          </Button>
        </div>
      </Dialog.Content>
    </Dialog>
  );
}
