import {
  Icon,
  hvBiCalendarMono,
  hvMuFileImage,
  hvMuFilePdf,
  hvMuFileStandard,
  hvMuFileVideo,
  hvTag,
  hvUserPlus,
  hvUsers,
} from '../../../../prismel/components/Icons';
import type { IconComponent } from '../../../../prismel/components/Icons';
import { cn } from '../../../../prismel/utils/cn';
import type { File, Project, Task, User, WallType } from '../../../../js/types';
import { useSpaceData } from '../../../../hooks/spaces/use-space-data';
import { useUsers } from '../../../../hooks/users/use-users';
import { formatDeadline } from '../../../../utils/helpers/card-dates';
import { SpaceBadge } from '../../SpaceBadge';
import { StateIcon } from '../../StateIcon';
import { CardShell } from './CardShell';
import { People } from './People';

const NO_STATE_ICON = 6;
const MAX_ASSIGNEES = 4;

function shortDay(value: unknown): string | undefined {
  if (typeof value !== 'string' && typeof value !== 'number' && !(value instanceof Date))
    return undefined;
  const date = new Date(value);
  return Number.isNaN(date.getTime())
    ? undefined
    : date.toLocaleDateString(undefined, { month: 'short', day: 'numeric' });
}

function SpaceOf({ project }: { project: Partial<Project> | null | undefined }) {
  const { resolveProject } = useSpaceData();
  const space = project?.id ? resolveProject(project) : undefined;
  return space ? <SpaceBadge space={space} size="3xsmall" /> : null;
}

export function TaskCard({ task, onOpen }: { task: Task; onOpen: () => void }) {
  const { resolveUsers } = useUsers();
  const assignees = resolveUsers(task.users ?? []) as Partial<User>[];
  const tags = task.tags?.length ?? 0;
  const deadline = formatDeadline(task.deadline);
  return (
    <CardShell
      icon={<StateIcon icon={task.stateProject?.icon ?? NO_STATE_ICON} size={16} />}
      title={task.name || 'Untitled'}
      left={
        <>
          <Icon icon={hvBiCalendarMono} size="xsmall" />
          <span className={cn(deadline === 'Overdue' && 'text-red')}>
            {deadline ?? 'No deadline'}
          </span>
        </>
      }
      centre={<SpaceOf project={task.project} />}
      onOpen={onOpen}
    >
      {tags > 0 || assignees.length > 0 ? (
        <div className="flex items-center justify-between">
          <span className="flex items-center gap-1">
            {tags > 0 ? (
              <>
                <Icon icon={hvTag} size="xsmall" />
                {tags}
              </>
            ) : null}
          </span>
          {assignees.length > 0 ? (
            <People users={assignees.slice(0, MAX_ASSIGNEES)} />
          ) : (
            <Icon icon={hvUserPlus} size="small" aria-label="No assignees" />
          )}
        </div>
      ) : null}
    </CardShell>
  );
}

export function DocCard({ doc, onOpen }: { doc: WallType; onOpen: () => void }) {
  return (
    <CardShell
      icon={<span className="text-[16px] leading-none">{doc.emoji || '📄'}</span>}
      title={doc.title || 'Untitled'}
      left={shortDay(doc.updatedAt)}
      centre={<SpaceOf project={doc.project} />}
      onOpen={onOpen}
    />
  );
}

function fileIcon(type: string | undefined): IconComponent {
  if (type?.startsWith('image/')) return hvMuFileImage;
  if (type?.startsWith('video/')) return hvMuFileVideo;
  if (type === 'application/pdf') return hvMuFilePdf;
  return hvMuFileStandard;
}

export function FileCard({ file, onOpen }: { file: File; onOpen: () => void }) {
  return (
    <CardShell
      icon={<Icon icon={fileIcon(file.type)} size="large" />}
      title={file.name || 'Untitled'}
      left={shortDay(file.createdAt)}
      centre={<SpaceOf project={file.project} />}
      onOpen={onOpen}
    />
  );
}

export function SpaceCard({ space, onOpen }: { space: Project; onOpen: () => void }) {
  const members = space.users?.length ?? 0;
  return (
    <CardShell
      icon={<SpaceBadge space={space} size="2xsmall" showName={false} />}
      title={space.name || 'Untitled'}
      onOpen={onOpen}
    >
      <span className="flex items-center gap-1.5">
        <Icon icon={hvUsers} size="xsmall" />
        {members} {members === 1 ? 'member' : 'members'}
      </span>
    </CardShell>
  );
}
