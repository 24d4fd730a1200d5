import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router';
import { Avatar } from '../../../../prismel/components/Avatar';
import { Icon, hvAllSpaces, hvMuLogoBrain, hvVideo } from '../../../../prismel/components/Icons';
import type { ChatItemType, User } from '../../../../js/types';
import { useChatData } from '../../../../hooks/chats/use-chat-data';
import { useChatParticipants } from '../../../../hooks/chats/use-chat-participants';
import { useParams } from '../../../../hooks/use-params';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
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

function ChatMark({ chat }: { chat: ChatItemType }) {
  if (chat.type === 'ai') return <Icon icon={hvMuLogoBrain} size="medium" />;
  if (chat.type === 'meetingroom') return <Icon icon={hvVideo} size="medium" />;
  const letter = (chat.project?.name ?? chat.name ?? 'P').charAt(0).toUpperCase() || 'P';
  return (
    <Avatar size="2xsmall">
      {chat.logo ? <Avatar.Image src={chat.logo} alt="" /> : null}
      <Avatar.Fallback>{letter}</Avatar.Fallback>
    </Avatar>
  );
}

/** The open chat: its mark and name, which lead to what it hangs on, and its people. */
function ChatCrumb({ chat }: { chat: ChatItemType }) {
  const navigate = useNavigate();
  const setModal = useDashboardStore((s) => s.setModal);
  const users = useChatParticipants(chat);
  const open = () => {
    if (chat.type === 'task') setModal('task', { id: chat.id });
    else if (chat.type === 'space' || chat.type === 'project') void navigate(`/${chat.id}`);
    else if (chat.type === 'meetingroom') void navigate(`/meetingroom/${chat.id}`);
  };
  return (
    <span data-testid="breadcrumb" className="flex min-w-0 items-center text-sm font-medium">
      <button
        type="button"
        className="flex min-w-0 max-w-[500px] items-center gap-2 rounded-small px-1 hover:bg-primary-hover"
        onClick={open}
      >
        <ChatMark chat={chat} />
        <span className="truncate">{chat.name}</span>
      </button>
      {chat.type === 'ai' ? null : <Participants users={users} />}
    </span>
  );
}

/** Where the user is: all spaces, the open chat, or the route's space and section with its members. */
export function Navigation() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const { project, category, chatid } = useParams();
  const { space } = useSpaceData({ projectId: project });
  const { chat } = useChatData(chatid);

  if (chatid && chat) return <ChatCrumb chat={chat} />;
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
