import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useSpaceData } from '../../../../hooks/spaces/use-space-data';
import { useParams } from '../../../../hooks/use-params';
import { Icon, hvUserPlus } from '../../../../prismel/components/Icons';
import { Tooltip } from '../../../../prismel/components/Tooltip';
import { useDashboardStore } from '../../../stores/use-dashboard-store';

export interface InvitationProps {
  variant?: 'sidebar';
  /** The rail's colours; without them the hover is white at 15 %. */
  themeColors?: { hover?: string; active?: string };
}

/** The rail's invite button: opens the invitation dialog on the route's space. */
export function Invitation({ themeColors }: InvitationProps) {
  const { t } = useTranslation();
  const { project } = useParams();
  const { spaces, personalSpace } = useSpaceData();
  const setModal = useDashboardStore((s) => s.setModal);
  const [hovered, setHovered] = useState(false);
  // Nobody else can join one's personal space; until the list says which that is, the button
  // waits rather than flash there.
  if (project && (!spaces || project === personalSpace?.id)) return null;
  const hover = themeColors?.hover ?? 'rgba(255, 255, 255, 0.15)';
  return (
    <Tooltip>
      <Tooltip.Trigger>
        <button
          type="button"
          aria-label={t('general.invite')}
          data-testid="rail-invite"
          onClick={() => setModal('inviteUser', project)}
          onMouseEnter={() => setHovered(true)}
          onMouseLeave={() => setHovered(false)}
          className="flex size-[34px] items-center justify-center rounded-lg text-white outline-none transition-colors focus-visible:ring-2 focus-visible:ring-white/40"
          style={{ background: hovered ? hover : undefined }}
        >
          <span className="flex opacity-70">
            <Icon icon={hvUserPlus} size="small" />
          </span>
        </button>
      </Tooltip.Trigger>
      <Tooltip.Content side="right">{t('general.invite')}</Tooltip.Content>
    </Tooltip>
  );
}
