import { useParams } from '../../../../hooks/use-params';
import { ScreenStub } from '../ScreenStub';
import { Members } from './Members';
import { Templates } from './Templates';
import { TeamSettings } from './TeamSettings';

/**
 * The settings screen. Until the settings frame with its tabs exists, it holds the team
 * settings, members and templates tabs; the team button with its switcher is on the sidebar's icon rail.
 */
export default function Profile() {
  const { id } = useParams();
  return (
    <div className="flex h-full w-full">
      {id === 'team-settings' ? (
        <TeamSettings />
      ) : id === 'members' ? (
        <Members />
      ) : id === 'templates' ? (
        <Templates />
      ) : (
        <ScreenStub screen="Profile" title="Settings">
          Your account and team settings will appear here.
        </ScreenStub>
      )}
    </div>
  );
}
