import { ScreenStub } from '../Mainscreen/ScreenStub';

/** The full-width chat screen. */
export default function FullChat() {
  return (
    <ScreenStub screen="FullChat" title="Chats">
      Your conversations will appear here.
    </ScreenStub>
  );
}
