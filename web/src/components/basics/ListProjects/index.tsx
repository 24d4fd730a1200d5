import type { ComponentType, ReactNode } from 'react';
import { Avatar } from '../../../prismel/components/Avatar';
import { DropdownMenu } from '../../../prismel/components/DropdownMenu';
import { Icon, hvMuLogoPersonal } from '../../../prismel/components/Icons';
import type { Project } from '../../../js/types';
import { useSpaceData } from '../../../hooks/spaces/use-space-data';
import { listProjectsOrder } from './list-projects-order';

export interface ListProjectsItemProps {
  onClick?: () => void;
  children?: ReactNode;
}

export interface ListProjectsProps {
  /** The item being moved; its space is the current one unless `projectId` is given. */
  element?: { project?: { id?: string | null } | string | null } | null;
  projectId?: string;
  onClick: (space: Project | null) => void;
  /** The hosting menu's item component. */
  Item: ComponentType<ListProjectsItemProps>;
  enableClearButton?: boolean;
}

/** The item for a list hosted in a drop-down menu. */
export function DropdownSpaceItem({ onClick, children }: ListProjectsItemProps) {
  return <DropdownMenu.Item onSelect={onClick}>{children}</DropdownMenu.Item>;
}

function elementSpaceId(element: ListProjectsProps['element']): string | undefined {
  const project = element?.project;
  if (typeof project === 'string') return project;
  return project?.id ?? undefined;
}

function SpaceMark({ space }: { space: Project }) {
  if (space.isPersonal)
    return (
      <span className="flex shrink-0 rounded-xsmall border border-primaryBorder bg-primary p-0.5">
        <Icon icon={hvMuLogoPersonal} size="large" />
      </span>
    );
  return (
    <Avatar size="xsmall" variant="primary">
      {space.logo ? <Avatar.Image src={space.logo} alt="" /> : null}
      <Avatar.Fallback
        className="text-xs font-semibold text-white"
        style={{ backgroundColor: space.color || undefined }}
      >
        {(space.name?.[0] ?? 'P').toUpperCase()}
      </Avatar.Fallback>
    </Avatar>
  );
}

/** Menu items for choosing the space an item goes to. */
export function ListProjects({
  element,
  projectId,
  onClick,
  Item,
  enableClearButton = false,
}: ListProjectsProps) {
  const { spaces, personalSpace } = useSpaceData();
  const choices = listProjectsOrder(spaces, personalSpace, projectId ?? elementSpaceId(element));
  return (
    <>
      {enableClearButton ? (
        <Item onClick={() => onClick(null)}>
          <span className="flex size-5 shrink-0 items-center justify-center rounded-[5px] bg-grey text-sm text-white">
            C
          </span>
          <span className="truncate">Clear Space</span>
        </Item>
      ) : null}
      {choices.map((space) => (
        <Item key={space.id} onClick={() => onClick(space)}>
          <SpaceMark space={space} />
          <span className="truncate">{space.name}</span>
        </Item>
      ))}
    </>
  );
}
