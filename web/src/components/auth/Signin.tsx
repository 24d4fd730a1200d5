import { PageStub } from '../App/PageStub';

export default function Signin() {
  return (
    <PageStub page="Signin" title="Sign in">
      This is the sign-in page.
    </PageStub>
  );
}
