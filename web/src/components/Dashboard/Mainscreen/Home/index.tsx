import { ScreenStub } from '../ScreenStub';

/** The home screen: the user's tasks, events, latest documents and files, and reports. */
export default function Home() {
  return (
    <ScreenStub screen="Home" title="Home">
      Your tasks, events, documents and reports will appear here.
    </ScreenStub>
  );
}
