import { PageStub } from '../App/PageStub';

export default function VerifyEmail() {
  return (
    <PageStub page="VerifyEmail" title="Verify email">
      This is the e-mail verification page.
    </PageStub>
  );
}
