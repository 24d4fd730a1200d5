import { useEffect, useRef, useState } from 'react';
import type { KeyboardEvent } from 'react';
import { useTranslation } from 'react-i18next';
import type { Task } from '../../../../js/types';

/** How long typing pauses before a saved task's name is saved. */
export const NAME_SAVE_DELAY_MS = 600;

export interface TaskNameProps {
  name: string;
  isNew: boolean;
  updateTask: (update: Partial<Task>) => unknown;
  setFieldEditing: (field: keyof Task, editing: boolean) => void;
}

/**
 * The task's name as a growing field. While it has the focus it shows what is typed, never a
 * remote rename; a saved task's name is saved when typing pauses and when the field is left.
 */
export function TaskName({ name, isNew, updateTask, setFieldEditing }: TaskNameProps) {
  const { t } = useTranslation();
  const [typed, setTyped] = useState<string | null>(null);
  const saved = useRef(name);
  const timer = useRef<ReturnType<typeof setTimeout>>(undefined);
  // What waits for the pause in typing; the dialog may close before it comes.
  const waiting = useRef<(() => void) | null>(null);

  const save = (text: string) => {
    clearTimeout(timer.current);
    waiting.current = null;
    if (text === saved.current) return;
    saved.current = text;
    void updateTask({ name: text });
  };

  useEffect(
    () => () => {
      clearTimeout(timer.current);
      waiting.current?.();
    },
    [],
  );

  const onChange = (text: string) => {
    setTyped(text);
    // A new task only holds its name; there is nothing to wait for.
    if (isNew) save(text);
    else {
      clearTimeout(timer.current);
      waiting.current = () => save(text);
      timer.current = setTimeout(() => save(text), NAME_SAVE_DELAY_MS);
    }
  };

  const onKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    if (event.key !== 'Enter' || event.nativeEvent.isComposing) return;
    event.preventDefault();
    event.currentTarget.blur();
  };

  return (
    <textarea
      data-testid="task-name"
      aria-label={t('taskmanagement.taskname', 'Task Name')}
      placeholder={t('taskmanagement.taskname', 'Task Name')}
      rows={1}
      value={typed ?? name}
      onFocus={() => {
        saved.current = name;
        setTyped(name);
        setFieldEditing('name', true);
      }}
      onChange={(event) => onChange(event.target.value)}
      onBlur={() => {
        if (typed !== null) save(typed);
        setTyped(null);
        setFieldEditing('name', false);
      }}
      onKeyDown={onKeyDown}
      className="w-full resize-none border-none bg-transparent p-0 text-2xl font-semibold text-primaryText outline-none [field-sizing:content] placeholder:text-tertiaryText"
    />
  );
}
