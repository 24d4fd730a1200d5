import { useCallback, useEffect, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useAddSubtask } from '../../../../../hooks/tasks/use-add-subtask';
import type { Task } from '../../../../../js/types';
import { Icon, hvPlus } from '../../../../../prismel/components/Icons';
import { cn } from '../../../../../prismel/utils/cn';
import { stateIcon } from '../../../../basics/StateIcon';

export interface AddSubtaskProps {
  /** The top of the tree the new subtask joins. */
  root: Task;
  /** The root's current subtasks, which the new one goes below. */
  subtasks: readonly Task[];
}

// The icon of a task that has no state yet.
const NO_STATE_ICON = 6;

/**
 * Whether an Enter with the focus on `focused` is meant for the add field: only in the field
 * itself or with nothing focused (the page). Enter in any other field (the chat composer, the
 * task's name) belongs to that field.
 */
export function enterAdds(focused: Element | null, field: HTMLElement | null): boolean {
  return focused === null || focused === document.body || (field !== null && focused === field);
}

/** The row below the subtasks that opens into a field naming a new one. */
export function AddSubtask({ root, subtasks }: AddSubtaskProps) {
  const { t } = useTranslation();
  const { addSubtask } = useAddSubtask();
  const [open, setOpen] = useState(false);
  const [name, setName] = useState('');
  const [error, setError] = useState<string | undefined>();
  const [sending, setSending] = useState(false);
  const sendingRef = useRef(false);
  const box = useRef<HTMLDivElement>(null);
  const field = useRef<HTMLInputElement>(null);

  const openField = () => {
    setName('');
    setError(undefined);
    setOpen(true);
  };
  useEffect(() => {
    if (open) field.current?.focus();
  }, [open]);

  const create = useCallback(async () => {
    if (sendingRef.current || !name.trim()) return;
    sendingRef.current = true;
    setSending(true);
    setError(undefined);
    const result = await addSubtask(name, root, subtasks);
    sendingRef.current = false;
    setSending(false);
    if (result?.ok) {
      setName('');
      setOpen(false);
    } else if (result) {
      setError(result.error ?? 'The subtask was not created');
    }
  }, [addSubtask, name, root, subtasks]);

  useEffect(() => {
    if (!open) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== 'Enter' || event.isComposing || event.defaultPrevented) return;
      if (!enterAdds(document.activeElement, field.current)) return;
      event.preventDefault();
      void create();
    };
    // A press anywhere else ends the adding; mousedown, since a native drag in the desktop
    // shell can swallow the next pointerdown.
    const onPress = (event: MouseEvent) => {
      if (!box.current?.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener('keydown', onKey);
    document.addEventListener('mousedown', onPress);
    return () => {
      document.removeEventListener('keydown', onKey);
      document.removeEventListener('mousedown', onPress);
    };
  }, [open, create]);

  if (!open) {
    return (
      <button
        type="button"
        data-testid="add-subtask"
        className="flex h-8 w-full items-center gap-2 rounded-small px-3 text-left text-sm text-tertiaryText hover:bg-hover hover:text-primaryText"
        onClick={openField}
      >
        <Icon icon={hvPlus} size="small" color="tertiaryText" />
        <span>{`${t('general.add')} ${t('taskmanagement.subtask')}`}</span>
      </button>
    );
  }
  return (
    <div ref={box} data-testid="add-subtask-field" className="px-2 py-1">
      <div className="flex h-8 items-center gap-2 rounded-small border border-primaryBorder bg-primary px-2">
        {stateIcon(NO_STATE_ICON, 16)}
        <input
          ref={field}
          value={name}
          onChange={(event) => setName(event.target.value)}
          placeholder={t('general.typetitle')}
          aria-label={t('general.typetitle')}
          aria-invalid={error ? true : undefined}
          className="min-w-0 flex-1 bg-transparent text-sm text-primaryText outline-none placeholder:text-tertiaryText"
        />
        <button
          type="button"
          disabled={sending || !name.trim()}
          className={cn(
            'shrink-0 rounded-small px-2 py-0.5 text-xs font-medium',
            sending || !name.trim() ? 'text-tertiaryText' : 'bg-blue text-white hover:bg-blue/90',
          )}
          onClick={() => void create()}
        >
          {t('general.add')}
        </button>
      </div>
      {error ? (
        <p role="alert" className="mt-1 px-1 text-xs text-red">
          {error}
        </p>
      ) : null}
    </div>
  );
}

export default AddSubtask;
