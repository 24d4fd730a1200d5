import { useTranslation } from 'react-i18next';
import { useTaskStateCreate } from '../../../../../hooks/states/use-task-state-create';
import type { ID } from '../../../../../js/types';
import { ContextMenu } from '../../../../../prismel/components/ContextMenu';
import { DropdownMenu } from '../../../../../prismel/components/DropdownMenu';
import { Icon, hvCirclePlus } from '../../../../../prismel/components/Icons';

export interface TasksMenuContentProps {
  /** The space; without one there are no sections to add. */
  projectId?: ID;
  /** "context" for a right-click menu, else a drop-down's items. */
  menu?: string;
}

/** The tasks section's own create items: "New Section" inside a space. */
export function TasksMenuContent({ projectId, menu }: TasksMenuContentProps) {
  const { t } = useTranslation();
  const { addSection } = useTaskStateCreate();
  if (!projectId) return null;
  const Item = menu === 'context' ? ContextMenu.Item : DropdownMenu.Item;
  return (
    <Item onSelect={addSection}>
      <Icon icon={hvCirclePlus} size="small" color="secondaryText" />
      {t('general.newsection', 'New Section')}
    </Item>
  );
}

export default TasksMenuContent;
