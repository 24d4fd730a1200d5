import { useState } from 'react';
import type { ReactNode } from 'react';
import { useSaveAsTemplate } from '../../../../hooks/templates/use-save-as-template';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router';
import { useSpaceDelete } from '../../../../hooks/spaces/use-space-delete';
import { useParams } from '../../../../hooks/use-params';
import type { Project } from '../../../../js/types';
import { EntryMenu } from '../EntryMenu';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import { spaceMenuEntries } from './space-menu-entries';
import type { SpaceMenuAction } from './space-menu-entries';

export interface SpaceMenuProps {
  /** "context" opens on a right click; anything else is a drop-down on the trigger. */
  menu?: string;
  project: Project;
  children: ReactNode;
}

/** The actions on one space: open it or its chat, edit, invite, save as template, leave. */
export function SpaceMenu({ menu, project, children }: SpaceMenuProps) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const { category } = useParams();
  const setModal = useDashboardStore((s) => s.setModal);
  const setChat = useDashboardStore((s) => s.setChat);
  const { handleDelete } = useSpaceDelete();
  const { saveAsTemplate } = useSaveAsTemplate();
  const [open, setOpen] = useState(false);

  const run: Record<SpaceMenuAction, () => void> = {
    open: () => void navigate(category ? `/${project.id}/${category}` : `/${project.id}`),
    chat: () => setChat(project.id),
    edit: () => setModal('project', project),
    invite: () => setModal('inviteUser', project.id),
    template: () =>
      void saveAsTemplate({ type: 'space', name: project.name ?? '', spaceId: project.id }),
    leave: () => handleDelete(project),
  };
  // Built only while open: the sidebar holds one menu per space.
  const entries = open ? spaceMenuEntries(t) : [];

  return (
    <EntryMenu menu={menu} entries={entries} run={run} open={open} onOpenChange={setOpen}>
      {children}
    </EntryMenu>
  );
}

export default SpaceMenu;
