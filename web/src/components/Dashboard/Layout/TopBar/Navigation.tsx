import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router';
import { Avatar } from '../../../../prismel/components/Avatar';
import { Icon, hvAllSpaces } from '../../../../prismel/components/Icons';
import type { User } from '../../../../js/types';
import { useParams } from '../../../../hooks/use-params';
import { useSpaceData } from '../../../../hooks/spaces/use-space-data';
import { SpaceBadge } from '../../../basics/SpaceBadge';
import { participants } from './participants';

/** The sections whose name follows the space in the breadcrumb. */
const SECTIONS = ['files', 'docs', 'tasks', 'meets'] as const;

function sectionOf(category: string | undefined): string {
  return SECTIONS.find((section) => section === category) ?? '';
}

/** Up to four member avatars, then "+N" for the rest. */
export function Participants({ users }: { users: readonly (Partial<User> | null | undefined)[] }) {
  const { shown, extra } = participants(users);
  if (shown.length === 0) return null;
  return (
    <span data-testid="breadcrumb-participants" className="ml-3 flex items-center -space-x-1.5">
      {shown.map((user) => (
        <Avatar key={user.id} size="2xsmall" className="ring-2 ring-primary">
          {user.profileImg ? <Avatar.Image src={user.profileImg} alt="" /> : null}
          <Avatar.Fallback>{(user.firstname ?? '').charAt(0).toUpperCase()}</Avatar.Fallback>
        </Avatar>
      ))}
      {extra > 0 ? (
        <span className="pl-2.5 text-xs font-medium text-secondaryText">{`+${extra}`}</span>
      ) : null}
    </span>
  );
}

/** Where the user is: all spaces, or the route's space and section with its members. */
export function Navigation() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const { project, category } = useParams();
  const { space } = useSpaceData({ projectId: project });

  if (!project || !space) {
    return (
      <span
        data-testid="breadcrumb"
        className="flex min-w-0 items-center gap-2 text-sm font-medium"
      >
        <Icon icon={hvAllSpaces} size="medium" />
        <span className="truncate">{t('general.allspaces')}</span>
      </span>
    );
  }
  const section = sectionOf(category);
  return (
    <span data-testid="breadcrumb" className="flex min-w-0 items-center text-sm font-medium">
      <button
        type="button"
        className="flex min-w-0 max-w-[500px] items-center rounded-small px-1 hover:bg-primary-hover"
        onClick={() => void navigate(`/${space.id}`)}
      >
        <SpaceBadge space={space} size="2xsmall" nameClassName="truncate" />
      </button>
      <span className="px-1 text-secondaryText">/</span>
      <span className="truncate">{section}</span>
      {space.isPersonal ? null : <Participants users={space.users} />}
    </span>
  );
}
