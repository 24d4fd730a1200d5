import { DialogStub } from '../DialogStub';

/** The first-run questionnaire. */
export default function Onboarding() {
  return <DialogStub dialog="Onboarding" title="Welcome" />;
}
