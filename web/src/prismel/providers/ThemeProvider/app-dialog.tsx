import type { KeyboardEvent } from 'react';
import { Button } from '../../components/Button';
import { Dialog } from '../../components/Dialog';
import { cn } from '../../utils/cn';
import type { DialogParams, DialogValues } from './dialog-types';

interface AppDialogProps {
  open: boolean;
  params: DialogParams | null;
  values: DialogValues;
  onValuesChange: (values: DialogValues) => void;
  onClose: () => void;
}

const inputClasses = cn(
  'h-11 w-full rounded-small border border-primaryBorder bg-primary px-3 text-sm font-medium text-primaryText',
  'outline-none transition-colors duration-300 placeholder:text-tertiaryText',
  'hover:bg-primary-hover focus:border-blue focus:bg-primary focus:ring-1 focus:ring-blue',
);

/** The one application-wide prompt or confirmation, opened through openDialog. */
export function AppDialog({ open, params, values, onValuesChange, onClose }: AppDialogProps) {
  const prompt = params?.variant === 'creation';

  const choosePrimary = () => {
    if (!params) return;
    params.primaryButton.onClick(prompt ? values : { primaryValue: '', secondaryValue: '' });
    onClose();
  };
  const chooseSecondary = () => {
    params?.secondaryButton?.onClick();
    onClose();
  };
  const onInputKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key !== 'Enter' || event.nativeEvent.isComposing) return;
    event.preventDefault();
    choosePrimary();
  };

  return (
    <Dialog
      open={open && params !== null}
      onOpenChange={(next) => {
        if (!next) onClose();
      }}
    >
      {params && (
        <Dialog.Content
          id="theme-dialog"
          variant={params.theme ?? 'light'}
          enableClose={prompt}
          aria-describedby={undefined}
          overlayClassName="z-[4000]"
          className="z-[4000] w-[calc(100vw-32px)] min-w-[340px] max-w-[440px] gap-3"
        >
          {prompt ? (
            <div className="flex w-full items-center gap-3 border-b border-primaryBorder pb-3 pr-6">
              {params.imageHeader !== undefined && (
                <span className="flex size-8 shrink-0 items-center justify-center rounded-lg bg-secondary">
                  {params.imageHeader}
                </span>
              )}
              <Dialog.Title>{params.title}</Dialog.Title>
            </div>
          ) : (
            <Dialog.Title>{params.title}</Dialog.Title>
          )}
          {params.body !== undefined && (
            <div className="w-full text-sm text-secondaryText">{params.body}</div>
          )}
          {prompt && params.image !== undefined && <div className="w-full">{params.image}</div>}
          {prompt && (
            <input
              type="text"
              autoComplete="off"
              autoFocus
              className={inputClasses}
              placeholder={params.description ?? params.primaryInput ?? 'Enter something...'}
              value={values.primaryValue}
              onChange={(event) => onValuesChange({ ...values, primaryValue: event.target.value })}
              onKeyDown={onInputKeyDown}
            />
          )}
          {prompt && params.secondaryInput !== undefined && (
            <input
              type="text"
              autoComplete="off"
              className={inputClasses}
              placeholder={params.secondaryInput}
              value={values.secondaryValue}
              onChange={(event) =>
                onValuesChange({ ...values, secondaryValue: event.target.value })
              }
              onKeyDown={onInputKeyDown}
            />
          )}
          <div className="mt-2 flex w-full justify-end gap-2">
            {params.secondaryButton && (
              <Button
                variant={params.secondaryButton.variant ?? 'secondary'}
                size="small"
                version="squared"
                className="capitalize"
                onClick={chooseSecondary}
              >
                {params.secondaryButton.text}
              </Button>
            )}
            <Button
              variant={params.primaryButton.variant ?? 'primary'}
              size="small"
              version="squared"
              className="capitalize"
              onClick={choosePrimary}
            >
              {params.primaryButton.text}
            </Button>
          </div>
        </Dialog.Content>
      )}
    </Dialog>
  );
}
