import { createContext, forwardRef, useContext, useState } from 'react';
import type {
  ComponentPropsWithoutRef,
  ComponentRef,
  KeyboardEvent as ReactKeyboardEvent,
  MouseEvent as ReactMouseEvent,
  PointerEvent as ReactPointerEvent,
  ReactNode,
  SyntheticEvent,
} from 'react';
import { DropdownMenu as MenuPrimitive, Slot } from 'radix-ui';
import { usePortalContainer } from '../../providers/PortalContainer';
import { cn } from '../../utils/cn';
import { Icon, hvChrevronRight } from '../Icons';

export type MenuVariant = 'default' | 'dark';
export type MenuItemVersion = 'list' | 'basic';

// The content's variant reaches every item, sub-trigger, sub-menu and separator below it.
const MenuVariantContext = createContext<MenuVariant>('default');

const stop = (event: SyntheticEvent) => event.stopPropagation();

// Surfaces that draw menus by the hundred (a board's cards) can leave each menu's root out
// until its trigger is first pressed: until then the trigger is drawn as a closed one, and
// the press or key that would open the menu mounts the root open.
const LazyMenusContext = createContext(false);
// Set inside a menu whose root is not mounted yet: mounts it, open.
const WakeContext = createContext<(() => void) | null>(null);

/** Inside it, each menu sets itself up on the first press or key on its trigger. */
export function LazyMenus({ children }: { children: ReactNode }) {
  return <LazyMenusContext.Provider value>{children}</LazyMenusContext.Provider>;
}

/** Whether the menus here set themselves up only once first used. */
export function useLazyMenus(): boolean {
  return useContext(LazyMenusContext);
}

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
  const lazy = useContext(LazyMenusContext);
  const [woken, setWoken] = useState(false);
  if (!lazy) return <MenuPrimitive.Root modal={modal} {...rest} />;
  if (!woken) {
    const wake = () => {
      setWoken(true);
      rest.onOpenChange?.(true);
    };
    return <WakeContext.Provider value={wake}>{rest.children}</WakeContext.Provider>;
  }
  // Mounted by the press that opens it: open from the start, whether or not it is controlled.
  return (
    <MenuPrimitive.Root modal={modal} {...rest} defaultOpen>
      <WakeContext.Provider value={null}>{rest.children}</WakeContext.Provider>
    </MenuPrimitive.Root>
  );
}

// The keys with which the trigger of a closed menu opens it.
const OPENING_KEYS = ['Enter', ' ', 'ArrowDown'];

const DropdownMenuTrigger = forwardRef<
  ComponentRef<typeof MenuPrimitive.Trigger>,
  ComponentPropsWithoutRef<typeof MenuPrimitive.Trigger>
>(function DropdownMenuTrigger({ onClick, ...rest }, ref) {
  const wake = useContext(WakeContext);
  if (wake) {
    // As the real trigger of a closed menu draws and answers, until the root is mounted.
    // The child is the trigger here, as it is for the real one.
    const { asChild, disabled, onPointerDown, onKeyDown, ...own } = rest;
    void asChild;
    return (
      <Slot.Root
        ref={ref}
        aria-haspopup="menu"
        aria-expanded={false}
        data-state="closed"
        data-disabled={disabled ? '' : undefined}
        {...{ disabled, ...own }}
        onPointerDown={(event: ReactPointerEvent<HTMLButtonElement>) => {
          onPointerDown?.(event);
          if (disabled || event.defaultPrevented) return;
          if (event.button !== 0 || event.ctrlKey) return;
          // As the real trigger: the opening menu takes the focus, not the trigger.
          event.preventDefault();
          wake();
        }}
        onKeyDown={(event: ReactKeyboardEvent<HTMLButtonElement>) => {
          onKeyDown?.(event);
          if (disabled || event.defaultPrevented || !OPENING_KEYS.includes(event.key)) return;
          event.preventDefault();
          wake();
        }}
        onClick={(event: ReactMouseEvent<HTMLButtonElement>) => {
          event.stopPropagation();
          onClick?.(event);
        }}
      />
    );
  }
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
  const idle = useContext(WakeContext) !== null;
  if (idle) return null;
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
