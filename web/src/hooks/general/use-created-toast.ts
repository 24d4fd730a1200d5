import { useCallback } from 'react';
import { useTranslation } from 'react-i18next';
import type { Project } from '../../js/types';
import { dispatchToast } from '../../prismel/utils/toast';
import { useSpaceData } from '../spaces/use-space-data';
import { useParams } from '../use-params';

export type CreatedKind = 'task' | 'doc' | 'file' | 'meeting' | 'event';

export interface CreatedNotice {
  kind: CreatedKind;
  name?: string | null;
  /** The space the new item went to; named in the toast when it is not the one on screen. */
  projectId?: string | null;
  open: () => void;
}

export type NotifyCreated = (notice: CreatedNotice) => void;

const TITLE_KEYS: Record<CreatedKind, string> = {
  task: 'notifications.options.task_create',
  doc: 'notifications.options.doc_create',
  file: 'notifications.options.file_create_file',
  meeting: 'notifications.options.event_create_meeting',
  event: 'notifications.options.event_create_event',
};

/** The toast's second line: the name, and the space when it is another one than on screen. */
export function createdDescription(
  name: string | null | undefined,
  spaceName: string | null | undefined,
): string {
  return [name?.trim(), spaceName?.trim()].filter(Boolean).join(' · ');
}

/** A success toast that confirms a created item and offers to open it. */
export function useCreatedToast(): NotifyCreated {
  const { t } = useTranslation();
  const { project: currentSpaceId } = useParams();
  const { resolveProject } = useSpaceData();

  return useCallback(
    ({ kind, name, projectId, open }: CreatedNotice) => {
      const elsewhere = projectId && projectId !== currentSpaceId;
      const space: Partial<Project> | undefined = elsewhere
        ? resolveProject<Partial<Project> & { id: string }>({ id: projectId })
        : undefined;
      const description = createdDescription(name, space?.name);
      dispatchToast({
        variant: 'success',
        title: t(TITLE_KEYS[kind]),
        ...(description ? { description } : {}),
        action: { text: t('general.open'), onClick: open },
      });
    },
    [t, currentSpaceId, resolveProject],
  );
}
