import { PageStub } from '../App/PageStub';

export default function Redirect() {
  return (
    <PageStub page="Redirect" title="Open the app">
      This is the mobile hand-off page.
    </PageStub>
  );
}
