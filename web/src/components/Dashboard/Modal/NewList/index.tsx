import { DialogStub } from '../DialogStub';

/** The list dialog: create a list in a space. */
export default function NewList() {
  return <DialogStub dialog="NewList" title="New list" />;
}
