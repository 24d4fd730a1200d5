import { useEffect } from 'react';
import { useSignOut } from '../../hooks/users/use-sign-out';

declare global {
  interface Window {
    __HV_SIGN_OUT__?: () => Promise<void>;
  }
}

/**
 * End-to-end builds only: hands the page's own sign-out to the tests, since no screen offers
 * it yet; the tests check what it leaves behind in a real browser.
 */
export default function EndToEndControls() {
  const signOut = useSignOut();
  useEffect(() => {
    window.__HV_SIGN_OUT__ = signOut;
    return () => {
      delete window.__HV_SIGN_OUT__;
    };
  }, [signOut]);
  return null;
}
