import { useEffect, useRef, useState } from 'react';
import type { KeyboardEvent } from 'react';
import { useTranslation } from 'react-i18next';
import type { TaskWriteResult } from '../../../../js/types';
import { Button } from '../../../../prismel/components/Button';
import { Icon, hvPlus } from '../../../../prismel/components/Icons';

export interface QuickCreateProps {
  open: boolean;
  setOpen: (open: boolean) => void;
  createTask: (name: string) => Promise<TaskWriteResult | undefined>;
}

/** "New Task": a field that creates a task from its name, one after another. */
export function QuickCreate({ open, setOpen, createTask }: QuickCreateProps) {
  const { t } = useTranslation();
  if (!open) {
    return (
      <button
        type="button"
        onClick={() => setOpen(true)}
        className="flex h-8 w-full shrink-0 items-center gap-2 rounded-small px-1 text-sm text-tertiaryText hover:bg-hover hover:text-primaryText"
      >
        <Icon icon={hvPlus} size="small" />
        {t('general.createtask', 'New Task')}
      </button>
    );
  }
  return <OpenField close={() => setOpen(false)} createTask={createTask} />;
}

// Mounted on opening, so that each opening starts from an empty field.
function OpenField({
  close,
  createTask,
}: {
  close: () => void;
  createTask: QuickCreateProps['createTask'];
}) {
  const { t } = useTranslation();
  const [name, setName] = useState('');
  const [sending, setSending] = useState(false);
  const [error, setError] = useState<string | undefined>(undefined);
  const field = useRef<HTMLInputElement>(null);
  // Read when a send starts, so that a second Enter before the answer sends nothing.
  const inFlight = useRef(false);

  useEffect(() => field.current?.focus(), []);

  const send = async () => {
    const typed = name;
    if (inFlight.current || !typed.trim()) return;
    inFlight.current = true;
    setSending(true);
    setError(undefined);
    try {
      const result = await createTask(typed);
      // The field empties only once the service took the task; a refusal keeps the text.
      if (result?.ok) setName('');
      else setError(result?.error || t('home.create_failed', 'The task could not be created'));
    } finally {
      inFlight.current = false;
      setSending(false);
      field.current?.focus();
    }
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      if (!event.repeat) void send();
    } else if (event.key === 'Escape') {
      event.preventDefault();
      close();
    }
  };

  return (
    <div className="flex shrink-0 flex-col gap-1">
      <span className="flex items-center gap-2">
        <input
          ref={field}
          value={name}
          onChange={(event) => setName(event.target.value)}
          onKeyDown={onKeyDown}
          placeholder={t('general.taskname', 'Task name...')}
          aria-label={t('general.taskname', 'Task name...')}
          aria-invalid={error ? true : undefined}
          className="h-8 min-w-0 flex-1 rounded-small border border-primaryBorder bg-transparent px-2 text-sm text-primaryText outline-none placeholder:text-tertiaryText focus:border-blue"
        />
        <Button
          variant="primary"
          size="small"
          disabled={sending || !name.trim()}
          onClick={() => void send()}
        >
          {t('general.add', 'Add')}
        </Button>
      </span>
      {error ? (
        <p role="alert" className="text-xs text-red">
          {error}
        </p>
      ) : null}
    </div>
  );
}
