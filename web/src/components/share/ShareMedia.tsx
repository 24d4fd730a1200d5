import { PageStub } from '../App/PageStub';

export default function ShareMedia() {
  return (
    <PageStub page="ShareMedia" title="Shared file">
      This is the shared file page.
    </PageStub>
  );
}
