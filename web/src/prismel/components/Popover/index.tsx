import { forwardRef } from 'react';
import type { ComponentPropsWithoutRef, ComponentRef } from 'react';
import { Popover as PopoverPrimitive } from 'radix-ui';
import { usePortalContainer } from '../../providers/PortalContainer';
import { cn } from '../../utils/cn';

const PopoverTrigger = forwardRef<
  ComponentRef<typeof PopoverPrimitive.Trigger>,
  ComponentPropsWithoutRef<typeof PopoverPrimitive.Trigger>
>(function PopoverTrigger(props, ref) {
  return <PopoverPrimitive.Trigger ref={ref} asChild {...props} />;
});

const PopoverContent = forwardRef<
  ComponentRef<typeof PopoverPrimitive.Content>,
  ComponentPropsWithoutRef<typeof PopoverPrimitive.Content>
>(function PopoverContent(
  { side = 'bottom', align = 'center', sideOffset = 0, className, style, ...rest },
  ref,
) {
  const container = usePortalContainer();
  return (
    <PopoverPrimitive.Portal container={container}>
      <PopoverPrimitive.Content
        ref={ref}
        side={side}
        align={align}
        sideOffset={sideOffset}
        // A popover opened from a surface above an open modal dialog must stay usable,
        // although the dialog has turned pointer events off on the rest of the page.
        style={{ ...style, pointerEvents: 'auto' }}
        className={cn(
          'z-dropdown rounded-lg border border-primaryBorder bg-primary shadow-popup outline-none',
          'data-[state=open]:animate-fadeIn data-[state=closed]:animate-fadeOut',
          className,
        )}
        {...rest}
      />
    </PopoverPrimitive.Portal>
  );
});

const PopoverClose = forwardRef<
  ComponentRef<typeof PopoverPrimitive.Close>,
  ComponentPropsWithoutRef<typeof PopoverPrimitive.Close>
>(function PopoverClose(props, ref) {
  return <PopoverPrimitive.Close ref={ref} asChild {...props} />;
});

const PopoverArrow = forwardRef<
  ComponentRef<typeof PopoverPrimitive.Arrow>,
  ComponentPropsWithoutRef<typeof PopoverPrimitive.Arrow>
>(function PopoverArrow({ className, ...rest }, ref) {
  return <PopoverPrimitive.Arrow ref={ref} className={cn('fill-white', className)} {...rest} />;
});

export const Popover = Object.assign(
  (props: ComponentPropsWithoutRef<typeof PopoverPrimitive.Root>) => (
    <PopoverPrimitive.Root {...props} />
  ),
  {
    Trigger: PopoverTrigger,
    Content: PopoverContent,
    Close: PopoverClose,
    Arrow: PopoverArrow,
    Anchor: PopoverPrimitive.Anchor,
  },
);
