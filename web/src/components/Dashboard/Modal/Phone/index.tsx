import { DialogStub } from '../DialogStub';

/** The mobile-app download dialog. */
export default function Phone() {
  return <DialogStub dialog="Phone" title="Get the mobile app" />;
}
