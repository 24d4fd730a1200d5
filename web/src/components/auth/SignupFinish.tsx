import { PageStub } from '../App/PageStub';

export default function SignupFinish() {
  return (
    <PageStub page="SignupFinish" title="Finish signing up">
      This is the sign-up finish page.
    </PageStub>
  );
}
