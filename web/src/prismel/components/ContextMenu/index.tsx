import {
  type RefObject,
  createContext,
  forwardRef,
  useCallback,
  useContext,
  useLayoutEffect,
  useRef,
  useState,
} from 'react';
import type { ComponentPropsWithoutRef, ComponentRef, MouseEvent as ReactMouseEvent } from 'react';
import { ContextMenu as MenuPrimitive, Slot } from 'radix-ui';
import { usePortalContainer } from '../../providers/PortalContainer';
import { cn } from '../../utils/cn';
import { menuContentClasses, menuItemClasses, useLazyMenus } from '../DropdownMenu';
import type { MenuItemVersion } from '../DropdownMenu';
import { Icon, hvChrevronRight } from '../Icons';

/** The right click (or menu key) that set a lazy context menu up, to be handed to it. */
interface Opening {
  x: number;
  y: number;
  /** The trigger had the focus: the one drawn in its place takes it. */
  focused: boolean;
}

// Among lazy menus, set inside a context menu whose root is not mounted yet: mounts it.
const WakeContext = createContext<((opening: Opening) => void) | null>(null);
// Set inside a context menu mounted by a right click, until its trigger has replayed it.
const OpeningContext = createContext<RefObject<Opening | null> | null>(null);

function ContextMenuRoot(props: ComponentPropsWithoutRef<typeof MenuPrimitive.Root>) {
  const lazy = useLazyMenus();
  const [woken, setWoken] = useState(false);
  const openingRef = useRef<Opening | null>(null);
  if (lazy && !woken) {
    const wake = (first: Opening) => {
      openingRef.current = first;
      setWoken(true);
    };
    return <WakeContext.Provider value={wake}>{props.children}</WakeContext.Provider>;
  }
  if (!lazy) return <MenuPrimitive.Root {...props} />;
  // Mounting the root draws its trigger anew: the element is another one from here on.
  return (
    <MenuPrimitive.Root {...props}>
      <WakeContext.Provider value={null}>
        <OpeningContext.Provider value={openingRef}>{props.children}</OpeningContext.Provider>
      </WakeContext.Provider>
    </MenuPrimitive.Root>
  );
}

const ContextMenuTrigger = forwardRef<
  ComponentRef<typeof MenuPrimitive.Trigger>,
  ComponentPropsWithoutRef<typeof MenuPrimitive.Trigger>
>(function ContextMenuTrigger(props, ref) {
  const wake = useContext(WakeContext);
  const openingRef = useContext(OpeningContext);
  const own = useRef<HTMLSpanElement | null>(null);
  // The right click that mounted the menu opens it, where it was made.
  useLayoutEffect(() => {
    const first = openingRef?.current;
    const element = own.current;
    if (!openingRef || !first || !element) return;
    openingRef.current = null;
    if (first.focused) element.focus();
    element.dispatchEvent(
      new MouseEvent('contextmenu', {
        bubbles: true,
        cancelable: true,
        button: 2,
        clientX: first.x,
        clientY: first.y,
      }),
    );
  }, [openingRef]);
  const setRef = useCallback(
    (element: HTMLSpanElement | null) => {
      own.current = element;
      if (typeof ref === 'function') ref(element);
      else if (ref) ref.current = element;
    },
    [ref],
  );

  if (wake) {
    // As the real trigger of a closed menu draws and answers, until the root is mounted.
    const { disabled, onContextMenu, style, ...rest } = props;
    return (
      <Slot.Root
        ref={setRef}
        data-state="closed"
        data-disabled={disabled ? '' : undefined}
        style={{ WebkitTouchCallout: 'none', ...style }}
        {...rest}
        onContextMenu={(event: ReactMouseEvent<HTMLSpanElement>) => {
          onContextMenu?.(event);
          if (disabled || event.defaultPrevented) return;
          event.preventDefault();
          wake({
            x: event.clientX,
            y: event.clientY,
            focused: event.currentTarget.contains(document.activeElement),
          });
        }}
      />
    );
  }
  return <MenuPrimitive.Trigger ref={setRef} asChild {...props} />;
});

export type ContextMenuContentProps = ComponentPropsWithoutRef<typeof MenuPrimitive.Content>;

const ContextMenuContent = forwardRef<
  ComponentRef<typeof MenuPrimitive.Content>,
  ContextMenuContentProps
>(function ContextMenuContent({ sideOffset = 5, alignOffset = -5, className, ...rest }, ref) {
  const container = usePortalContainer();
  const idle = useContext(WakeContext) !== null;
  if (idle) return null;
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

/** A context menu; among lazy menus it sets itself up on the first right click on its trigger. */
export const ContextMenu = Object.assign(ContextMenuRoot, {
  Trigger: ContextMenuTrigger,
  Content: ContextMenuContent,
  Item: ContextMenuItem,
  Sub: MenuPrimitive.Sub,
  SubTrigger: ContextMenuSubTrigger,
  SubContent: ContextMenuSubContent,
  Separator: ContextMenuSeparator,
  Portal: ContextMenuPortal,
});
