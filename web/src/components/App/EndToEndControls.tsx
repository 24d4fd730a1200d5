import { useEffect } from 'react';
import { useSignOut } from '../../hooks/users/use-sign-out';
import { useDashboardStore } from '../stores/use-dashboard-store';
import type { SetModal } from '../stores/use-dashboard-store';

declare global {
  interface Window {
    __HV_SIGN_OUT__?: () => Promise<void>;
    __HV_OPEN_MODAL__?: SetModal;
  }
}

/**
 * End-to-end builds only: hands the page's own sign-out and dialog slot to the tests, since
 * no screen offers them yet; the tests check what they leave behind in a real browser.
 */
export default function EndToEndControls() {
  const signOut = useSignOut();
  const setModal = useDashboardStore((s) => s.setModal);
  useEffect(() => {
    window.__HV_SIGN_OUT__ = signOut;
    window.__HV_OPEN_MODAL__ = setModal;
    return () => {
      delete window.__HV_SIGN_OUT__;
      delete window.__HV_OPEN_MODAL__;
    };
  }, [signOut, setModal]);
  return null;
}
