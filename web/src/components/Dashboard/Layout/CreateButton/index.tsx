import type { JSX } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router';
import { ButtonIcon } from '../../../../prismel/components/ButtonIcon';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { Icon, hvPlus } from '../../../../prismel/components/Icons';
import { useAiConversationCreate } from '../../../../hooks/ai/use-ai-conversation-create';
import { useParams } from '../../../../hooks/use-params';
import { TasksMenuContent } from '../../Mainscreen/Tasks/TasksMenu/TasksMenuContent';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import type { ModalType } from '../../../stores/use-dashboard-store';

type CreateItem =
  | {
      key: string;
      label: string;
      modal: Extract<ModalType, 'project' | 'task' | 'event' | 'privat'>;
    }
  | { key: 'ai'; label: string; modal?: undefined };

/** The items every section's create menu ends with, in their order. */
export const ALWAYS_ITEMS: readonly CreateItem[] = [
  { key: 'space', label: 'general.createspace', modal: 'project' },
  { key: 'task', label: 'general.createtask', modal: 'task' },
  { key: 'event', label: 'general.createevent', modal: 'event' },
  { key: 'message', label: 'general.createmessage', modal: 'privat' },
  { key: 'ai', label: 'general.createai' },
];

/** The "+" menu of the sidebar panel's header. */
export function CreateButton(): JSX.Element {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const setModal = useDashboardStore((s) => s.setModal);
  const createConversation = useAiConversationCreate();
  const { project, category } = useParams();

  const startConversation = () =>
    void createConversation()
      .then((conversation) => {
        if (conversation) void navigate(`/chats/${conversation.id}`);
      })
      // The transport's error toast says why.
      .catch(() => undefined);

  return (
    <DropdownMenu>
      <DropdownMenu.Trigger>
        <ButtonIcon
          variant="ghost"
          size="small"
          aria-label={t('general.create')}
          data-testid="create-button"
          icon={<Icon icon={hvPlus} size="small" />}
        />
      </DropdownMenu.Trigger>
      <DropdownMenu.Content align="start">
        {/* The section's own create items come first; the others join as they are built. */}
        {category === 'tasks' && <TasksMenuContent projectId={project} menu="dropdown" />}
        {ALWAYS_ITEMS.map((item) => (
          <DropdownMenu.Item
            key={item.key}
            onSelect={() => (item.modal ? setModal(item.modal) : startConversation())}
          >
            {t(item.label)}
          </DropdownMenu.Item>
        ))}
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}

export default CreateButton;
