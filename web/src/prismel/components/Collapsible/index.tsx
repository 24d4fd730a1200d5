import { Collapsible as CollapsiblePrimitive } from 'radix-ui';
import { Children } from 'react';
import type { ComponentPropsWithRef } from 'react';
import { cn } from '../../utils/cn';
import { Icon, hvChrevronRight } from '../Icons';

export type CollapsibleProps = ComponentPropsWithRef<typeof CollapsiblePrimitive.Root>;

function CollapsibleRoot(props: CollapsibleProps) {
  return <CollapsiblePrimitive.Root {...props} />;
}

export type CollapsibleTriggerProps = ComponentPropsWithRef<typeof CollapsiblePrimitive.Trigger> & {
  /** On hover, lays a scrim with a chevron over the child (for example a space's icon). */
  replace?: boolean;
  /** Without it, `replace` keeps only the hover surface. */
  expandable?: boolean;
};

function CollapsibleTrigger({
  replace = false,
  expandable = true,
  asChild = false,
  className,
  children,
  ...props
}: CollapsibleTriggerProps) {
  const rowClasses = cn(
    'group flex items-center justify-between',
    replace && 'hover:bg-secondary-hover',
    className,
  );

  // With asChild the caller's element is the row; there is no box to lay the scrim in.
  if (asChild) {
    return (
      <CollapsiblePrimitive.Trigger {...props} asChild className={rowClasses}>
        {children}
      </CollapsiblePrimitive.Trigger>
    );
  }

  // The scrim covers the leading child (typically an icon); the rest of the row stays as it is.
  const [first, ...rest] = Children.toArray(children);
  return (
    <CollapsiblePrimitive.Trigger {...props} className={rowClasses}>
      {replace && expandable ? (
        <>
          <span className="relative inline-flex">
            {first}
            <span
              aria-hidden
              data-part="scrim"
              className={cn(
                'absolute inset-0 flex items-center justify-center rounded-xsmall bg-black/15 backdrop-blur-[2px]',
                'opacity-0 transition-opacity duration-150 group-hover:opacity-100',
              )}
            >
              <Icon
                icon={hvChrevronRight}
                size="small"
                color="white"
                className="drop-shadow-[0_1px_2px_rgb(0_0_0/0.35)] transition-transform duration-200 group-data-[state=open]:rotate-90"
              />
            </span>
          </span>
          {rest}
        </>
      ) : (
        children
      )}
    </CollapsiblePrimitive.Trigger>
  );
}

export type CollapsibleContentProps = ComponentPropsWithRef<typeof CollapsiblePrimitive.Content> & {
  classNameChildren?: string;
};

function CollapsibleContent({
  className,
  classNameChildren,
  children,
  ...props
}: CollapsibleContentProps) {
  return (
    <CollapsiblePrimitive.Content
      {...props}
      className={cn(
        'overflow-hidden text-sm data-[state=closed]:animate-collapseUp data-[state=open]:animate-collapseDown',
        className,
      )}
    >
      <div className={cn('py-1', classNameChildren)}>{children}</div>
    </CollapsiblePrimitive.Content>
  );
}

export const Collapsible = Object.assign(CollapsibleRoot, {
  Trigger: CollapsibleTrigger,
  Content: CollapsibleContent,
});
