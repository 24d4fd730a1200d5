import { ScreenStub } from '../ScreenStub';

/** The meets screen: instant and scheduled meetings and recordings. */
export default function Meeting() {
  return (
    <ScreenStub screen="Meeting" title="Meets">
      Meetings and recordings will appear here.
    </ScreenStub>
  );
}
