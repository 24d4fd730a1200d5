import { useState, type KeyboardEvent } from 'react';
import { useTranslation } from 'react-i18next';
import type { Task } from '../../../../js/types/tasks';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { cn } from '../../../../prismel/utils/cn';
import {
  estimateSuggestions,
  estimateText,
  isBareNumber,
  type EstimateSuggestion,
} from '../../../../utils/helpers/convert-time';

export interface EstimateDropdownProps {
  task: Pick<Task, 'length'>;
  updateTask: (partial: Partial<Task>) => unknown;
  disabled?: boolean;
}

function Caption({ text }: { text: string }) {
  const { t } = useTranslation();
  const typed = text.trim();
  return (
    <p className="m-0 px-2.5 pb-1 pt-2 text-xs font-medium text-tertiaryText">
      {typed
        ? t('taskmanagement.suggestionsfor', { text: typed })
        : t('taskmanagement.suggestions')}
    </p>
  );
}

/** A task's estimate: its text as the trigger, and a field that reads typed durations. */
export function EstimateDropdown({ task, updateTask, disabled = false }: EstimateDropdownProps) {
  const { t } = useTranslation();
  const [open, setOpen] = useState(false);
  const [text, setText] = useState('');
  const current = estimateText(task.length);
  const suggestions = estimateSuggestions(text);
  const offered = !text.trim() || isBareNumber(text);

  // Every suggestion saves all four parts of what it shows, minutes included.
  const save = (suggestion: EstimateSuggestion) => {
    void updateTask({ length: suggestion.length });
    setText('');
    setOpen(false);
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    // The menu's typeahead and item keys must not take what is typed here.
    if (event.key !== 'Escape') event.stopPropagation();
    if (event.key !== 'Enter') return;
    event.preventDefault();
    // On a bare number the first suggestion (hours) is taken; an empty field saves nothing.
    if (text.trim() && suggestions[0]) save(suggestions[0]);
  };

  return (
    <DropdownMenu
      open={open}
      onOpenChange={(next) => {
        setOpen(next);
        if (!next) setText('');
      }}
    >
      <DropdownMenu.Trigger disabled={disabled}>
        <button
          type="button"
          className={cn(
            'flex items-center rounded-small px-1 py-0.5 text-left text-sm hover:bg-hover disabled:cursor-default disabled:hover:bg-transparent',
            current ? 'text-secondaryText' : 'text-tertiaryText',
          )}
        >
          <span className="sr-only">{t('taskmanagement.estimate')}: </span>
          {current ?? t('taskmanagement.noestimation')}
        </button>
      </DropdownMenu.Trigger>
      <DropdownMenu.Content position="bottom" collisionPadding={12} className="w-[260px]">
        <input
          // Focused as it mounts, so the menu keeps the focus here instead of taking it.
          autoFocus
          type="text"
          value={text}
          autoComplete="off"
          spellCheck={false}
          aria-label={t('taskmanagement.estimate')}
          placeholder={t('taskmanagement.typeestimated')}
          onChange={(event) => setText(event.target.value)}
          onKeyDown={onKeyDown}
          className="h-8 w-full rounded-small border border-primaryBorder bg-primary px-2.5 text-sm text-primaryText placeholder:text-tertiaryText focus:border-blue focus:outline-none focus:ring-1 focus:ring-blue"
        />
        {offered ? <Caption text={text} /> : null}
        {suggestions.map((suggestion) => (
          <DropdownMenu.Item key={suggestion.code} onSelect={() => save(suggestion)}>
            <span className="flex-1 truncate">
              {estimateText(suggestion.length) ?? t('taskmanagement.noestimation')}
            </span>
            {offered ? <span className="text-xs text-tertiaryText">{suggestion.code}</span> : null}
          </DropdownMenu.Item>
        ))}
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}
