import { Suspense, lazy } from 'react';
import type { ComponentType } from 'react';
import { useDashboardStore } from '../../stores/use-dashboard-store';
import type { ModalType } from '../../stores/use-dashboard-store';
import { lazyWithRetry } from '../../../utils/startup/chunk-recovery';
import { TemplateModals } from './TemplateModals';
import { useDeepLinks } from './use-deep-links';

const InviteUser = lazy(lazyWithRetry(() => import('./InviteUser')));

/** Each dialog of the slot; its code loads the first time it opens. */
export const DIALOGS: Partial<Record<ModalType, ComponentType>> = {
  project: lazy(lazyWithRetry(() => import('./Project'))),
  newList: lazy(lazyWithRetry(() => import('./NewList'))),
  inviteTeam: InviteUser,
  inviteUser: InviteUser,
  privat: lazy(lazyWithRetry(() => import('./Privat'))),
  task: lazy(lazyWithRetry(() => import('./task'))),
  phone: lazy(lazyWithRetry(() => import('./Phone'))),
  figma: lazy(lazyWithRetry(() => import('./Embeded'))),
  event: lazy(lazyWithRetry(() => import('./Event'))),
  report: lazy(lazyWithRetry(() => import('./Report'))),
  newStory: lazy(lazyWithRetry(() => import('./NewStory'))),
  syncCalendar: lazy(lazyWithRetry(() => import('./SyncCalendar'))),
  welcomeuser: lazy(lazyWithRetry(() => import('./onboarding'))),
  search: lazy(lazyWithRetry(() => import('./Search'))),
};

/** Whether a modal type opens a dialog here; one without (an older screen's, say) opens nothing. */
export function hasDialog(type: string | undefined): type is ModalType {
  return !!type && Object.hasOwn(DIALOGS, type);
}

/** The one application-wide dialog slot, and the deep links that fill it. */
export function Modal() {
  useDeepLinks();
  const type = useDashboardStore((s) => s.modal?.type);
  const Dialog = hasDialog(type) ? DIALOGS[type] : undefined;
  return (
    <>
      <Suspense fallback={null}>{Dialog ? <Dialog /> : null}</Suspense>
      <TemplateModals />
    </>
  );
}

export default Modal;
