import { useApolloClient, useQuery } from '@apollo/client';
import { useCallback, useMemo } from 'react';
import { useTranslation } from 'react-i18next';
import { GET_STATES_PROJECT } from '../../js/queries/states';
import type { DateValue, ID, StateType, Tag, Task, TaskPriority } from '../../js/types';
import { dispatchToast } from '../../prismel/utils/toast';
import { findTaskInCache } from '../../utils/cache-utils';
import { type BulkChange, bulkPlan, bulkToastTitle } from '../../utils/helpers/bulk-actions';
import { disintegrateItems } from '../../utils/helpers/disintegrate';
import { byPosition } from '../../utils/helpers/positions';
import { useSpaceData } from '../spaces/use-space-data';
import { useTagCreate } from '../tags/use-tag-create';
import { useTagData } from '../tags/use-tag-data';
import { useTaskDelete } from './use-task-delete';
import { useTaskUpdate } from './use-task-update';

export interface TasksBulkActionsOptions {
  /** The selection, in the order it was made. */
  selected: readonly Task[];
  clear: () => void;
  /** The open space; none on the board of all spaces. */
  projectId?: ID;
}

export interface TasksBulkActions {
  /**
   * The space the offered states, tags and lists belong to: the open one, else the personal
   * space. They apply only to the selected tasks of that space.
   */
  spaceId?: ID;
  states: StateType[];
  spaceTags: Tag[];
  lists: Tag[];
  handleSetState: (state: StateType) => Promise<number>;
  handleSetTag: (tag: Tag) => Promise<number>;
  handleSetList: (list: Tag) => Promise<number>;
  handleCreateTag: () => void;
  handleCreateList: () => void;
  handleSetPriority: (priority: TaskPriority | null) => Promise<number>;
  handleSetDeadline: (deadline: DateValue | null) => Promise<number>;
  /** Deletes the selection at once; the bar asks first. */
  handleRemoveAll: () => Promise<number>;
}

const NO_STATES: StateType[] = [];

/** One change to every selected task; each handler answers how many the service accepted. */
export function useTasksBulkActions({
  selected,
  clear,
  projectId,
}: TasksBulkActionsOptions): TasksBulkActions {
  const { t } = useTranslation();
  const client = useApolloClient();
  const { personalSpace } = useSpaceData({ skip: !!projectId });
  const spaceId = projectId ?? personalSpace?.id;
  const { spaceTags, lists } = useTagData({ projectId: spaceId });
  const { handleNewTag } = useTagCreate({ projectId: spaceId });
  const { data: statesData } = useQuery<{ getStatesProject: StateType[] | null }>(
    GET_STATES_PROJECT,
    { variables: { project: spaceId }, skip: !spaceId },
  );
  const listed = statesData?.getStatesProject;
  const states = useMemo(
    () => (listed ? [...listed].sort(byPosition('position')) : NO_STATES),
    [listed],
  );
  const { updateTask } = useTaskUpdate();
  const { delTask } = useTaskDelete();

  const apply = useCallback(
    async (change: BulkChange, description: string, keepSelection = false): Promise<number> => {
      if (selected.length === 0) return 0;
      // The rows were selected a while ago: act on the tasks as they are now.
      const current = selected.map((task) => findTaskInCache(client, task.id) ?? task);
      const { variables, unchanged } = bulkPlan(current, change);
      const sent = Promise.all(variables.map((v) => updateTask({ variables: v })));
      if (!keepSelection) clear();
      const results = await sent;
      const accepted = results.filter((result) => result.ok).length + unchanged;
      // Refusals were reported by the transport; the summary counts what the service took.
      if (accepted > 0) {
        dispatchToast({ variant: 'info', title: bulkToastTitle(accepted, t), description });
      }
      return accepted;
    },
    [selected, client, updateTask, clear, t],
  );

  const handleSetState = useCallback(
    (state: StateType) =>
      apply(
        { kind: 'state', stateId: state.id, spaceId },
        state.value
          ? t('bulk_actions.moved_to', 'Moved to {{name}}', { name: state.value })
          : t('bulk_actions.state_updated', 'State updated'),
      ),
    [apply, spaceId, t],
  );
  const handleSetTag = useCallback(
    (tag: Tag, keep = false) =>
      apply(
        { kind: 'tag', tagId: tag.id, spaceId },
        t('bulk_actions.tags_updated', 'Tags updated'),
        keep,
      ),
    [apply, spaceId, t],
  );
  const handleSetList = useCallback(
    (list: Tag, keep = false) =>
      apply(
        { kind: 'list', listId: list.id, spaceId },
        t('bulk_actions.list_updated', 'Added to list'),
        keep,
      ),
    [apply, spaceId, t],
  );
  const handleCreateTag = useCallback(() => {
    if (selected.length === 0) return;
    handleNewTag(false, (id) => void handleSetTag({ id }, true));
  }, [handleNewTag, handleSetTag, selected.length]);
  const handleCreateList = useCallback(() => {
    if (selected.length === 0) return;
    handleNewTag(true, (id) => void handleSetList({ id }, true));
  }, [handleNewTag, handleSetList, selected.length]);
  const handleSetPriority = useCallback(
    (priority: TaskPriority | null) =>
      apply({ kind: 'priority', priority }, t('bulk_actions.priority_updated', 'Priority updated')),
    [apply, t],
  );
  const handleSetDeadline = useCallback(
    (deadline: DateValue | null) =>
      apply({ kind: 'deadline', deadline }, t('bulk_actions.duedate_updated', 'Due date updated')),
    [apply, t],
  );

  const handleRemoveAll = useCallback(async (): Promise<number> => {
    if (selected.length === 0) return 0;
    const ids = selected.map((task) => task.id);
    await disintegrateItems(ids);
    const results = await Promise.all(ids.map((task) => delTask({ task })));
    clear();
    const accepted = results.filter((result) => result.ok).length;
    if (accepted > 0) {
      dispatchToast({
        variant: 'info',
        title: bulkToastTitle(accepted, t),
        description: t('bulk_actions.deleted', 'Deleted'),
      });
    }
    return accepted;
  }, [selected, delTask, clear, t]);

  return {
    spaceId,
    states,
    spaceTags,
    lists,
    handleSetState,
    handleSetTag,
    handleSetList,
    handleCreateTag,
    handleCreateList,
    handleSetPriority,
    handleSetDeadline,
    handleRemoveAll,
  };
}
