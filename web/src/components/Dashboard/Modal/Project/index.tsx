import { DialogStub } from '../DialogStub';

/** The space dialog: create a space or edit one. */
export default function Project() {
  return <DialogStub dialog="Project" title="Space" />;
}
