import { type ComponentPropsWithRef, type RefObject, useEffect, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useTagCreate } from '../../../../hooks/tags/use-tag-create';
import { useLightTranslation } from '../../../../hooks/general/use-light-translation';
import { useSharedTagData, useTagData } from '../../../../hooks/tags/use-tag-data';
import { useTagDelete } from '../../../../hooks/tags/use-tag-delete';
import { useParams } from '../../../../hooks/use-params';
import type { Tag, Task } from '../../../../js/types';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { Icon, hvCheck, hvPlus } from '../../../../prismel/components/Icons';
import { RowDeleteButton } from '../RowDeleteButton';
import { cn } from '../../../../prismel/utils/cn';
import { getTagColor } from '../../../../utils/constants/colors';
import { type TaskTag, cardChips, chipLabel, toggleTag, withSpaceTags } from './tag-chips';

export interface TagsDropdownProps {
  task: Task;
  updateTask: (partial: Partial<Task>) => void;
  variant?: 'taskview' | 'card';
}

export function TagChip({ tag, small = false }: { tag: TaskTag; small?: boolean }) {
  return (
    <span
      className={cn(
        'inline-flex max-w-32 items-center truncate rounded-full font-medium',
        small ? 'h-5 px-1.5 text-[11px]' : 'h-6 px-2 text-xs',
      )}
      style={{ backgroundColor: tag.color ?? undefined, color: getTagColor(tag.color) }}
    >
      {chipLabel(tag)}
    </span>
  );
}

interface TagsTriggerProps {
  task: Task;
  projectId: string | undefined;
  variant: 'taskview' | 'card';
}

// The menu's trigger hands its props and ref down to this button. The chips' names and
// colours are the space's, read only for a task that has tags to show.
function TagsTrigger({
  task,
  projectId,
  variant,
  ...button
}: ComponentPropsWithRef<'button'> & TagsTriggerProps) {
  const { t } = useLightTranslation();
  const { spaceTags } = useSharedTagData({ projectId });
  const own = withSpaceTags((task.tags ?? []) as TaskTag[], spaceTags);
  if (variant === 'card') {
    const { shown, more } = cardChips(own);
    return (
      <button
        type="button"
        {...button}
        aria-label={t('taskmanagement.tag', 'Tag')}
        className="flex items-center gap-1"
      >
        {shown.map((tag) => (
          <TagChip key={tag.id} tag={tag} small />
        ))}
        {more ? <span className="text-[11px] font-medium text-secondaryText">+{more}</span> : null}
      </button>
    );
  }
  const known = own.filter((tag) => spaceTags.some((entry) => entry.id === tag.id));
  return (
    <button
      type="button"
      {...button}
      aria-label={t('taskmanagement.tag', 'Tag')}
      className="flex min-h-7 flex-wrap items-center gap-1 rounded-small px-1 text-left hover:bg-secondary"
    >
      {known.length ? (
        known.map((tag) => <TagChip key={tag.id} tag={tag} />)
      ) : (
        <span className="text-sm text-tertiaryText">
          {t('taskmanagement.notags', 'No tags assigned')}
        </span>
      )}
    </button>
  );
}

interface TagsMenuProps {
  task: Task;
  projectId: string | undefined;
  updateTask: (partial: Partial<Task>) => void;
  /** The task's tags when a tag created from the menu arrives, after the menu has closed. */
  latest: RefObject<Task['tags']>;
  close: () => void;
}

// Mounted only while the menu is open: a board draws many pickers, and each would otherwise
// read the space's tags and set up its writes.
function TagsMenu({ task, projectId, updateTask, latest, close }: TagsMenuProps) {
  const { t } = useTranslation();
  const { spaceTags, loading } = useTagData({ projectId });
  const { handleNewTag } = useTagCreate({ projectId });
  const { handleDeleteTag } = useTagDelete({ projectId });
  // The rows appear together once the space's tags are read, not the last one first.
  if (loading) return null;
  const own = withSpaceTags((task.tags ?? []) as TaskTag[], spaceTags);
  const onTask = new Set(own.map((tag) => tag.id));
  const toggle = (tag: Tag) => updateTask({ tags: toggleTag(own, tag) });
  return (
    <>
      {spaceTags.map((tag) => (
        <DropdownMenu.Item
          key={tag.id}
          aria-checked={onTask.has(tag.id)}
          role="menuitemcheckbox"
          className={cn('group', onTask.has(tag.id) && 'bg-secondary')}
          onSelect={() => toggle(tag)}
        >
          <TagChip tag={tag} />
          <span className="flex-1" />
          {onTask.has(tag.id) ? <Icon icon={hvCheck} size="small" /> : null}
          <RowDeleteButton
            label={`${t('general.delete', 'Delete')} ${chipLabel(tag)}`}
            onDelete={() => {
              close();
              handleDeleteTag(tag);
            }}
          />
        </DropdownMenu.Item>
      ))}
      <DropdownMenu.Item
        onSelect={() =>
          handleNewTag(false, (_id, tag) => {
            if (tag) updateTask({ tags: [...(latest.current ?? []), tag] });
          })
        }
      >
        <Icon icon={hvPlus} size="small" />
        {t('taskmanagement.createnewtag', 'Create New Tag')}
      </DropdownMenu.Item>
    </>
  );
}

/** The tags of a task: chips as the trigger, the space's tags to toggle in the menu. */
export function TagsDropdown({ task, updateTask, variant = 'taskview' }: TagsDropdownProps) {
  const { project } = useParams();
  const projectId = task.project?.id ?? project;
  const [open, setOpen] = useState(false);
  // A tag created from the menu is added to the tags the task has when its id arrives.
  const latest = useRef(task.tags ?? []);
  useEffect(() => {
    latest.current = task.tags ?? [];
  });

  // A card without tags shows nothing to open.
  if (variant === 'card' && !task.tags?.length) return null;
  return (
    <DropdownMenu open={open} onOpenChange={setOpen}>
      <DropdownMenu.Trigger>
        <TagsTrigger task={task} projectId={projectId} variant={variant} />
      </DropdownMenu.Trigger>
      <DropdownMenu.Content position="bottom" className="max-h-[300px] w-60">
        <TagsMenu
          task={task}
          projectId={projectId}
          updateTask={updateTask}
          latest={latest}
          close={() => setOpen(false)}
        />
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}

export default TagsDropdown;
