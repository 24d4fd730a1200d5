import { createContext, forwardRef, useContext } from 'react';
import type { ComponentPropsWithoutRef, ComponentRef, SyntheticEvent } from 'react';
import { DropdownMenu as MenuPrimitive } from 'radix-ui';
import { usePortalContainer } from '../../providers/PortalContainer';
import { cn } from '../../utils/cn';
import { Icon, hvChrevronRight } from '../Icons';

export type MenuVariant = 'default' | 'dark';
export type MenuItemVersion = 'list' | 'basic';

// The content's variant reaches every item, sub-trigger, sub-menu and separator below it.
const MenuVariantContext = createContext<MenuVariant>('default');

const stop = (event: SyntheticEvent) => event.stopPropagation();

type SurfaceHandlers = Pick<
  ComponentPropsWithoutRef<typeof MenuPrimitive.Content>,
  'onWheel' | 'onPointerMove' | 'onClick'
>;

// A scrollable board or a drag sensor under a menu must not see its wheel and pointer
// moves, nor a clickable card behind it its clicks; the caller's own handlers still run.
function isolated({ onWheel, onPointerMove, onClick }: SurfaceHandlers): SurfaceHandlers {
  return {
    onWheel: (event) => {
      stop(event);
      onWheel?.(event);
    },
    onPointerMove: (event) => {
      stop(event);
      onPointerMove?.(event);
    },
    onClick: (event) => {
      stop(event);
      onClick?.(event);
    },
  };
}

export const menuContentClasses = (variant: MenuVariant) =>
  cn(
    'z-dropdown min-w-[200px] rounded-lg p-1.5 shadow-popup overflow-y-auto scrollbar-on-hover',
    variant === 'dark' ? 'bg-dark' : 'bg-primary border border-primaryBorder',
  );

export const menuItemClasses = (variant: MenuVariant, version: MenuItemVersion) =>
  version === 'basic'
    ? 'flex items-center justify-center outline-none cursor-pointer select-none'
    : cn(
        'flex h-[34px] items-center gap-2.5 px-2.5 rounded-small text-sm font-medium cursor-pointer select-none outline-none',
        'transition-colors duration-150 ease-out',
        variant === 'dark'
          ? 'text-darkTextPrimary hover:bg-dark-hover data-[highlighted]:bg-dark-2 data-[highlighted]:text-white active:bg-dark-2'
          : 'text-primaryText hover:bg-hover data-[highlighted]:bg-selected data-[highlighted]:text-primaryText active:bg-active',
      );

function DropdownMenuRoot({
  modal = true,
  ...rest
}: ComponentPropsWithoutRef<typeof MenuPrimitive.Root>) {
  return <MenuPrimitive.Root modal={modal} {...rest} />;
}

const DropdownMenuTrigger = forwardRef<
  ComponentRef<typeof MenuPrimitive.Trigger>,
  ComponentPropsWithoutRef<typeof MenuPrimitive.Trigger>
>(function DropdownMenuTrigger({ onClick, ...rest }, ref) {
  // A menu button inside a clickable row or card must not also activate the row.
  return (
    <MenuPrimitive.Trigger
      ref={ref}
      asChild
      onClick={(event) => {
        event.stopPropagation();
        onClick?.(event);
      }}
      {...rest}
    />
  );
});

export interface DropdownMenuContentProps extends Omit<
  ComponentPropsWithoutRef<typeof MenuPrimitive.Content>,
  'side'
> {
  position?: 'right' | 'top' | 'bottom' | 'left';
  fullWidth?: boolean;
  variant?: MenuVariant;
}

const DropdownMenuContent = forwardRef<
  ComponentRef<typeof MenuPrimitive.Content>,
  DropdownMenuContentProps
>(function DropdownMenuContent(
  {
    position = 'right',
    align = 'start',
    sideOffset = 4,
    alignOffset = 0,
    fullWidth = false,
    variant = 'default',
    className,
    onWheel,
    onPointerMove,
    onClick,
    ...rest
  },
  ref,
) {
  const container = usePortalContainer();
  return (
    <MenuPrimitive.Portal container={container}>
      <MenuVariantContext.Provider value={variant}>
        <MenuPrimitive.Content
          ref={ref}
          side={position}
          align={align}
          sideOffset={sideOffset}
          alignOffset={alignOffset}
          data-variant={variant}
          {...isolated({ onWheel, onPointerMove, onClick })}
          className={cn(
            menuContentClasses(variant),
            'max-h-[550px]',
            fullWidth && 'w-[var(--radix-dropdown-menu-trigger-width)] min-w-0',
            'data-[state=open]:animate-slideDown data-[state=closed]:animate-slideUp',
            className,
          )}
          {...rest}
        />
      </MenuVariantContext.Provider>
    </MenuPrimitive.Portal>
  );
});

export interface DropdownMenuItemProps extends ComponentPropsWithoutRef<typeof MenuPrimitive.Item> {
  version?: MenuItemVersion;
}

const DropdownMenuItem = forwardRef<ComponentRef<typeof MenuPrimitive.Item>, DropdownMenuItemProps>(
  function DropdownMenuItem({ version = 'list', disabled, className, onClick, ...rest }, ref) {
    const variant = useContext(MenuVariantContext);
    // A disabled entry of a dropdown is left out rather than greyed.
    if (disabled) return null;
    return (
      <MenuPrimitive.Item
        ref={ref}
        className={cn(menuItemClasses(variant, version), className)}
        onClick={(event) => {
          event.stopPropagation();
          onClick?.(event);
        }}
        {...rest}
      />
    );
  },
);

const DropdownMenuSubTrigger = forwardRef<
  ComponentRef<typeof MenuPrimitive.SubTrigger>,
  ComponentPropsWithoutRef<typeof MenuPrimitive.SubTrigger>
>(function DropdownMenuSubTrigger({ className, children, onClick, ...rest }, ref) {
  const variant = useContext(MenuVariantContext);
  return (
    <MenuPrimitive.SubTrigger
      ref={ref}
      className={cn(
        menuItemClasses(variant, 'list'),
        variant === 'dark' ? 'data-[state=open]:bg-dark-2' : 'data-[state=open]:bg-selected',
        className,
      )}
      onClick={(event) => {
        event.stopPropagation();
        onClick?.(event);
      }}
      {...rest}
    >
      {children}
      <Icon
        icon={hvChrevronRight}
        size="small"
        color="secondaryText"
        className="ml-auto"
        preventShrink
      />
    </MenuPrimitive.SubTrigger>
  );
});

const DropdownMenuSubContent = forwardRef<
  ComponentRef<typeof MenuPrimitive.SubContent>,
  ComponentPropsWithoutRef<typeof MenuPrimitive.SubContent>
>(function DropdownMenuSubContent(
  { sideOffset = 2, alignOffset = -5, className, onWheel, onPointerMove, onClick, ...rest },
  ref,
) {
  const variant = useContext(MenuVariantContext);
  const container = usePortalContainer();
  return (
    <MenuPrimitive.Portal container={container}>
      <MenuPrimitive.SubContent
        ref={ref}
        sideOffset={sideOffset}
        alignOffset={alignOffset}
        data-variant={variant}
        {...isolated({ onWheel, onPointerMove, onClick })}
        className={cn(
          menuContentClasses(variant),
          'max-h-[350px]',
          'data-[state=open]:animate-fadeIn data-[state=closed]:animate-fadeOut',
          className,
        )}
        {...rest}
      />
    </MenuPrimitive.Portal>
  );
});

const DropdownMenuSeparator = forwardRef<
  ComponentRef<typeof MenuPrimitive.Separator>,
  ComponentPropsWithoutRef<typeof MenuPrimitive.Separator>
>(function DropdownMenuSeparator({ className, ...rest }, ref) {
  const variant = useContext(MenuVariantContext);
  return (
    <MenuPrimitive.Separator
      ref={ref}
      className={cn('my-1.5 h-px', variant === 'dark' ? 'bg-dark' : 'bg-divider', className)}
      {...rest}
    />
  );
});

function DropdownMenuPortal({
  container,
  ...rest
}: ComponentPropsWithoutRef<typeof MenuPrimitive.Portal>) {
  const fallback = usePortalContainer();
  return <MenuPrimitive.Portal container={container ?? fallback} {...rest} />;
}

export const DropdownMenu = Object.assign(DropdownMenuRoot, {
  Trigger: DropdownMenuTrigger,
  Content: DropdownMenuContent,
  Item: DropdownMenuItem,
  Sub: MenuPrimitive.Sub,
  SubTrigger: DropdownMenuSubTrigger,
  SubContent: DropdownMenuSubContent,
  Separator: DropdownMenuSeparator,
  Portal: DropdownMenuPortal,
});
