import type { ReactNode } from 'react';
import { ContextMenu } from '../../../../prismel/components/ContextMenu';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';

export interface MenuEntry<A extends string> {
  action: A;
  label: string;
  icon?: ReactNode;
}

export interface EntryMenuProps<A extends string> {
  /** "context" opens on a right click; anything else is a drop-down on the trigger. */
  menu?: string;
  /** The entries; an owner that builds them only while open passes none while closed. */
  entries: readonly MenuEntry<A>[];
  run: Record<A, () => void>;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  children: ReactNode;
}

/** A flat menu of an item's actions, as a context menu or as a drop-down on its trigger. */
export function EntryMenu<A extends string>({
  menu,
  entries,
  run,
  open,
  onOpenChange,
  children,
}: EntryMenuProps<A>) {
  if (menu === 'context') {
    return (
      <ContextMenu onOpenChange={onOpenChange}>
        <ContextMenu.Trigger>{children}</ContextMenu.Trigger>
        <ContextMenu.Content>
          {entries.map((entry) => (
            <ContextMenu.Item key={entry.action} onSelect={run[entry.action]}>
              {entry.icon}
              {entry.label}
            </ContextMenu.Item>
          ))}
        </ContextMenu.Content>
      </ContextMenu>
    );
  }
  return (
    <DropdownMenu open={open} onOpenChange={onOpenChange}>
      <DropdownMenu.Trigger>{children}</DropdownMenu.Trigger>
      <DropdownMenu.Content>
        {entries.map((entry) => (
          <DropdownMenu.Item key={entry.action} onSelect={run[entry.action]}>
            {entry.icon}
            {entry.label}
          </DropdownMenu.Item>
        ))}
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}
