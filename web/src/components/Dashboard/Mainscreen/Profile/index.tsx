import { useParams } from '../../../../hooks/use-params';
import { Workspaces } from '../../Layout/Workspaces';
import { ScreenStub } from '../ScreenStub';
import { TeamSettings } from './TeamSettings';

/**
 * The settings screen. Until the settings frame with its tabs and the sidebar's icon rail
 * exist, it holds the team button with its switcher and the team settings tab.
 */
export default function Profile() {
  const { id } = useParams();
  return (
    <div className="flex h-full w-full">
      <nav
        aria-label="Teams"
        className="flex w-[60px] shrink-0 flex-col items-center border-r border-primaryBorder bg-secondary py-2"
      >
        <Workspaces />
      </nav>
      {id === 'team-settings' ? (
        <TeamSettings />
      ) : (
        <ScreenStub screen="Profile" title="Settings">
          Your account and team settings will appear here.
        </ScreenStub>
      )}
    </div>
  );
}
