import type { RefObject } from 'react';
import { useCallback } from 'react';
import { useDialog } from '../../prismel/providers/ThemeProvider';

export interface ImageUrlActionsOptions {
  src: string;
  alt?: string;
  imgRef?: RefObject<HTMLImageElement | null>;
}

export interface ImageUrlActions {
  handleDownload: () => void;
  handleSave: () => void;
  /** True while a save runs. */
  saving: boolean;
  /** False until the files screen can store pictures; the actions then only say so. */
  available: boolean;
}

/**
 * Download and "save to files" for a picture known only by its address. The files
 * subsystem that stores pictures is not built yet, so both say so instead of pretending.
 */
export function useImageUrlActions(options: ImageUrlActionsOptions): ImageUrlActions {
  // The address, alt text and element are what the real actions will read.
  void options;
  const { showToast } = useDialog();
  const notYet = useCallback(
    (what: string) =>
      showToast({
        variant: 'info',
        title: 'Not available yet',
        description: `${what} comes with the files screen.`,
      }),
    [showToast],
  );
  const handleDownload = useCallback(() => notYet('Downloading pictures'), [notYet]);
  const handleSave = useCallback(() => notYet('Saving pictures to your files'), [notYet]);
  return { handleDownload, handleSave, saving: false, available: false };
}
