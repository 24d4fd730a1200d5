import { DialogStub } from '../DialogStub';

/** The global search dialog. */
export default function Search() {
  return <DialogStub dialog="Search" title="Search" />;
}
