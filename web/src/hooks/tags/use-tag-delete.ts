import { useMutation } from '@apollo/client';
import { createElement, useCallback } from 'react';
import { useTranslation } from 'react-i18next';
import { DEL_TAG } from '../../js/queries/tags';
import type { ID, Tag } from '../../js/types';
import { Icon, hvList } from '../../prismel/components/Icons';
import { useDialog } from '../../prismel/providers/ThemeProvider';
import { removeTagFromCache } from '../../utils/cache-utils';
import { optimisticResponses } from '../../utils/optimistic';
import { tagWrite, type TagWriteResult } from './tag-write';

export interface TagDelete {
  delTag: (id: ID) => Promise<TagWriteResult>;
  /** Asks first; "Delete" sends the deletion. */
  handleDeleteTag: (tag: Pick<Tag, 'id' | 'name' | 'isSprint'>) => void;
}

// Takes the space like the other tag hooks; a deletion finds its tag by id in every list.
export const useTagDelete: (options?: { projectId?: ID }) => TagDelete = () => {
  const { t } = useTranslation();
  const { openDialog } = useDialog();
  const [mutate] = useMutation<{ delTag: Tag | null }>(DEL_TAG, {
    errorPolicy: 'all',
    update: (cache, { data }) => {
      if (data?.delTag?.id) removeTagFromCache(cache, data.delTag.id);
    },
  });
  const delTag = useCallback(
    (id: ID) =>
      tagWrite('delTag', () =>
        mutate({
          variables: { id },
          optimisticResponse: optimisticResponses.delTag({ id }) as unknown as { delTag: Tag },
        }),
      ),
    [mutate],
  );
  const handleDeleteTag = useCallback(
    (tag: Pick<Tag, 'id' | 'name' | 'isSprint'>) => {
      const kind = tag.isSprint ? t('taskmanagement.list', 'List') : t('taskmanagement.tag', 'Tag');
      openDialog({
        imageHeader: createElement(Icon, { icon: hvList, size: 'small' }),
        title: [t('general.delete', 'Delete'), kind, tag.name ?? ''].filter(Boolean).join(' '),
        primaryButton: {
          text: t('general.delete', 'Delete'),
          variant: 'cancel',
          // A refusal rolls the cache back; the transport's toast says why.
          onClick: () => void delTag(tag.id),
        },
        secondaryButton: { text: t('general.discard', 'Discard'), onClick: () => undefined },
      });
    },
    [delTag, openDialog, t],
  );
  return { delTag, handleDeleteTag };
};
