import { Accordion as AccordionPrimitive } from 'radix-ui';
import type { ComponentPropsWithRef } from 'react';
import { cn } from '../../utils/cn';
import { Icon, hvChrevronDown } from '../Icons';

type SingleProps = Omit<ComponentPropsWithRef<typeof AccordionPrimitive.Root>, 'type'> &
  Omit<AccordionPrimitive.AccordionSingleProps, 'type'> & { type?: 'single' };
type MultipleProps = ComponentPropsWithRef<typeof AccordionPrimitive.Root> &
  AccordionPrimitive.AccordionMultipleProps;

export type AccordionProps = SingleProps | MultipleProps;

function AccordionRoot(props: AccordionProps) {
  if (props.type === 'multiple') return <AccordionPrimitive.Root {...props} />;
  const { collapsible = true, ...single } = props;
  return <AccordionPrimitive.Root {...single} type="single" collapsible={collapsible} />;
}

export type AccordionItemProps = ComponentPropsWithRef<typeof AccordionPrimitive.Item>;

function AccordionItem({ className, ...props }: AccordionItemProps) {
  return (
    <AccordionPrimitive.Item
      {...props}
      className={cn('border-b border-primaryBorder', className)}
    />
  );
}

export type AccordionTriggerProps = ComponentPropsWithRef<typeof AccordionPrimitive.Trigger>;

function AccordionTrigger({ className, children, ...props }: AccordionTriggerProps) {
  return (
    <AccordionPrimitive.Header className="flex">
      <AccordionPrimitive.Trigger
        {...props}
        className={cn(
          'group flex w-full items-center justify-between px-3 py-4 text-left',
          className,
        )}
      >
        {children}
        {/* Looks like a small ghost icon button; a real button cannot sit inside the trigger. */}
        <span
          aria-hidden
          className="inline-flex min-h-8 min-w-8 shrink-0 items-center justify-center rounded-xsmall text-primaryText transition-colors duration-300 group-hover:bg-primary-hover"
        >
          <Icon
            icon={hvChrevronDown}
            className="transition-transform duration-200 group-data-[state=open]:rotate-180"
          />
        </span>
      </AccordionPrimitive.Trigger>
    </AccordionPrimitive.Header>
  );
}

export type AccordionContentProps = ComponentPropsWithRef<typeof AccordionPrimitive.Content>;

function AccordionContent({ className, children, ...props }: AccordionContentProps) {
  return (
    <AccordionPrimitive.Content
      {...props}
      className={cn(
        'overflow-hidden text-sm data-[state=closed]:animate-slideUp data-[state=open]:animate-slideDown',
        className,
      )}
    >
      <div className="py-2">{children}</div>
    </AccordionPrimitive.Content>
  );
}

export const Accordion = Object.assign(AccordionRoot, {
  Item: AccordionItem,
  Trigger: AccordionTrigger,
  Content: AccordionContent,
});
