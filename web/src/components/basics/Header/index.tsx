import type { HTMLAttributes, ReactNode } from 'react';
import { useNavigate } from 'react-router';
import { Button } from '../../../prismel/components/Button';
import { Icon, hvChrevronRight } from '../../../prismel/components/Icons';
import type { IconComponent } from '../../../prismel/components/Icons';
import { cn } from '../../../prismel/utils/cn';
import { useParams } from '../../../hooks/use-params';
import { useFolderDataFolder } from '../../../hooks/folders/use-folder-data-folder';
import { useTagData } from '../../../hooks/tags/use-tag-data';
import { headerTrail } from './header-trail';
import { HistoryButtons } from './history-buttons';
import { SearchField } from './search-field';

export interface HeaderProps extends Omit<HTMLAttributes<HTMLDivElement>, 'title'> {
  icon?: IconComponent;
  /** A colour for the icon, drawn in the accent look; without it the icon is grey. */
  iconColor?: string;
  title?: ReactNode;
  menu?: ReactNode;
  /** The current search text. */
  search?: string;
  onSearch?: (text: string) => void;
  /** Only the icon, the title, the children and the menu. */
  basic?: boolean;
  children?: ReactNode;
}

function Chevron() {
  return <Icon icon={hvChrevronRight} size="small" color="grey" preventShrink />;
}

/** The row above a section: its title and where in it we are, history and search. */
export function Header({
  icon,
  iconColor,
  title,
  menu,
  search,
  onSearch,
  basic = false,
  className,
  children,
  ...rest
}: HeaderProps) {
  const navigate = useNavigate();
  const { project, category, id, id2 } = useParams();
  const folderScreen = category === 'files' || category === 'docs';
  const { folder } = useFolderDataFolder(!basic && folderScreen ? id : undefined);
  const { lists } = useTagData({ projectId: project, skip: basic || category !== 'tasks' });
  const trail = headerTrail({ project, category, id, id2 }, { folder, lists, basic });
  const go = (to: string) => void navigate(to);

  return (
    <div
      {...rest}
      className={cn(
        'flex h-12 min-h-12 items-center gap-2 border-b border-primaryBorder px-4',
        className,
      )}
    >
      {icon ? (
        <Icon
          icon={icon}
          size="medium"
          preventShrink
          {...(iconColor
            ? { style: { color: iconColor }, 'data-accent': true }
            : { alternateColor: true, className: 'text-iconSecondary' })}
        />
      ) : null}
      <Button
        variant="ghost"
        size="small"
        className={cn(
          'px-1 text-sm font-medium text-primaryText',
          trail.titleInert && 'pointer-events-none',
        )}
        onClick={() => go(trail.titleTo)}
      >
        {title}
      </Button>
      {trail.steps.map((step) => (
        <span
          key={`${step.kind}-${'to' in step ? step.to : step.name}`}
          className="flex min-w-0 items-center gap-2"
        >
          <Chevron />
          {step.kind === 'parent' ? (
            <Button
              variant="ghost"
              size="small"
              className="px-1 text-sm"
              aria-label="Parent folder"
              onClick={() => go(step.to)}
            >
              ...
            </Button>
          ) : step.kind === 'folder' ? (
            <Button
              variant="ghost"
              size="small"
              className="max-w-[180px] px-1 text-sm font-medium"
              onClick={() => go(step.to)}
            >
              <span className="truncate">{step.name}</span>
            </Button>
          ) : (
            <span className="truncate text-sm font-medium text-primaryText">{step.name}</span>
          )}
        </span>
      ))}
      <div className="ml-auto flex items-center gap-2">
        {trail.history ? <HistoryButtons /> : null}
        {trail.search ? <SearchField search={search} onSearch={onSearch} /> : null}
        {children}
        {basic || category ? menu : null}
      </div>
    </div>
  );
}
