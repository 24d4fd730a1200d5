import { useEffect, useRef, useState } from 'react';
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { useEditText } from '../../../../hooks/general/use-edit-text';
import { useTagDelete } from '../../../../hooks/tags/use-tag-delete';
import { useTagUpdate } from '../../../../hooks/tags/use-tag-update';
import type { ID, Tag } from '../../../../js/types';
import { EntryMenu } from '../EntryMenu';
import { Icon, hvTrash } from '../../../../prismel/components/Icons';
import { dispatchToast } from '../../../../prismel/utils/toast';
import { saveAsTemplate } from '../SpaceMenu/save-as-template';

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

/**
 * Editing in place changes the element's text nodes under React's hands; once it ends, the
 * nodes React rendered go back with the text React last gave them, so that a refused or
 * cancelled rename shows the old name and a later change of the name still shows.
 */
function useRenderedText(tag: string, text: string, editing: boolean) {
  const nodes = useRef<Node[] | null>(null);
  const keep = () => {
    const element = document.getElementById(tag);
    nodes.current = element ? [...element.childNodes] : null;
  };
  useEffect(() => {
    if (editing || !nodes.current) return;
    const element = document.getElementById(tag);
    const kept = nodes.current;
    nodes.current = null;
    if (!element) return;
    element.replaceChildren(...kept);
    const textNode = kept.find((node) => node.nodeType === Node.TEXT_NODE);
    if (textNode) textNode.nodeValue = text;
  }, [editing, tag, text]);
  return keep;
}

/** The actions on one list of the sidebar: rename in place, save as template, delete. */
export function ListMenu({ menu, project, list, tag, children }: ListMenuProps) {
  const { t } = useTranslation();
  const { ediTag } = useTagUpdate({ projectId: project });
  const { handleDeleteTag } = useTagDelete({ projectId: project });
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
    template: () =>
      void saveAsTemplate({ type: 'list', name, listId: list.id, project }).catch((error: Error) =>
        dispatchToast({ variant: 'info', title: error.message }),
      ),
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
