import { PageStub } from '../App/PageStub';

export default function SignupUser() {
  return (
    <PageStub page="SignupUser" title="Sign up">
      This is the sign-up page.
    </PageStub>
  );
}
