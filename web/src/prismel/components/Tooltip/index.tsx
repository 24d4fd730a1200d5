import { forwardRef } from 'react';
import type { ComponentPropsWithoutRef, ComponentRef } from 'react';
import { Tooltip as TooltipPrimitive } from 'radix-ui';
import { usePortalContainer } from '../../providers/PortalContainer';
import { cn } from '../../utils/cn';

export const TOOLTIP_DELAY = 700;

// Each tooltip carries its own timing context, so no provider is needed above it.
function TooltipRoot({
  delayDuration = TOOLTIP_DELAY,
  ...rest
}: ComponentPropsWithoutRef<typeof TooltipPrimitive.Root>) {
  return (
    <TooltipPrimitive.Provider delayDuration={delayDuration}>
      <TooltipPrimitive.Root delayDuration={delayDuration} {...rest} />
    </TooltipPrimitive.Provider>
  );
}

const TooltipTrigger = forwardRef<
  ComponentRef<typeof TooltipPrimitive.Trigger>,
  ComponentPropsWithoutRef<typeof TooltipPrimitive.Trigger>
>(function TooltipTrigger(props, ref) {
  return <TooltipPrimitive.Trigger ref={ref} asChild {...props} />;
});

const TooltipContent = forwardRef<
  ComponentRef<typeof TooltipPrimitive.Content>,
  ComponentPropsWithoutRef<typeof TooltipPrimitive.Content>
>(function TooltipContent(
  { side = 'top', sideOffset = 5, align = 'center', alignOffset = 0, className, ...rest },
  ref,
) {
  const container = usePortalContainer();
  return (
    <TooltipPrimitive.Portal container={container}>
      <TooltipPrimitive.Content
        ref={ref}
        side={side}
        sideOffset={sideOffset}
        align={align}
        alignOffset={alignOffset}
        className={cn(
          'z-dropdown rounded-small bg-black px-2 py-1 text-sm text-white shadow-md',
          'data-[state=delayed-open]:animate-fadeIn data-[state=instant-open]:animate-fadeIn data-[state=closed]:animate-fadeOut',
          className,
        )}
        {...rest}
      />
    </TooltipPrimitive.Portal>
  );
});

const TooltipArrow = forwardRef<
  ComponentRef<typeof TooltipPrimitive.Arrow>,
  ComponentPropsWithoutRef<typeof TooltipPrimitive.Arrow>
>(function TooltipArrow({ className, ...rest }, ref) {
  return <TooltipPrimitive.Arrow ref={ref} className={cn('fill-current', className)} {...rest} />;
});

export const Tooltip = Object.assign(TooltipRoot, {
  Trigger: TooltipTrigger,
  Content: TooltipContent,
  Arrow: TooltipArrow,
});
