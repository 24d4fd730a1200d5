import { Button } from '../../prismel/components/Button';
import { Dialog } from '../../prismel/components/Dialog';
import { Icon, hvClose } from '../../prismel/components/Icons';
import { useDialog } from '../../prismel/providers/ThemeProvider';
import type { DialogParams } from '../../prismel/providers/ThemeProvider';

export const title = 'Dialogs';

export default function Dialogs() {
  const { openDialog, showToast } = useDialog();
  const report = (text: string) => showToast({ variant: 'info', title: text });

  const prompts: [string, DialogParams][] = [
    [
      'Prompt',
      {
        variant: 'creation',
        title: 'Create a list',
        description: 'List name',
        imageHeader: <Icon icon={hvClose} />,
        primaryButton: {
          text: 'create',
          onClick: ({ primaryValue }) => report(`Created "${primaryValue}"`),
        },
        secondaryButton: { text: 'cancel', onClick: () => report('Cancelled') },
      },
    ],
    [
      'Prompt with two inputs',
      {
        variant: 'creation',
        theme: 'dark',
        title: 'Add a link',
        body: 'Paste an address and give it a name.',
        primaryInput: 'Address',
        secondaryInput: 'Name',
        primaryButton: { text: 'add', onClick: (values) => report(JSON.stringify(values)) },
      },
    ],
    [
      'Confirmation',
      {
        title: 'Delete this task?',
        body: 'The task moves to the trash for 30 days.',
        primaryButton: { text: 'delete', variant: 'cancel', onClick: () => report('Deleted') },
        secondaryButton: { text: 'keep', onClick: () => report('Kept') },
      },
    ],
  ];

  return (
    <div className="flex flex-col gap-4">
      <div className="flex flex-wrap gap-3">
        {prompts.map(([label, params]) => (
          <Button key={label} variant="secondary" size="small" onClick={() => openDialog(params)}>
            {label}
          </Button>
        ))}
      </div>
      <div className="flex flex-wrap gap-3">
        {(['light', 'dark', 'none'] as const).map((variant) => (
          <Dialog key={variant}>
            <Dialog.Trigger>
              <Button variant="secondary" size="small">
                Dialog, {variant} overlay
              </Button>
            </Dialog.Trigger>
            <Dialog.Content variant={variant} className="w-[420px]">
              <Dialog.Title>Share the space</Dialog.Title>
              <Dialog.Description>
                Everyone with the link can open the space. The overlay behind this panel is “
                {variant}”.
              </Dialog.Description>
              <div className="mt-4 flex w-full justify-end gap-2">
                <Dialog.Close>
                  <Button variant="secondary" size="small">
                    Close
                  </Button>
                </Dialog.Close>
              </div>
            </Dialog.Content>
          </Dialog>
        ))}
      </div>
    </div>
  );
}
