import { PageStub } from '../App/PageStub';

export default function SignupInvite() {
  return (
    <PageStub page="SignupInvite" title="Invitation">
      This is the invitation sign-up page.
    </PageStub>
  );
}
