import { DialogStub } from '../DialogStub';

/** The event dialog: create an event or edit one. */
export default function Event() {
  return <DialogStub dialog="Event" title="Event" />;
}
