import { useMutation } from '@apollo/client';
import { useCallback } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router';
import { useDashboardStore } from '../../components/stores/use-dashboard-store';
import { DEL_PROJECT } from '../../js/queries';
import type { ID, Project } from '../../js/types';
import { useDialog } from '../../prismel/providers/ThemeProvider';
import { EventNames } from '../../utils/analytics/event-names';
import { useTracker } from '../../utils/analytics/use-tracker';
import { removeProjectFromCache } from '../../utils/cache-utils';
import { optimisticResponses } from '../../utils/optimistic';
import { useSpaceData } from './use-space-data';

type SpaceRef = Pick<Project, 'id' | 'name' | 'logo' | 'color'>;

export interface SpaceDeleteState {
  /** Takes the signed-in user out of the space; rejects when the service refuses. */
  deleteProject: (id: ID) => Promise<void>;
  /** Leaves without asking: sends the request, closes the dialog and moves to another space. */
  leave: (space: SpaceRef) => void;
  /** Asks first, then leaves. */
  handleDelete: (space: SpaceRef) => void;
  loading: boolean;
}

/** Where the page goes after leaving `leftId`: the first of my other spaces, or the root. */
export function leaveTarget(spaces: readonly { id: ID }[] | undefined, leftId: ID): string {
  const next = spaces?.find((space) => space.id !== leftId);
  return next ? `/${next.id}` : '/';
}

/** The upper-case first letter of a space name, for its colour square. */
export function spaceInitial(name: string | undefined): string {
  return Array.from(name?.trim() ?? '')[0]?.toUpperCase() ?? '';
}

function LeaveHeader({ space }: { space: SpaceRef }) {
  if (space.logo)
    return <img src={space.logo} alt="" className="size-[54px] rounded-lg object-cover" />;
  return (
    <span
      aria-hidden
      className="flex size-[54px] items-center justify-center rounded-lg text-2xl font-semibold text-white"
      style={{ backgroundColor: space.color }}
    >
      {spaceInitial(space.name)}
    </span>
  );
}

export function useSpaceDelete(): SpaceDeleteState {
  const { t } = useTranslation();
  const { openDialog } = useDialog();
  const { track } = useTracker();
  const navigate = useNavigate();
  const setModal = useDashboardStore((s) => s.setModal);
  const { spaces } = useSpaceData();
  const [mutate, { loading }] = useMutation<{ delProject: { id: unknown } }>(DEL_PROJECT);

  const deleteProject = useCallback(
    async (id: ID) => {
      await mutate({
        variables: { project: id },
        optimisticResponse: optimisticResponses.delProject({ project: id }),
        update: (cache) => removeProjectFromCache(cache, id),
      });
      track(EventNames.SPACE_DELETED, { spaceId: id });
    },
    [mutate, track],
  );

  const leave = useCallback(
    (space: SpaceRef) => {
      // Read before the optimistic answer takes the space out of the list.
      const target = leaveTarget(spaces, space.id);
      // A refusal rolls the cache back and reaches the user through the transport's toast.
      deleteProject(space.id).catch(() => undefined);
      setModal();
      void navigate(target);
    },
    [deleteProject, navigate, setModal, spaces],
  );

  const handleDelete = useCallback(
    (space: SpaceRef) =>
      openDialog({
        imageHeader: <LeaveHeader space={space} />,
        title: space.name ?? '',
        body: t('messages.sure-leave', { name: t('general.space') }),
        primaryButton: { text: t('events.leave'), variant: 'cancel', onClick: () => leave(space) },
        secondaryButton: { text: t('general.cancel'), onClick: () => undefined },
      }),
    [leave, openDialog, t],
  );

  return { deleteProject, leave, handleDelete, loading };
}
