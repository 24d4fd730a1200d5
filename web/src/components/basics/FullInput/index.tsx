import { Input, type InputProps } from '../../../prismel/components/Input';
import { cn } from '../../../prismel/utils/cn';

export type FullInputProps = InputProps & {
  error?: string | boolean;
  errorClassName?: string;
};

/** The kit's input with a line below it that is always reserved for its error text. */
export function FullInput({ error, errorClassName, className, ...props }: FullInputProps) {
  const text = error === true ? 'Invalid input' : error || '';
  return (
    <div className="flex w-full flex-col">
      <Input
        {...props}
        aria-invalid={text ? true : undefined}
        className={cn(
          text && 'border-red focus:border-red focus:ring-red active:border-red active:ring-red',
          className,
        )}
      />
      <p
        className={cn('mt-1 h-4 text-[11px] text-red', errorClassName)}
        role={text ? 'alert' : undefined}
      >
        {text}
      </p>
    </div>
  );
}
