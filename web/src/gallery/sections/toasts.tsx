import { Button } from '../../prismel/components/Button';
import { dispatchToast } from '../../prismel/utils/toast';
import { useClipboard, useDialog } from '../../prismel/providers/ThemeProvider';
import type { ToastVariant } from '../../prismel/utils/toast';

export const title = 'Toasts';

const variants: ToastVariant[] = ['info', 'success', 'error', 'warning'];

export default function Toasts() {
  const { showToast } = useDialog();
  const copy = useClipboard();
  return (
    <div className="flex flex-wrap gap-3">
      {variants.map((variant) => (
        <Button
          key={variant}
          variant="secondary"
          size="small"
          className="capitalize"
          onClick={() =>
            showToast({
              variant,
              title: `${variant} toast`,
              description:
                'A description that may run to two lines before it is cut off with an ellipsis.',
            })
          }
        >
          {variant}
        </Button>
      ))}
      <Button
        variant="secondary"
        size="small"
        onClick={() =>
          showToast({
            variant: 'success',
            title: 'Task deleted',
            duration: Infinity,
            action: { text: 'Undo', onClick: () => showToast({ title: 'Restored' }) },
          })
        }
      >
        With action, until closed
      </Button>
      <Button
        variant="secondary"
        size="small"
        onClick={() => dispatchToast({ variant: 'warning', title: 'From outside the tree' })}
      >
        dispatchToast
      </Button>
      <Button variant="secondary" size="small" onClick={() => void copy(window.location.href)}>
        Copy link
      </Button>
    </div>
  );
}
