import { useEffect, useRef } from 'react';
import { useNavigate, useSearchParams } from 'react-router';
import { Button } from '../../../prismel/components/Button';
import { type Platform, detectPlatform } from '../../../utils/helpers/detect-platform';
import { pageNavigation } from '../../../utils/helpers/page-navigation';
import { deepLink } from '../../../utils/auth/auth-helpers';
import { authSettings } from '../../../utils/startup/config';
import {
  AuthFormContainer,
  AuthHeading,
  AuthLayout,
  AuthRightPanel,
  AuthText,
} from '../components/AuthShell';

export const APP_OPEN_WAIT_MS = 2500;
const IOS_FRAME_MS = 1000;

function storeUrl(platform: Platform): string {
  return platform === 'ios'
    ? authSettings.appStoreUrl
    : `market://details?id=${authSettings.androidAppId}`;
}

function openApp(platform: Platform, link: string): void {
  if (platform === 'ios') {
    const frame = document.createElement('iframe');
    frame.style.display = 'none';
    frame.src = link;
    document.body.appendChild(frame);
    window.setTimeout(() => frame.remove(), IOS_FRAME_MS);
  } else pageNavigation.load(link);
}

/** Hands a session over to the mobile app; on a desktop it just goes on to the application. */
export function Redirect() {
  const navigate = useNavigate();
  const [query] = useSearchParams();
  const platform = detectPlatform();
  const link = deepLink(query.get('token'), query.get('email'));
  const launched = useRef(false);

  useEffect(() => {
    if (platform === 'desktop') {
      void navigate('/', { replace: true });
      return;
    }
    let opened = false;
    const markOpened = () => {
      opened = true;
    };
    const onVisibility = () => {
      if (document.hidden) markOpened();
    };
    document.addEventListener('visibilitychange', onVisibility);
    window.addEventListener('blur', markOpened);
    // StrictMode sets the page up, tears it down and sets it up again: the app opens once,
    // while the listeners and the store's timer belong to whichever setup is current.
    if (!launched.current) {
      launched.current = true;
      openApp(platform, link);
    }
    const timer = window.setTimeout(() => {
      if (!document.hidden && !opened) pageNavigation.load(storeUrl(platform));
    }, APP_OPEN_WAIT_MS);
    return () => {
      window.clearTimeout(timer);
      document.removeEventListener('visibilitychange', onVisibility);
      window.removeEventListener('blur', markOpened);
    };
    // Evaluated once when the page mounts.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  return (
    <AuthLayout>
      <AuthRightPanel>
        <AuthFormContainer>
          {platform === 'desktop' ? (
            <>
              <AuthHeading>Redirecting to Halvenrod</AuthHeading>
              <AuthText>Redirecting you now...</AuthText>
            </>
          ) : (
            <>
              <AuthHeading>Open Halvenrod</AuthHeading>
              <AuthText>Tap to open the app or download it from the store.</AuthText>
              <Button version="squared" width="full" onClick={() => openApp(platform, link)}>
                Open the Halvenrod App
              </Button>
              <Button
                variant="secondary"
                version="squared"
                width="full"
                onClick={() => pageNavigation.load(storeUrl(platform))}
              >
                {platform === 'ios' ? 'Download on App Store' : 'Download on Google Play'}
              </Button>
            </>
          )}
        </AuthFormContainer>
      </AuthRightPanel>
    </AuthLayout>
  );
}

export default Redirect;
