import { DialogStub } from '../DialogStub';

/** The dialog of one AI daily report. */
export default function Report() {
  return <DialogStub dialog="Report" title="Report" />;
}
