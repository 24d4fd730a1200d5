import { ScreenStub } from '../ScreenStub';

/** The settings screen. */
export default function Profile() {
  return (
    <ScreenStub screen="Profile" title="Settings">
      Your account and team settings will appear here.
    </ScreenStub>
  );
}
