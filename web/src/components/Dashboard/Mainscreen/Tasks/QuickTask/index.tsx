import { memo, useEffect, useRef, useState } from 'react';
import type { KeyboardEvent } from 'react';
import { useLightTranslation } from '../../../../../hooks/general/use-light-translation';
import { useQuickAdd } from '../../../../../hooks/tasks/use-quick-add';
import type { StateType } from '../../../../../js/types';
import { Button } from '../../../../../prismel/components/Button';
import { Icon, hvPlus } from '../../../../../prismel/components/Icons';
import type { Grouping } from '../../../../../utils/helpers/board-vocabulary';
import type { FilterType } from '../../../../../utils/helpers/display-settings';
import { stateIcon } from '../../../../basics/StateIcon';

export interface QuickTaskProps {
  filters: Pick<FilterType, 'group'>;
  /** The column the tasks are added to. */
  state: Pick<StateType, 'id' | 'value' | 'ids' | 'icon'>;
  /** Whether the quick add is open. */
  section: boolean;
  setSection: (open: boolean) => void;
}

/** The quick add below a column: a task from its name alone, several in a row. */
export const QuickTask = memo(function QuickTask({
  filters,
  state,
  section,
  setSection,
}: QuickTaskProps) {
  const { t } = useLightTranslation();
  if (section) {
    return <OpenQuickTask grouping={filters.group} state={state} setSection={setSection} />;
  }
  return (
    <button
      type="button"
      className="flex h-8 w-full items-center gap-2 rounded-small px-2 text-sm text-tertiaryText hover:bg-hover hover:text-primaryText"
      onClick={() => setSection(true)}
    >
      <Icon icon={hvPlus} size="small" />
      {t('general.createquicktask', 'Quick Task')}
    </button>
  );
});

// Mounted on opening, so that each opening starts from an empty field.
function OpenQuickTask({
  grouping,
  state,
  setSection,
}: {
  grouping: Grouping;
  state: QuickTaskProps['state'];
  setSection: QuickTaskProps['setSection'];
}) {
  const { t } = useLightTranslation();
  const { addTask } = useQuickAdd();
  const [name, setName] = useState('');
  const root = useRef<HTMLDivElement>(null);
  const field = useRef<HTMLInputElement>(null);

  useEffect(() => field.current?.focus(), []);

  // A press anywhere outside closes it.
  useEffect(() => {
    const close = (event: MouseEvent) => {
      if (!root.current?.contains(event.target as Node)) setSection(false);
    };
    document.addEventListener('mousedown', close);
    return () => document.removeEventListener('mousedown', close);
  }, [setSection]);

  // How many of this field's tasks are on their way to the service.
  const underWay = useRef(0);

  const send = async () => {
    const input = field.current;
    const typed = input?.value ?? name;
    field.current?.focus();
    if (typed.trim()) {
      // Emptied at once for the next task, the element too: a second Enter or Add in the same
      // moment finds nothing to send. Given back if the service did not take this one.
      setName('');
      if (input) input.value = '';
    } else if (underWay.current > 0) {
      // The second press of a double Enter: it belongs to the task just sent.
      return;
    }
    underWay.current += 1;
    try {
      const result = await addTask(typed, state, grouping);
      if (result && !result.ok && field.current && !field.current.value) setName(typed);
    } finally {
      underWay.current -= 1;
    }
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      // A held or repeated Enter sends once.
      if (!event.repeat) void send();
    } else if (event.key === 'Escape') {
      event.preventDefault();
      setSection(false);
    }
  };

  return (
    <div
      ref={root}
      className="flex flex-col gap-2 rounded-medium border border-primaryBorder bg-primary p-2"
    >
      <span className="flex items-center gap-2">
        {stateIcon(state.icon, 16)}
        <input
          ref={field}
          value={name}
          onChange={(event) => setName(event.target.value)}
          onKeyDown={onKeyDown}
          placeholder={t('general.taskname', 'Task name...')}
          aria-label={t('general.taskname', 'Task name...')}
          className="min-w-0 flex-1 bg-transparent text-sm text-primaryText outline-none placeholder:text-tertiaryText"
        />
      </span>
      <span className="flex justify-end gap-2">
        <Button variant="secondary" size="small" onClick={() => setSection(false)}>
          {t('general.cancel', 'Cancel')}
        </Button>
        <Button variant="primary" size="small" onClick={() => void send()}>
          {t('general.add', 'Add')}
        </Button>
      </span>
    </div>
  );
}

export default QuickTask;
