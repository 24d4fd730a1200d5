import { useEffect, useId, useLayoutEffect, useRef, useState } from 'react';
import type { FocusEvent } from 'react';
import { cn } from '../../../prismel/utils/cn';

export interface ResponsiveInputProps {
  text: string;
  updateText: (text: string) => void;
  onBlur?: (event: FocusEvent<HTMLTextAreaElement>) => void;
  className?: string;
  placeholder?: string;
  debounceMs?: number;
}

const FOCUS_EMPTY_AFTER_MS = 100;

/**
 * A title field that grows with its text and saves while typing pauses, and at once on
 * leaving it.
 */
export function ResponsiveInput({
  text,
  updateText,
  onBlur,
  className,
  placeholder,
  debounceMs = 500,
}: ResponsiveInputProps) {
  // Several titles can be on screen at once (a list and its open task), so each field has
  // an id of its own.
  const id = `text-area-${useId().replace(/[^a-zA-Z0-9_-]/g, '')}`;
  const [local, setLocal] = useState(text);
  const area = useRef<HTMLTextAreaElement>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  // A new `text` from outside replaces the local copy.
  const [shown, setShown] = useState(text);
  if (shown !== text) {
    setShown(text);
    setLocal(text);
  }

  useLayoutEffect(() => {
    const element = area.current;
    if (!element) return;
    element.style.height = 'auto';
    element.style.height = `${element.scrollHeight}px`;
  }, [local]);

  useEffect(() => {
    if (text) return undefined;
    const focus = setTimeout(() => area.current?.focus(), FOCUS_EMPTY_AFTER_MS);
    return () => clearTimeout(focus);
    // Only when the field is first shown: emptying it while typing must not refocus it.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  useEffect(() => () => clearTimeout(timer.current), []);

  return (
    <textarea
      ref={area}
      id={id}
      rows={1}
      spellCheck={false}
      value={local}
      placeholder={placeholder}
      className={cn(
        'w-full resize-none overflow-hidden bg-primary text-xl font-bold leading-tight text-primaryText outline-none placeholder:text-tertiaryText',
        className,
      )}
      onChange={(event) => {
        const value = event.target.value;
        setLocal(value);
        clearTimeout(timer.current);
        timer.current = setTimeout(() => {
          timer.current = undefined;
          updateText(value);
        }, debounceMs);
      }}
      onBlur={(event) => {
        clearTimeout(timer.current);
        timer.current = undefined;
        if (local !== text) updateText(local);
        onBlur?.(event);
      }}
    />
  );
}
