import { useEffect, useRef } from 'react';
import { Icon, hvCheck } from '../../../prismel/components/Icons';
import { cn } from '../../../prismel/utils/cn';

export interface SimpleCheckboxProps {
  checked: boolean;
  indeterminate?: boolean;
  onCheckedChange?: (checked: boolean) => void;
  disabled?: boolean;
  className?: string;
  'aria-label'?: string;
}

/** A plain drawn checkbox over a hidden native one, which keeps it accessible. */
export function SimpleCheckbox({
  checked,
  indeterminate = false,
  onCheckedChange,
  disabled = false,
  className,
  'aria-label': ariaLabel,
}: SimpleCheckboxProps) {
  const input = useRef<HTMLInputElement>(null);

  // The mixed state exists only as a property of the element.
  useEffect(() => {
    if (input.current) input.current.indeterminate = indeterminate && !checked;
  }, [indeterminate, checked]);

  return (
    <span className={cn('relative inline-flex shrink-0', className)}>
      <input
        ref={input}
        type="checkbox"
        className="sr-only"
        checked={checked}
        disabled={disabled}
        aria-label={ariaLabel}
        onChange={(event) => {
          // The row or cell around the box must not take the toggle for its own change.
          event.stopPropagation();
          if (!disabled) onCheckedChange?.(event.target.checked);
        }}
      />
      <span
        aria-hidden="true"
        data-testid="simple-checkbox-box"
        onClick={(event) => {
          // The native input's own click reaches the page; this one would be a second.
          event.stopPropagation();
          input.current?.click();
        }}
        className={cn(
          'flex size-4 items-center justify-center rounded-sm border transition-colors',
          checked
            ? 'border-blue bg-blue'
            : 'border-primaryBorder bg-secondary hover:bg-secondary-hover',
          disabled ? 'cursor-not-allowed opacity-50' : 'cursor-pointer',
        )}
      >
        {checked ? (
          <Icon icon={hvCheck} size="xsmall" color="white" />
        ) : indeterminate ? (
          <span className="h-0.5 w-2 rounded-full bg-blue" />
        ) : null}
      </span>
    </span>
  );
}
