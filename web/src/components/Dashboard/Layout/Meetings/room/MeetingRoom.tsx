import { PageStub } from '../../../../App/PageStub';

export default function MeetingRoom() {
  return (
    <PageStub page="MeetingRoom" title="Meeting room">
      This is the meeting room page.
    </PageStub>
  );
}
