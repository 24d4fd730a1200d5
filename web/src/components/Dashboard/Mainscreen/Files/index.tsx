import { ScreenStub } from '../ScreenStub';

/** The files browser. */
export default function Files() {
  return (
    <ScreenStub screen="Files" title="Files">
      The files of this space will appear here.
    </ScreenStub>
  );
}
