import type { ComponentType, ReactNode, SyntheticEvent } from 'react';
import { ContextMenu } from '../../../../prismel/components/ContextMenu';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';

/** What the task menu's rows hand to the hosting menu's item. */
export interface TaskMenuItemProps {
  onSelect?: (event: Event) => void;
  onPointerMove?: (event: SyntheticEvent) => void;
  onPointerLeave?: (event: SyntheticEvent) => void;
  role?: string;
  'aria-checked'?: boolean;
  className?: string;
  children?: ReactNode;
}

interface PartProps {
  className?: string;
  children?: ReactNode;
}

/** The pieces of the menu the task menu is drawn in: a context menu or a drop-down. */
export interface MenuParts {
  Item: ComponentType<TaskMenuItemProps>;
  Sub: ComponentType<{ children?: ReactNode }>;
  SubTrigger: ComponentType<PartProps>;
  SubContent: ComponentType<PartProps>;
  Separator: ComponentType<PartProps>;
}

export const CONTEXT_PARTS: MenuParts = {
  Item: ContextMenu.Item,
  Sub: ContextMenu.Sub,
  SubTrigger: ContextMenu.SubTrigger,
  SubContent: ContextMenu.SubContent,
  Separator: ContextMenu.Separator,
};

export const DROPDOWN_PARTS: MenuParts = {
  Item: DropdownMenu.Item,
  Sub: DropdownMenu.Sub,
  SubTrigger: DropdownMenu.SubTrigger,
  SubContent: DropdownMenu.SubContent,
  Separator: DropdownMenu.Separator,
};
