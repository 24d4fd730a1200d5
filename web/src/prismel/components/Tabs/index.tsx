import { Tabs as TabsPrimitive } from 'radix-ui';
import type { ComponentPropsWithRef } from 'react';
import { cn } from '../../utils/cn';

export type TabsProps = ComponentPropsWithRef<typeof TabsPrimitive.Root>;

function TabsRoot({ className, ...props }: TabsProps) {
  return <TabsPrimitive.Root {...props} className={cn('flex w-full flex-col', className)} />;
}

export type TabsListProps = ComponentPropsWithRef<typeof TabsPrimitive.List>;

function TabsList({ className, ...props }: TabsListProps) {
  return (
    <TabsPrimitive.List
      {...props}
      className={cn('flex shrink-0 justify-center border-b border-primaryBorder', className)}
    />
  );
}

export type TabsTriggerProps = ComponentPropsWithRef<typeof TabsPrimitive.Trigger>;

function TabsTrigger({ className, ...props }: TabsTriggerProps) {
  return (
    <TabsPrimitive.Trigger
      {...props}
      className={cn(
        'border-b-2 border-transparent px-4 py-2 text-secondaryText',
        'data-[state=active]:border-blue data-[state=active]:text-blue',
        'disabled:cursor-not-allowed disabled:opacity-60',
        className,
      )}
    />
  );
}

export type TabsContentProps = ComponentPropsWithRef<typeof TabsPrimitive.Content>;

function TabsContent({ className, ...props }: TabsContentProps) {
  return <TabsPrimitive.Content {...props} className={cn('py-4 outline-none', className)} />;
}

export const Tabs = Object.assign(TabsRoot, {
  List: TabsList,
  Trigger: TabsTrigger,
  Content: TabsContent,
});
