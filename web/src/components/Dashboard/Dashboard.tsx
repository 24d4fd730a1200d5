import { Suspense, lazy } from 'react';
import { useCrisp } from '../../hooks/analytics/use-crisp';
import { useInitializeUser } from '../../hooks/users/use-initialize-user';
import { lazyWithRetry } from '../../utils/startup/chunk-recovery';
import { ReadySignal } from '../App/ReadySignal';
import { useDashboardStore } from '../stores/use-dashboard-store';
import { CompletionBurst } from './CompletionBurst/CompletionBurst';
import { Layout } from './Layout';
import { Mainscreen } from './Mainscreen/Mainscreen';
import { Modal } from './Modal/Modal';
import { ChecklistPopup } from './Modal/checklist';
import { useQueryNotices } from './use-query-notices';

const Gallery = lazy(lazyWithRetry(() => import('./Gallery')));

/** The signed-in frame: the main screen of the route, the dialog and gallery slots, the notices. */
export default function Dashboard({ onReady }: { onReady?: () => void }) {
  useInitializeUser();
  useCrisp();
  useQueryNotices();
  const galleryOpen = useDashboardStore((s) => s.gallery !== undefined);
  return (
    <Layout>
      <Mainscreen />
      <Modal />
      {galleryOpen ? (
        <Suspense fallback={null}>
          <Gallery />
        </Suspense>
      ) : null}
      <ChecklistPopup />
      <CompletionBurst />
      {/* Last: the boot splash hands over once everything above has been committed. */}
      <ReadySignal onReady={onReady} />
    </Layout>
  );
}
