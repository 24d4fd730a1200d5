import type { RefObject } from 'react';
import { useCallback, useEffect, useRef, useState } from 'react';

export interface EditTextStyling {
  outline?: string;
  borderRadius?: string;
  padding?: string;
}

export interface EditTextOptions {
  /** The element to edit; without it, the one bound to `textRef`. */
  id?: string;
  /** Receives the element's visible text when editing ends (changed or not). */
  onSave: (text: string) => void;
  initialStyling?: EditTextStyling;
}

export interface EditText {
  isEditing: boolean;
  textRef: RefObject<HTMLElement | null>;
  enableTextEditing: () => void;
  saveChanges: () => void;
}

const DEFAULT_STYLING: Required<EditTextStyling> = {
  outline: '1px solid #0fc8ef',
  borderRadius: '4px',
  padding: '2px 4px',
};

/** The press that starts editing must not end it; later presses outside save. */
export const SAVE_GUARD_MS = 120;
const FOCUS_TRIES = 5;
const ARROWS = new Set(['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight']);

interface Session {
  element: HTMLElement;
  startedAt: number;
  focused: boolean;
  composing: boolean;
  timers: ReturnType<typeof setTimeout>[];
  frames: number[];
  detach: () => void;
}

/** Ends the editing session, if any: its listeners, timers and frames go; it is handed back. */
function endSession(session: { current: Session | null }): Session | null {
  const current = session.current;
  if (!current) return null;
  session.current = null;
  current.detach();
  current.timers.forEach(clearTimeout);
  current.frames.forEach(cancelAnimationFrame);
  return current;
}

function visibleText(element: HTMLElement): string {
  const text = typeof element.innerText === 'string' ? element.innerText : element.textContent;
  return (text ?? '').replace(/[\r\n]+$/, '');
}

function readOnlyLook(element: HTMLElement) {
  element.setAttribute('contenteditable', 'false');
  element.setAttribute('tabindex', '-1');
  Object.assign(element.style, {
    outline: '',
    padding: '',
    borderRadius: '',
    cursor: '',
    overflow: 'hidden',
    webkitLineClamp: '1',
    lineClamp: '1',
  });
}

/** Inline renaming of a text element: Enter or a press elsewhere saves, Escape cancels. */
export function useEditText({ id, onSave, initialStyling }: EditTextOptions): EditText {
  const textRef = useRef<HTMLElement | null>(null);
  const [isEditing, setIsEditing] = useState(false);
  const session = useRef<Session | null>(null);
  const onSaveRef = useRef(onSave);
  useEffect(() => {
    onSaveRef.current = onSave;
  });

  const finish = useCallback((save: boolean) => {
    const current = endSession(session);
    if (!current) return;
    const text = visibleText(current.element);
    readOnlyLook(current.element);
    setIsEditing(false);
    if (save) onSaveRef.current(text);
  }, []);

  const saveChanges = useCallback(() => finish(true), [finish]);

  const enableTextEditing = useCallback(() => {
    const element = id ? document.getElementById(id) : textRef.current;
    if (!element || session.current) return;
    const styling = { ...DEFAULT_STYLING, ...initialStyling };

    const guardPassed = () =>
      Boolean(session.current?.focused) &&
      Date.now() - (session.current?.startedAt ?? 0) >= SAVE_GUARD_MS;
    const stop = (event: Event) => event.stopPropagation();
    const onFocus = () => {
      if (session.current) session.current.focused = true;
    };
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.isComposing || session.current?.composing) return;
      if (ARROWS.has(event.key)) event.stopPropagation();
      if (event.key === 'Enter' && !event.shiftKey) {
        event.preventDefault();
        event.stopPropagation();
        finish(true);
      } else if (event.key === 'Escape') {
        event.preventDefault();
        event.stopPropagation();
        finish(false);
      }
    };
    const onCompositionStart = () => {
      if (session.current) session.current.composing = true;
    };
    const onCompositionEnd = () => {
      if (session.current) session.current.composing = false;
    };
    const onBlur = () => {
      if (guardPassed()) finish(true);
    };
    const onPressOutside = (event: Event) => {
      if (event.target instanceof Node && element.contains(event.target)) return;
      if (guardPassed()) finish(true);
    };

    const own: [string, EventListener][] = [
      ['pointerdown', stop],
      ['mousedown', stop],
      ['click', stop],
      ['focus', onFocus],
      ['keydown', onKeyDown as EventListener],
      ['compositionstart', onCompositionStart],
      ['compositionend', onCompositionEnd],
      ['blur', onBlur],
    ];
    for (const [type, listener] of own) element.addEventListener(type, listener, true);
    document.addEventListener('pointerdown', onPressOutside, true);
    document.addEventListener('mousedown', onPressOutside, true);

    session.current = {
      element,
      startedAt: Date.now(),
      focused: false,
      composing: false,
      timers: [],
      frames: [],
      detach: () => {
        for (const [type, listener] of own) element.removeEventListener(type, listener, true);
        document.removeEventListener('pointerdown', onPressOutside, true);
        document.removeEventListener('mousedown', onPressOutside, true);
      },
    };

    element.setAttribute('contenteditable', 'true');
    element.setAttribute('tabindex', '0');
    Object.assign(element.style, {
      outline: styling.outline,
      borderRadius: styling.borderRadius,
      padding: styling.padding,
      cursor: 'text',
      overflow: 'visible',
      webkitLineClamp: 'unset',
      lineClamp: 'unset',
    });
    setIsEditing(true);

    // Menus that start a rename close and move focus after this call; focusing again a little
    // later wins that race.
    let tries = 0;
    const tryFocus = () => {
      const current = session.current;
      if (!current || current.element !== element || tries >= FOCUS_TRIES) return;
      tries += 1;
      if (!element.isConnected || element.getAttribute('contenteditable') !== 'true') return;
      element.focus();
      const frame = requestAnimationFrame(() => {
        if (session.current !== current) return;
        if (document.activeElement === element) {
          const range = document.createRange();
          range.selectNodeContents(element);
          const selection = window.getSelection();
          selection?.removeAllRanges();
          selection?.addRange(range);
          current.focused = true;
        } else {
          current.timers.push(setTimeout(tryFocus, 10));
        }
      });
      current.frames.push(frame);
    };
    tryFocus();
    session.current.timers.push(setTimeout(tryFocus, 0), setTimeout(tryFocus, 10));
  }, [id, initialStyling, finish]);

  useEffect(
    () => () => {
      endSession(session);
    },
    [],
  );

  return { isEditing, textRef, enableTextEditing, saveChanges };
}
