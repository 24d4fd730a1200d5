import { DialogStub } from '../DialogStub';

/** The invitation dialog, for a space or for the whole team. */
export default function InviteUser() {
  return <DialogStub dialog="InviteUser" title="Invite people" />;
}
