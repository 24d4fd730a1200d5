import { PageStub } from '../App/PageStub';

export default function ShareDoc() {
  return (
    <PageStub page="ShareDoc" title="Shared doc">
      This is the shared document page.
    </PageStub>
  );
}
