import { DialogStub } from '../DialogStub';

/** The calendar connection dialog. */
export default function SyncCalendar() {
  return <DialogStub dialog="SyncCalendar" title="Calendar" />;
}
