import { DialogStub } from '../DialogStub';

/** Starts a direct thread with members of the team. */
export default function Privat() {
  return <DialogStub dialog="Privat" title="New message" />;
}
