import { PageStub } from '../App/PageStub';

export default function ForgotPassword() {
  return (
    <PageStub page="ForgotPassword" title="Forgot password">
      This is the forgotten-password page.
    </PageStub>
  );
}
