import { useState } from 'react';
import type { ReactNode } from 'react';
import { useSaveAsTemplate } from '../../../../hooks/templates/use-save-as-template';
import { useTranslation } from 'react-i18next';
import { useEditText } from '../../../../hooks/general/use-edit-text';
import { useRenderedText } from '../../../../hooks/general/use-rendered-text';
import { useTagDelete } from '../../../../hooks/tags/use-tag-delete';
import { useTagUpdate } from '../../../../hooks/tags/use-tag-update';
import type { ID, Tag } from '../../../../js/types';
import { EntryMenu } from '../EntryMenu';
import { Icon, hvTrash } from '../../../../prismel/components/Icons';

export interface ListMenuProps {
  /** "context" opens on a right click; anything else is a drop-down on the trigger. */
  menu?: string;
  /** The list's space. */
  project: ID;
  list: Pick<Tag, 'id' | 'name' | 'isSprint'>;
  /** The element id of the list's name, renamed in place by "Edit". */
  tag: string;
  children: ReactNode;
}

type ListMenuAction = 'edit' | 'template' | 'delete';

/** The actions on one list of the sidebar: rename in place, save as template, delete. */
export function ListMenu({ menu, project, list, tag, children }: ListMenuProps) {
  const { t } = useTranslation();
  const { ediTag } = useTagUpdate({ projectId: project });
  const { handleDeleteTag } = useTagDelete({ projectId: project });
  const { saveAsTemplate } = useSaveAsTemplate();
  const [open, setOpen] = useState(false);
  const name = list.name ?? '';
  const { isEditing, enableTextEditing } = useEditText({
    id: tag,
    onSave: (text) => {
      const next = text.trim();
      // A refusal rolls the cache back; the transport's toast says why.
      if (next && next !== name) void ediTag({ id: list.id, name: next });
    },
  });
  const keepRendered = useRenderedText(tag, name, isEditing);

  const run: Record<ListMenuAction, () => void> = {
    edit: () => {
      keepRendered();
      enableTextEditing();
    },
    template: () => void saveAsTemplate({ type: 'list', name, listId: list.id, project }),
    delete: () => handleDeleteTag(list),
  };
  // Built only while open: the sidebar holds one menu per list.
  const entries: { action: ListMenuAction; label: string; icon?: ReactNode }[] = open
    ? [
        { action: 'edit', label: t('general.edit', 'Edit') },
        { action: 'template', label: t('templates.save_as', 'Save as template') },
        {
          action: 'delete',
          label: t('general.delete', 'Delete'),
          icon: <Icon icon={hvTrash} size="small" color="tertiaryText" />,
        },
      ]
    : [];

  return (
    <EntryMenu menu={menu} entries={entries} run={run} open={open} onOpenChange={setOpen}>
      {children}
    </EntryMenu>
  );
}

export default ListMenu;
