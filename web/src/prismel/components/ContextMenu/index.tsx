import { forwardRef } from 'react';
import type { ComponentPropsWithoutRef, ComponentRef } from 'react';
import { ContextMenu as MenuPrimitive } from 'radix-ui';
import { usePortalContainer } from '../../providers/PortalContainer';
import { cn } from '../../utils/cn';
import { menuContentClasses, menuItemClasses } from '../DropdownMenu';
import type { MenuItemVersion } from '../DropdownMenu';
import { Icon, hvChrevronRight } from '../Icons';

const ContextMenuTrigger = forwardRef<
  ComponentRef<typeof MenuPrimitive.Trigger>,
  ComponentPropsWithoutRef<typeof MenuPrimitive.Trigger>
>(function ContextMenuTrigger(props, ref) {
  return <MenuPrimitive.Trigger ref={ref} asChild {...props} />;
});

export type ContextMenuContentProps = ComponentPropsWithoutRef<typeof MenuPrimitive.Content>;

const ContextMenuContent = forwardRef<
  ComponentRef<typeof MenuPrimitive.Content>,
  ContextMenuContentProps
>(function ContextMenuContent({ sideOffset = 5, alignOffset = -5, className, ...rest }, ref) {
  const container = usePortalContainer();
  return (
    <MenuPrimitive.Portal container={container}>
      <MenuPrimitive.Content
        ref={ref}
        sideOffset={sideOffset}
        alignOffset={alignOffset}
        className={cn(
          menuContentClasses('default'),
          'max-h-[500px]',
          'data-[state=open]:animate-fadeIn data-[state=closed]:animate-fadeOut',
          className,
        )}
        {...rest}
      />
    </MenuPrimitive.Portal>
  );
});

export interface ContextMenuItemProps extends ComponentPropsWithoutRef<typeof MenuPrimitive.Item> {
  version?: MenuItemVersion;
}

// A disabled context item stays in sight but cannot be highlighted or chosen.
const ContextMenuItem = forwardRef<ComponentRef<typeof MenuPrimitive.Item>, ContextMenuItemProps>(
  function ContextMenuItem({ version = 'list', className, ...rest }, ref) {
    return (
      <MenuPrimitive.Item
        ref={ref}
        className={cn(
          menuItemClasses('default', version),
          'data-[disabled]:opacity-60 data-[disabled]:cursor-not-allowed data-[disabled]:hover:bg-transparent',
          className,
        )}
        {...rest}
      />
    );
  },
);

const ContextMenuSubTrigger = forwardRef<
  ComponentRef<typeof MenuPrimitive.SubTrigger>,
  ComponentPropsWithoutRef<typeof MenuPrimitive.SubTrigger>
>(function ContextMenuSubTrigger({ className, children, ...rest }, ref) {
  return (
    <MenuPrimitive.SubTrigger
      ref={ref}
      className={cn(
        'flex h-[34px] items-center gap-2.5 p-2.5 rounded-sm text-sm font-medium text-primaryText cursor-pointer select-none outline-none',
        'transition-colors duration-100 hover:bg-primary-hover data-[highlighted]:bg-primary-hover data-[state=open]:bg-primary-hover',
        className,
      )}
      {...rest}
    >
      {children}
      <Icon
        icon={hvChrevronRight}
        size="small"
        color="tertiaryText"
        className="ml-auto"
        preventShrink
      />
    </MenuPrimitive.SubTrigger>
  );
});

const ContextMenuSubContent = forwardRef<
  ComponentRef<typeof MenuPrimitive.SubContent>,
  ComponentPropsWithoutRef<typeof MenuPrimitive.SubContent>
>(function ContextMenuSubContent({ sideOffset = 2, alignOffset = -5, className, ...rest }, ref) {
  const container = usePortalContainer();
  return (
    <MenuPrimitive.Portal container={container}>
      <MenuPrimitive.SubContent
        ref={ref}
        sideOffset={sideOffset}
        alignOffset={alignOffset}
        className={cn(
          menuContentClasses('default'),
          'max-h-[350px]',
          'data-[state=open]:animate-fadeIn data-[state=closed]:animate-fadeOut',
          className,
        )}
        {...rest}
      />
    </MenuPrimitive.Portal>
  );
});

const ContextMenuSeparator = forwardRef<
  ComponentRef<typeof MenuPrimitive.Separator>,
  ComponentPropsWithoutRef<typeof MenuPrimitive.Separator>
>(function ContextMenuSeparator({ className, ...rest }, ref) {
  return (
    <MenuPrimitive.Separator
      ref={ref}
      className={cn('my-1.5 h-px bg-divider', className)}
      {...rest}
    />
  );
});

function ContextMenuPortal({
  container,
  ...rest
}: ComponentPropsWithoutRef<typeof MenuPrimitive.Portal>) {
  const fallback = usePortalContainer();
  return <MenuPrimitive.Portal container={container ?? fallback} {...rest} />;
}

export const ContextMenu = Object.assign(
  (props: ComponentPropsWithoutRef<typeof MenuPrimitive.Root>) => <MenuPrimitive.Root {...props} />,
  {
    Trigger: ContextMenuTrigger,
    Content: ContextMenuContent,
    Item: ContextMenuItem,
    Sub: MenuPrimitive.Sub,
    SubTrigger: ContextMenuSubTrigger,
    SubContent: ContextMenuSubContent,
    Separator: ContextMenuSeparator,
    Portal: ContextMenuPortal,
  },
);
