import { PageStub } from '../App/PageStub';

export default function DocEditorPage() {
  return (
    <PageStub page="DocEditorPage" title="Doc editor">
      This is the document editor page.
    </PageStub>
  );
}
