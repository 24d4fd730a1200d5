import { ReadySignal } from '../App/ReadySignal';
import { PageStub } from '../App/PageStub';

/** The signed-in frame; until its layout and screens exist it shows a placeholder. */
export default function Dashboard({ onReady }: { onReady?: () => void }) {
  return (
    <>
      <PageStub page="Dashboard" title="Dashboard">
        This is the dashboard.
      </PageStub>
      <ReadySignal onReady={onReady} />
    </>
  );
}
