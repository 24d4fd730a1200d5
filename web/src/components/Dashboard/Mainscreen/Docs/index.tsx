import { ScreenStub } from '../ScreenStub';

/** The documents browser. */
export default function Docs() {
  return (
    <ScreenStub screen="Docs" title="Docs">
      The documents of this space will appear here.
    </ScreenStub>
  );
}
