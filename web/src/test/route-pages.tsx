import { PageStub } from '../components/App/PageStub';
import { ReadySignal } from '../components/App/ReadySignal';

/** A page module whose page only names itself: route tests check which page a path shows. */
export function namedPage(page: string) {
  return { default: () => <PageStub page={page} title={page} /> };
}

/** The same for a page that reports its readiness to start-up, as the dashboard does. */
export function namedReadyPage(page: string) {
  return {
    default: ({ onReady }: { onReady?: () => void }) => (
      <>
        <PageStub page={page} title={page} />
        <ReadySignal onReady={onReady} />
      </>
    ),
  };
}
