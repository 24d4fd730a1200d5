import { ScreenStub } from '../ScreenStub';

/** The tasks screen with its board and list views. */
export default function Tasks() {
  return (
    <ScreenStub screen="Tasks" title="Tasks">
      The tasks of this space will appear here.
    </ScreenStub>
  );
}
