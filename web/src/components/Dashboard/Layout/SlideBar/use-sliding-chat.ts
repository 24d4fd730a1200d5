import { useEffect, useState } from 'react';

/** How long the panel takes to slide, in ms; the chat's mount and unmount wait for it. */
export const SLIDE_MS = 250;

export interface SlidingChat {
  /** The chat to keep in the panel: the open one, or a closed one while it slides out. */
  chatId: string | undefined;
  /** False while the panel is still sliding in: show the chat's skeleton instead of it. */
  ready: boolean;
}

/**
 * The chat the panel holds. A closed chat stays for one slide so it leaves with its panel;
 * an opened one mounts after the slide, so its first render does not fight the animation.
 */
export function useSlidingChat(chatId: string | undefined): SlidingChat {
  const [last, setLast] = useState(chatId);
  const [readyId, setReadyId] = useState(chatId);
  // Remembered during render, so the chat that closes next is the one still shown.
  if (chatId && chatId !== last) setLast(chatId);

  useEffect(() => {
    const timer = setTimeout(() => {
      if (chatId) {
        setReadyId(chatId);
      } else {
        setLast(undefined);
        setReadyId(undefined);
      }
    }, SLIDE_MS);
    return () => clearTimeout(timer);
  }, [chatId]);

  return { chatId: chatId ?? last, ready: !!chatId && readyId === chatId };
}
