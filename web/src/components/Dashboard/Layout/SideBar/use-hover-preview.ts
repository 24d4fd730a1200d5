import { useCallback, useEffect, useRef, useState } from 'react';

export const PREVIEW_DELAY_MS = 150;

/**
 * The rail's hover preview: resting on an icon previews its section after a short delay, so a
 * sweep across the rail opens nothing; once a preview is open, another icon switches at once.
 */
export function useHoverPreview() {
  const [preview, setPreview] = useState<string | undefined>(undefined);
  const previewRef = useRef<string | undefined>(undefined);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  const cancel = useCallback(() => {
    if (timer.current !== undefined) clearTimeout(timer.current);
    timer.current = undefined;
  }, []);

  const show = useCallback((key: string | undefined) => {
    previewRef.current = key;
    setPreview(key);
  }, []);

  const enter = useCallback(
    (key: string) => {
      cancel();
      if (previewRef.current !== undefined) {
        show(key);
        return;
      }
      timer.current = setTimeout(() => {
        timer.current = undefined;
        show(key);
      }, PREVIEW_DELAY_MS);
    },
    [cancel, show],
  );

  /** Leaving an icon stops a preview from opening, but keeps an open one. */
  const leaveIcon = cancel;

  /** Leaving the sidebar, or clicking a section: the preview ends. */
  const end = useCallback(() => {
    cancel();
    show(undefined);
  }, [cancel, show]);

  useEffect(() => cancel, [cancel]);

  return { preview, enter, leaveIcon, end };
}
