import {
  DndContext,
  PointerSensor,
  closestCenter,
  useSensor,
  useSensors,
  type DragEndEvent,
} from '@dnd-kit/core';
import { SortableContext, useSortable, verticalListSortingStrategy } from '@dnd-kit/sortable';
import { useState, type CSSProperties, type JSX } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router';
import { useSpaceData, type SpaceEntry } from '../../../../hooks/spaces/use-space-data';
import { useSpacePosition } from '../../../../hooks/spaces/use-space-position';
import { useTagCreate } from '../../../../hooks/tags/use-tag-create';
import { useTagData } from '../../../../hooks/tags/use-tag-data';
import { useParams } from '../../../../hooks/use-params';
import type { Project, Tag } from '../../../../js/types';
import {
  Icon,
  hvEllipsis,
  hvGripVertical,
  hvList,
  hvPlus,
} from '../../../../prismel/components/Icons';
import { Skeleton } from '../../../../prismel/components/Skeleton';
import { cn } from '../../../../prismel/utils/cn';
import { SpaceBadge } from '../../../basics/SpaceBadge';
import { ListMenu } from '../../../basics/menus/ListMenu';
import { SpaceMenu } from '../../../basics/menus/SpaceMenu';
import { useDashboardStore } from '../../../stores/use-dashboard-store';

const ROW =
  'flex h-8 w-full min-w-0 items-center gap-2 rounded-lg px-2 text-left text-sm text-primaryText outline-none hover:bg-secondary focus-visible:ring-2 focus-visible:ring-blue/40';
const SELECTED = 'bg-secondary';

/** The spaces open in the tree: the route's one, unless no section or the meetings are shown. */
function routeExpanded(project: string | undefined, category: string | undefined): string[] {
  return project && category && category !== 'meets' ? [project] : [];
}

function suffix(category: string | undefined): string {
  return category ? `/${category}` : '';
}

function SkeletonRows({ count }: { count: number }) {
  return (
    <div data-testid="navigation-skeleton" className="flex flex-col gap-1.5 px-2 py-1">
      {Array.from({ length: count }, (_, index) => (
        <Skeleton key={index} fullWidth height={24} />
      ))}
    </div>
  );
}

interface ListRowProps {
  space: Project;
  list: Tag;
  selected: boolean;
}

/**
 * One list of the open space: opens its tasks, carries the list menu as a context menu and
 * a drop-down, and holds the name the menu renames in place. A row that is not a native
 * button, because a button's content cannot be edited in every engine.
 */
function ListRow({ space, list, selected }: ListRowProps) {
  const navigate = useNavigate();
  const tag = `text-navigation-${list.id}`;
  const go = () => void navigate(`/${space.id}/tasks/${list.id}`);
  return (
    <ListMenu menu="context" project={space.id} list={list} tag={tag}>
      <div
        data-testid={`list-row-${list.id}`}
        className={cn(ROW, 'group pr-1 pl-8', selected && SELECTED)}
      >
        <div
          role="button"
          tabIndex={0}
          aria-current={selected ? 'page' : undefined}
          className="flex min-w-0 flex-1 cursor-pointer items-center gap-2 outline-none"
          onClick={go}
          onKeyDown={(event) => {
            // Keys typed into the name while it is renamed are not presses of the row.
            if (event.target !== event.currentTarget) return;
            if (event.key !== 'Enter' && event.key !== ' ') return;
            event.preventDefault();
            go();
          }}
        >
          <Icon icon={hvList} size="small" />
          <span id={tag} className="truncate">
            {list.name}
          </span>
        </div>
        <ListMenu project={space.id} list={list} tag={tag}>
          <button
            type="button"
            aria-label="List menu"
            className="flex shrink-0 items-center opacity-0 group-hover:opacity-100 focus-visible:opacity-100"
          >
            <Icon icon={hvEllipsis} size="small" />
          </button>
        </ListMenu>
      </div>
    </ListMenu>
  );
}

/** The lists of the open space in the tasks section. */
function SpaceLists({ space }: { space: Project }) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const { id } = useParams();
  const { lists, loading } = useTagData({ projectId: space.id });
  const { handleNewTag } = useTagCreate({ projectId: space.id });
  if (loading && !lists.length) return <SkeletonRows count={2} />;
  return (
    <div role="group" aria-label={space.name ?? ''} className="flex flex-col">
      {lists.map((list) => (
        <ListRow key={list.id} space={space} list={list} selected={id === list.id} />
      ))}
      <button
        type="button"
        className={cn(ROW, 'pl-8', id === 'unassigned' && SELECTED)}
        aria-current={id === 'unassigned' ? 'page' : undefined}
        onClick={() => void navigate(`/${space.id}/tasks/unassigned`)}
      >
        <Icon icon={hvList} size="small" />
        <span className="truncate">{t('general.listunassigned', 'List Unassigned')}</span>
      </button>
      <button
        type="button"
        className={cn(ROW, 'pl-8 text-secondaryText')}
        onClick={() => handleNewTag(true)}
      >
        <Icon icon={hvPlus} size="small" />
        <span className="truncate">{t('general.createlist', 'Create List')}</span>
      </button>
    </div>
  );
}

/** What an open space shows in the current section. */
function SpaceContent({ space, category }: { space: Project; category: string | undefined }) {
  const { t } = useTranslation();
  if (category === 'tasks') return <SpaceLists space={space} />;
  // The folder tree reads folders, documents and files, which the client does not load yet.
  if (category === 'docs' || category === 'files')
    return (
      <p className="py-1 pl-8 text-xs text-tertiaryText">
        {category === 'docs'
          ? t('general.nodocsinside', 'No docs inside')
          : t('general.nofilesinside', 'No files inside')}
      </p>
    );
  return null;
}

interface SpaceRowProps {
  space: SpaceEntry;
  current: boolean;
  open: boolean;
  category: string | undefined;
  onToggle: () => void;
}

function SpaceRow({ space, current, open, category, onToggle }: SpaceRowProps) {
  const navigate = useNavigate();
  const personal = Boolean(space.isPersonal);
  const { attributes, listeners, setNodeRef, setActivatorNodeRef, transform, transition } =
    useSortable({ id: space.id, disabled: personal });
  const style: CSSProperties = {
    transform: transform ? `translate3d(0, ${Math.round(transform.y)}px, 0)` : undefined,
    transition,
  };
  const togglable = Boolean(category) && category !== 'meets';
  const row = (
    <div
      className={cn('group flex items-center gap-1 rounded-lg pr-1 hover:bg-secondary')}
      data-testid={`space-row-${space.id}`}
    >
      <button
        type="button"
        aria-label={space.name ?? ''}
        aria-expanded={togglable ? open : undefined}
        className="flex shrink-0 items-center pl-2"
        onClick={() => (togglable ? onToggle() : void navigate(`/${space.id}${suffix(category)}`))}
      >
        <SpaceBadge space={space} size="xsmall" showName={false} />
      </button>
      <button
        type="button"
        className={cn(ROW, 'px-1 hover:bg-transparent', current && 'font-semibold')}
        aria-current={current ? 'page' : undefined}
        onClick={() => void navigate(`/${space.id}${suffix(category)}`)}
      >
        <span className="truncate">{space.name}</span>
      </button>
      {personal ? null : (
        <>
          <button
            type="button"
            ref={setActivatorNodeRef}
            aria-label="Drag to reorder"
            data-testid={`space-grip-${space.id}`}
            className="flex shrink-0 cursor-grab touch-none items-center opacity-0 group-hover:opacity-100"
            {...attributes}
            {...listeners}
          >
            <Icon icon={hvGripVertical} size="small" />
          </button>
          <SpaceMenu project={space}>
            <button
              type="button"
              aria-label="Space menu"
              className="flex shrink-0 items-center opacity-0 group-hover:opacity-100"
            >
              <Icon icon={hvEllipsis} size="small" />
            </button>
          </SpaceMenu>
        </>
      )}
    </div>
  );
  return (
    <li ref={setNodeRef} style={style} className="list-none">
      {personal ? (
        row
      ) : (
        <SpaceMenu menu="context" project={space}>
          {row}
        </SpaceMenu>
      )}
      {open ? <SpaceContent space={space} category={category} /> : null}
    </li>
  );
}

export interface NavigationMasterProps {
  /** The section a hover preview of the rail shows instead of the route's. */
  previewCategory?: string;
  isPreview?: boolean;
}

/** The space tree of the sidebar panel: "All Spaces", the spaces in their stored order. */
export function NavigationMaster({
  previewCategory,
  isPreview = false,
}: NavigationMasterProps = {}): JSX.Element {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const { project, category: routeCategory } = useParams();
  // Home is the section without a category.
  const category = isPreview
    ? previewCategory === 'overview'
      ? undefined
      : previewCategory
    : routeCategory;
  const { spaces } = useSpaceData();
  const { moveSpace } = useSpacePosition();
  const setModal = useDashboardStore((s) => s.setModal);
  // A small travel before a drag starts, so that a click on the grip stays a click.
  const sensors = useSensors(useSensor(PointerSensor, { activationConstraint: { distance: 4 } }));

  // Reset to the route's space whenever the route's space or section changes.
  const routeKey = `${project ?? ''}|${category ?? ''}`;
  const [expanded, setExpanded] = useState({
    key: routeKey,
    ids: routeExpanded(project, category),
  });
  if (expanded.key !== routeKey)
    setExpanded({ key: routeKey, ids: routeExpanded(project, category) });

  if (!spaces) return <SkeletonRows count={5} />;
  if (!spaces.length)
    return (
      <div className="flex flex-col items-center gap-3 px-4 py-6 text-center">
        <img src="/images/basichv/Noprojects.png" alt="" className="w-28" />
        <p className="text-sm text-secondaryText">
          {t('messages.empty-state-v1', { name: t('general.space_plural') })}
        </p>
        <button
          type="button"
          className="inline-flex items-center gap-1 rounded-lg bg-blue px-3 py-1.5 text-sm text-white"
          onClick={() => setModal('project')}
        >
          <Icon icon={hvPlus} size="small" className="brightness-0 invert" />
          {t('general.createspace')}
        </button>
      </div>
    );

  const onDragEnd = ({ active, over }: DragEndEvent) => {
    if (!over) return;
    const from = spaces.findIndex((space) => space.id === active.id);
    const to = spaces.findIndex((space) => space.id === over.id);
    // Indexes of the list as shown; the hook sends nothing for a drop at the same place.
    if (from >= 0 && to >= 0) moveSpace(spaces, from, to);
  };
  const toggle = (id: string) =>
    setExpanded((state) => ({
      key: state.key,
      ids: state.ids.includes(id) ? state.ids.filter((x) => x !== id) : [...state.ids, id],
    }));

  return (
    <nav aria-label={t('general.space_plural')} className="flex flex-col gap-0.5 px-2 py-1">
      <button
        type="button"
        className={cn(ROW, !project && SELECTED)}
        aria-current={!project ? 'page' : undefined}
        onClick={() => void navigate(`/overview${suffix(category)}`)}
      >
        {t('general.allspaces')}
      </button>
      <DndContext sensors={sensors} collisionDetection={closestCenter} onDragEnd={onDragEnd}>
        <SortableContext
          items={spaces.map((space) => space.id)}
          strategy={verticalListSortingStrategy}
        >
          <ul className="m-0 flex flex-col gap-0.5 p-0">
            {spaces.map((space) => (
              <SpaceRow
                key={space.id}
                space={space}
                current={space.id === project}
                open={expanded.ids.includes(space.id)}
                category={category}
                onToggle={() => toggle(space.id)}
              />
            ))}
          </ul>
        </SortableContext>
      </DndContext>
    </nav>
  );
}
