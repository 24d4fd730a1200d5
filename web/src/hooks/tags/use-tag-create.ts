import { useMutation } from '@apollo/client';
import { createElement, useCallback } from 'react';
import { useTranslation } from 'react-i18next';
import { useDashboardStore } from '../../components/stores/use-dashboard-store';
import { GET_TAGS, SET_TAG } from '../../js/queries/tags';
import type { ID, Tag } from '../../js/types';
import { Icon, hvList } from '../../prismel/components/Icons';
import { useDialog } from '../../prismel/providers/ThemeProvider';
import { rcolorTags } from '../../utils/constants/colors';
import { optimisticResponses } from '../../utils/optimistic';
import { tagWrite, type TagWriteResult } from './tag-write';

export interface SetTagVariables {
  name: string;
  /** The space; the hook's own when left out. */
  project?: ID;
  isSprint?: boolean;
  color?: string;
}

export interface TagCreate {
  setTag: (variables: SetTagVariables) => Promise<TagWriteResult>;
  /**
   * A list opens the list dialog, which calls back with the list's id; a tag asks for its
   * name, then calls back with its id and the tag as the service answered it.
   */
  handleNewTag: (isSprint: boolean, callback?: (id: ID, tag?: Tag) => void) => void;
}

/** Every new list starts in this colour; tags get one of the tag colours. */
export const NEW_LIST_COLOR = '#d5e1e4';

export function useTagCreate({ projectId }: { projectId?: ID } = {}): TagCreate {
  const { t } = useTranslation();
  const { openDialog } = useDialog();
  const setModal = useDashboardStore((s) => s.setModal);
  const [mutate] = useMutation<{ setTag: Tag | null }>(SET_TAG, { errorPolicy: 'all' });

  const setTag = useCallback(
    (variables: SetTagVariables) => {
      const sent = { ...variables, project: variables.project ?? projectId };
      return tagWrite('setTag', () =>
        mutate({
          variables: sent,
          optimisticResponse: optimisticResponses.setTag(sent) as unknown as { setTag: Tag },
          // Only into a list that is already cached: an uncached one reads it all when shown.
          update: (cache, { data }) => {
            const tag = data?.setTag;
            if (!tag?.id) return;
            cache.updateQuery<{ getTags: Tag[] | null }>(
              { query: GET_TAGS, variables: { project: sent.project } },
              (cached) =>
                cached?.getTags && !cached.getTags.some((entry) => entry.id === tag.id)
                  ? { getTags: [...cached.getTags, tag] }
                  : undefined,
            );
          },
        }),
      );
    },
    [mutate, projectId],
  );

  const handleNewTag = useCallback(
    (isSprint: boolean, callback?: (id: ID, tag?: Tag) => void) => {
      if (!projectId) return;
      if (isSprint) {
        setModal('newList', { projectId, ...(callback ? { callback } : {}) });
        return;
      }
      openDialog({
        variant: 'creation',
        imageHeader: createElement(Icon, { icon: hvList, size: 'small' }),
        title: `${t('taskmanagement.create', 'Create')} ${t('taskmanagement.tag', 'Tag')}`,
        description: t('taskmanagement.typename', 'Type a name'),
        primaryButton: {
          text: t('general.create', 'Create'),
          onClick: ({ primaryValue }) => {
            const name = primaryValue.trim();
            if (!name) return;
            void setTag({ name, project: projectId, isSprint: false, color: rcolorTags() }).then(
              (result) => {
                // The optimistic answer carries a temporary id; only the service's counts.
                if (result.ok && result.tag) callback?.(result.tag.id, result.tag);
              },
            );
          },
        },
        secondaryButton: { text: t('general.discard', 'Discard'), onClick: () => undefined },
      });
    },
    [openDialog, projectId, setModal, setTag, t],
  );

  return { setTag, handleNewTag };
}
