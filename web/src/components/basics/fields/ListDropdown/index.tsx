import { type ComponentPropsWithRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useTagCreate } from '../../../../hooks/tags/use-tag-create';
import { useLightTranslation } from '../../../../hooks/general/use-light-translation';
import { useSharedTagData, useTagData } from '../../../../hooks/tags/use-tag-data';
import { useTagDelete } from '../../../../hooks/tags/use-tag-delete';
import { useParams } from '../../../../hooks/use-params';
import type { Task } from '../../../../js/types';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { Icon, hvList, hvListX, hvPlus } from '../../../../prismel/components/Icons';
import { RowDeleteButton } from '../RowDeleteButton';
import { cn } from '../../../../prismel/utils/cn';

export interface ListDropdownProps {
  task: Task;
  updateTask: (partial: Partial<Task>) => void;
  variant?: 'card';
}

interface ListsMenuProps {
  projectId: string | undefined;
  current: Task['sprint'];
  updateTask: (partial: Partial<Task>) => void;
  close: () => void;
}

// Mounted only while the menu is open: a board draws many pickers, and each would otherwise
// read the space's lists and set up its writes.
function ListsMenu({ projectId, current, updateTask, close }: ListsMenuProps) {
  const { t } = useTranslation();
  const { lists, loading } = useTagData({ projectId });
  const { handleNewTag } = useTagCreate({ projectId });
  const { handleDeleteTag } = useTagDelete({ projectId });
  // The rows appear together once the space's lists are read, not the last one first.
  if (loading) return null;
  return (
    <>
      {lists
        .filter((list) => list.id !== current?.id)
        .map((list) => (
          <DropdownMenu.Item
            key={list.id}
            className="group"
            onSelect={() => updateTask({ sprint: list })}
          >
            <Icon icon={hvList} size="small" />
            <span className="flex-1 truncate">{list.name}</span>
            <RowDeleteButton
              label={`${t('general.delete', 'Delete')} ${list.name ?? ''}`}
              onDelete={() => {
                close();
                handleDeleteTag(list);
              }}
            />
          </DropdownMenu.Item>
        ))}
      {current ? (
        <DropdownMenu.Item onSelect={() => updateTask({ sprint: null })}>
          <Icon icon={hvListX} size="small" />
          {t('taskmanagement.unassignlist', 'Unassign List')}
        </DropdownMenu.Item>
      ) : null}
      <DropdownMenu.Item onSelect={() => handleNewTag(true)}>
        <Icon icon={hvPlus} size="small" />
        {t('taskmanagement.createnewlist', 'Create New List')}
      </DropdownMenu.Item>
    </>
  );
}

type ListButtonProps = ComponentPropsWithRef<'button'> & { variant: 'card' | undefined };

// The menu's trigger hands its props and ref down to this button.
function ListButton({ variant, name, ...button }: ListButtonProps & { name: string }) {
  const { t } = useLightTranslation();
  return variant === 'card' ? (
    <button
      type="button"
      {...button}
      aria-label={t('taskmanagement.list', 'List')}
      className="flex items-center gap-1 text-[11px] text-secondaryText"
    >
      <Icon icon={hvList} size="xsmall" />
      {name ? <span className="max-w-[40px] truncate">{name}</span> : null}
    </button>
  ) : (
    <button
      type="button"
      {...button}
      aria-label={t('taskmanagement.list', 'List')}
      className="flex h-7 items-center gap-1.5 rounded-small px-1.5 text-sm hover:bg-secondary"
    >
      <Icon icon={hvList} size="small" />
      <span className={cn('max-w-40 truncate', !name && 'text-tertiaryText')}>
        {name || t('general.unassignedlist', 'Unassigned List')}
      </span>
    </button>
  );
}

// The list's name is the space's, read only for a task that has a list.
function NamedListButton({
  projectId,
  list,
  ...button
}: ListButtonProps & { projectId: string | undefined; list: NonNullable<Task['sprint']> }) {
  const { lists } = useSharedTagData({ projectId });
  const name = lists.find((entry) => entry.id === list.id)?.name ?? list.name ?? '';
  return <ListButton {...button} name={name} />;
}

/** The list of a task: its name as the trigger, the space's other lists in the menu. */
export function ListDropdown({ task, updateTask, variant }: ListDropdownProps) {
  const { project } = useParams();
  const projectId = task.project?.id ?? project;
  const [open, setOpen] = useState(false);
  const current = task.sprint?.id ? task.sprint : null;
  return (
    <DropdownMenu open={open} onOpenChange={setOpen}>
      <DropdownMenu.Trigger>
        {current ? (
          <NamedListButton variant={variant} projectId={projectId} list={current} />
        ) : (
          <ListButton variant={variant} name="" />
        )}
      </DropdownMenu.Trigger>
      <DropdownMenu.Content position="bottom" className="max-h-[300px] w-60">
        <ListsMenu
          projectId={projectId}
          current={current}
          updateTask={updateTask}
          close={() => setOpen(false)}
        />
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}

export default ListDropdown;
