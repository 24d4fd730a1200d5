import { createContext, useContext } from 'react';
import { ContextMenu } from '../../../prismel/components/ContextMenu';
import { DropdownMenu } from '../../../prismel/components/DropdownMenu';

/** The menu pieces the rows are drawn with: the dropdown's, or the context menu's. */
export type MenuParts = Pick<
  typeof DropdownMenu,
  'Item' | 'Sub' | 'SubTrigger' | 'SubContent' | 'Separator'
>;

export const DROPDOWN_PARTS: MenuParts = DropdownMenu;
export const CONTEXT_PARTS: MenuParts = ContextMenu;

export const MenuPartsContext = createContext<MenuParts>(DROPDOWN_PARTS);

export function useMenuParts(): MenuParts {
  return useContext(MenuPartsContext);
}
