import { useState } from 'react';
import type { ReactNode } from 'react';
import { useLightTranslation } from '../../../../hooks/general/use-light-translation';
import { useEditText } from '../../../../hooks/general/use-edit-text';
import { useTaskStateDelete } from '../../../../hooks/states/use-task-state-delete';
import { useTaskStateUpdate } from '../../../../hooks/states/use-task-state-update';
import { useParams } from '../../../../hooks/use-params';
import type { FilterType, StateType } from '../../../../js/types';
import { ContextMenu } from '../../../../prismel/components/ContextMenu';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { Icon, hvEye, hvEyeOff, hvPen, hvTrash } from '../../../../prismel/components/Icons';
import { EventNames } from '../../../../utils/analytics/event-names';
import { useTracker } from '../../../../utils/analytics/use-tracker';
import {
  PERSONAL_BOARD,
  useCollapsedColumnsStore,
} from '../../../stores/use-collapsed-columns-store';
import { CONTEXT_PARTS, DROPDOWN_PARTS } from '../../DisplayMenu/menu-parts';
import { IconsList } from '../../StateIcon/IconsList';
import { stateIcon } from '../../StateIcon';

export interface StateMenuProps {
  /** "context" opens on a right click; anything else is a drop-down on the trigger. */
  menu?: string;
  state: StateType;
  filters: Partial<FilterType>;
  /** The element id of the column's title, edited in place by "Edit Name". */
  tag: string;
  children: ReactNode;
}

/** The menu of one board column: hide or show it, rename it, change its icon, delete it. */
export function StateMenu({ menu, state, filters, tag, children }: StateMenuProps) {
  const { t } = useLightTranslation();
  const { project } = useParams();
  const { track } = useTracker();
  const { updateState } = useTaskStateUpdate();
  const { handleDeleteState } = useTaskStateDelete();
  const board = project ?? PERSONAL_BOARD;
  const collapsed = useCollapsedColumnsStore((s) => s.collapsedByProject[board]?.has(state.id));
  const toggleCollapsed = useCollapsedColumnsStore((s) => s.toggleCollapsed);
  const [open, setOpen] = useState(false);

  const { enableTextEditing } = useEditText({
    id: tag,
    onSave: (text) => {
      const value = text.trim();
      const element = document.getElementById(tag);
      // A blank or refused name puts the stored one back on screen.
      const restore = () => {
        if (element) element.textContent = state.value ?? '';
      };
      if (!value) return restore();
      if (value === state.value) return;
      void updateState({ variables: { state: state.id, value } }).then(({ ok }) => {
        if (!ok) restore();
      });
    },
  });

  const sections = (filters.group ?? 'section') === 'section';
  // Drawn only while open: a board has two of these menus on every column.
  const items = () => {
    const entries: { key: string; label: string; icon: ReactNode; run: () => void }[] = [];
    if (filters.grid)
      entries.push({
        key: 'visibility',
        label: collapsed
          ? t('taskmanagement.showcolumn', 'Show Column')
          : t('taskmanagement.hidecolumn', 'Hide Column'),
        icon: <Icon icon={collapsed ? hvEye : hvEyeOff} size="small" color="secondaryText" />,
        run: () => {
          toggleCollapsed(board, state.id);
          track(EventNames.UI_COLUMN_VISIBILITY_TOGGLED, {
            columnId: state.id,
            columnName: state.value,
            action: collapsed ? 'show' : 'hide',
            projectId: board,
          });
        },
      });
    if (sections)
      entries.push({
        key: 'rename',
        label: t('taskmanagement.editname', 'Edit Name'),
        icon: <Icon icon={hvPen} size="small" color="secondaryText" />,
        run: enableTextEditing,
      });
    const iconLabel = `${t('general.edit')} Icon`;
    const remove = {
      key: 'delete',
      label: t('general.delete'),
      icon: <Icon icon={hvTrash} size="small" color="secondaryText" />,
      run: () => handleDeleteState(state),
    };
    return { entries, iconLabel, remove };
  };
  const shown = open ? items() : undefined;
  const context = menu === 'context';
  const { Item, Sub, SubTrigger, SubContent } = context ? CONTEXT_PARTS : DROPDOWN_PARTS;
  const body = shown && (
    <>
      {shown.entries.map((entry) => (
        <Item key={entry.key} onSelect={entry.run}>
          {entry.icon}
          {entry.label}
        </Item>
      ))}
      {sections && (
        <>
          <Sub>
            <SubTrigger>
              {stateIcon(state.icon, 14)}
              {shown.iconLabel}
            </SubTrigger>
            <SubContent className="min-w-0">
              <IconsList state={state} group="section" menu={context ? 'context' : 'dropdown'} />
            </SubContent>
          </Sub>
          <Item onSelect={shown.remove.run}>
            {shown.remove.icon}
            {shown.remove.label}
          </Item>
        </>
      )}
    </>
  );

  if (context) {
    return (
      <ContextMenu onOpenChange={setOpen}>
        <ContextMenu.Trigger>{children}</ContextMenu.Trigger>
        <ContextMenu.Content>{body}</ContextMenu.Content>
      </ContextMenu>
    );
  }
  return (
    <DropdownMenu open={open} onOpenChange={setOpen}>
      <DropdownMenu.Trigger>{children}</DropdownMenu.Trigger>
      <DropdownMenu.Content>{body}</DropdownMenu.Content>
    </DropdownMenu>
  );
}

export default StateMenu;
