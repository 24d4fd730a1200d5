import { useCallback } from 'react';
import { useDialog } from './context';

/** copyToClipboard(text, object) copies and reports the outcome in a toast. */
export function useClipboard() {
  const { showToast } = useDialog();
  return useCallback(
    async (text: string, object = 'Link'): Promise<void> => {
      // Missing outside secure contexts and in some embedded views.
      const clipboard = typeof navigator === 'undefined' ? undefined : navigator.clipboard;
      if (!clipboard?.writeText) {
        showToast({
          variant: 'error',
          title: 'Clipboard Error',
          description: 'Cannot access clipboard features in this browser or context.',
        });
        return;
      }
      try {
        await clipboard.writeText(text);
        showToast({
          variant: 'success',
          title: `${object} copied`,
          description: 'Successfully copied to clipboard',
        });
      } catch {
        showToast({
          variant: 'error',
          title: `Error copying ${object}`,
          description: 'Could not copy to clipboard. Please try again or copy manually.',
        });
      }
    },
    [showToast],
  );
}
