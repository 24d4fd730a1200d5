import type { ReactNode } from 'react';
import { Button } from '../../../../../prismel/components/Button';
import { Dialog } from '../../../../../prismel/components/Dialog';
import { Input } from '../../../../../prismel/components/Input';

export interface TemplateDialogFrameProps {
  /** Marks the dialog for tests and the slot. */
  dialog: string;
  title: string;
  hint: string;
  namePlaceholder: string;
  name: string;
  onNameChange: (name: string) => void;
  isEdit: boolean;
  canSave: boolean;
  creating: boolean;
  onCreate: () => void;
  onClose: () => void;
  /** Size and scrolling of the dialog's box. */
  className: string;
  children: ReactNode;
}

/** What the list and space template dialogs share: title, name field and footer. */
export function TemplateDialogFrame({
  dialog,
  title,
  hint,
  namePlaceholder,
  name,
  onNameChange,
  isEdit,
  canSave,
  creating,
  onCreate,
  onClose,
  className,
  children,
}: TemplateDialogFrameProps) {
  return (
    <Dialog
      open
      onOpenChange={(open) => {
        if (!open) onClose();
      }}
    >
      <Dialog.Content data-dialog={dialog} overlayClassName="z-[4000]" className={className}>
        <div className="flex flex-col gap-1 px-6 pr-12">
          <Dialog.Title>{title}</Dialog.Title>
          <Dialog.Description className="text-xs text-secondaryText">{hint}</Dialog.Description>
        </div>
        <label className="flex flex-col gap-1.5 px-6 text-xs font-medium text-secondaryText">
          Name
          <Input
            autoFocus
            fontSize="small"
            placeholder={namePlaceholder}
            value={name}
            onChange={(event) => onNameChange(event.target.value)}
          />
        </label>
        {children}
        <div className="flex justify-end gap-2 px-6">
          <Button variant="secondary" size="small" onClick={onClose}>
            Cancel
          </Button>
          <Button
            variant="primary"
            size="small"
            disabled={!canSave}
            isLoading={creating}
            onClick={onCreate}
          >
            {isEdit ? 'Save' : 'Create'}
          </Button>
        </div>
      </Dialog.Content>
    </Dialog>
  );
}
