import { PageStub } from '../App/PageStub';

export default function UpdatePassword() {
  return (
    <PageStub page="UpdatePassword" title="Recover password">
      This is the password recovery page.
    </PageStub>
  );
}
