import { forwardRef } from 'react';
import type { ComponentPropsWithoutRef, ComponentRef, ReactNode } from 'react';
import { Dialog as DialogPrimitive } from 'radix-ui';
import { usePortalContainer } from '../../providers/PortalContainer';
import { cn } from '../../utils/cn';
import { ButtonIcon } from '../ButtonIcon';
import { Icon, hvClose } from '../Icons';

export type DialogOverlayVariant = 'light' | 'dark' | 'none';

function DialogRoot(props: Omit<ComponentPropsWithoutRef<typeof DialogPrimitive.Root>, 'modal'>) {
  return <DialogPrimitive.Root {...props} modal />;
}

const DialogTrigger = forwardRef<
  ComponentRef<typeof DialogPrimitive.Trigger>,
  ComponentPropsWithoutRef<typeof DialogPrimitive.Trigger>
>(function DialogTrigger(props, ref) {
  return <DialogPrimitive.Trigger ref={ref} asChild {...props} />;
});

const overlayClasses: Record<DialogOverlayVariant, string> = {
  light: 'bg-overlay-light',
  dark: 'bg-overlay-dark',
  // No visible overlay, but it stays: it is what keeps the page behind from scrolling.
  none: 'bg-transparent',
};

export interface DialogContentProps extends ComponentPropsWithoutRef<
  typeof DialogPrimitive.Content
> {
  variant?: DialogOverlayVariant;
  enableClose?: boolean;
  onOpen?: () => void;
  /** Classes for the overlay; the application dialog lifts it with its panel. */
  overlayClassName?: string;
  children?: ReactNode;
}

const DialogContent = forwardRef<ComponentRef<typeof DialogPrimitive.Content>, DialogContentProps>(
  function DialogContent(
    {
      variant = 'light',
      enableClose = true,
      onOpen,
      overlayClassName,
      className,
      children,
      onAnimationStart,
      ...rest
    },
    ref,
  ) {
    const container = usePortalContainer();
    return (
      <DialogPrimitive.Portal container={container}>
        <DialogPrimitive.Overlay
          data-variant={variant}
          className={cn(
            'fixed inset-0 z-40',
            'data-[state=open]:animate-[fadeIn_150ms_ease-out] data-[state=closed]:animate-[fadeOut_150ms_ease-out]',
            overlayClasses[variant],
            overlayClassName,
          )}
        />
        <DialogPrimitive.Content
          ref={ref}
          onAnimationStart={(event) => {
            onAnimationStart?.(event);
            if (
              event.target === event.currentTarget &&
              event.currentTarget.dataset.state === 'open'
            )
              onOpen?.();
          }}
          className={cn(
            'fixed left-1/2 top-1/2 z-50 -translate-x-1/2 -translate-y-1/2 max-h-[90vh]',
            'flex flex-col items-start rounded-xl bg-primary px-6 py-5 shadow-lg outline-none',
            variant === 'light' && 'border border-primaryBorder',
            'data-[state=open]:animate-[dialogIn_150ms_ease-out] data-[state=closed]:animate-[dialogOut_150ms_ease-out]',
            className,
          )}
          {...rest}
        >
          {children}
          {enableClose && (
            <DialogPrimitive.Close asChild>
              <ButtonIcon
                aria-label="Close"
                variant="ghost"
                size="xsmall"
                shadow={false}
                className="absolute top-3 right-3 rounded-small hover:bg-secondary-hover"
                icon={<Icon icon={hvClose} size="xsmall" color="primaryText" />}
              />
            </DialogPrimitive.Close>
          )}
        </DialogPrimitive.Content>
      </DialogPrimitive.Portal>
    );
  },
);

const DialogTitle = forwardRef<
  ComponentRef<typeof DialogPrimitive.Title>,
  ComponentPropsWithoutRef<typeof DialogPrimitive.Title>
>(function DialogTitle({ className, ...rest }, ref) {
  return (
    <DialogPrimitive.Title
      ref={ref}
      className={cn(
        'w-full text-left text-[15px] font-semibold text-primaryText line-clamp-2 break-words',
        className,
      )}
      {...rest}
    />
  );
});

const DialogDescription = forwardRef<
  ComponentRef<typeof DialogPrimitive.Description>,
  ComponentPropsWithoutRef<typeof DialogPrimitive.Description>
>(function DialogDescription({ className, ...rest }, ref) {
  return (
    <DialogPrimitive.Description
      ref={ref}
      className={cn('w-full text-left text-sm leading-relaxed text-secondaryText', className)}
      {...rest}
    />
  );
});

const DialogClose = forwardRef<
  ComponentRef<typeof DialogPrimitive.Close>,
  ComponentPropsWithoutRef<typeof DialogPrimitive.Close>
>(function DialogClose(props, ref) {
  return <DialogPrimitive.Close ref={ref} asChild {...props} />;
});

export const Dialog = Object.assign(DialogRoot, {
  Trigger: DialogTrigger,
  Content: DialogContent,
  Title: DialogTitle,
  Description: DialogDescription,
  Close: DialogClose,
});
