import { DialogStub } from '../DialogStub';

/** The embed dialog for a Figma link. */
export default function Embeded() {
  return <DialogStub dialog="Embeded" title="Figma" />;
}
