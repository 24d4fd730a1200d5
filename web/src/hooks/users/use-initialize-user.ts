import { useEffect } from 'react';
import { useMutation } from '@apollo/client';
import i18next from 'i18next';
import { CONFIGURE_WORKSPACE, SET_IDBROWSER } from '../../js/queries';
import type { Team, User } from '../../js/types';
import { authSettings } from '../../utils/startup/config';
import { useDashboardStore } from '../../components/stores/use-dashboard-store';
import { EventNames } from '../../utils/analytics/event-names';
import { useAnalytics } from '../../hooks/analytics/use-analytics';
import { useTracker } from '../../utils/analytics/use-tracker';
import { getStateSetting } from '../../utils/helpers/get-state-setting';
import { isLocalhost } from '../../utils/helpers/is-localhost';
import { pageNavigation } from '../../utils/helpers/page-navigation';
import { teamHost } from '../../utils/helpers/team-host';
import { fetchToken } from '../../utils/push/fetch-token';
import { useTeamCurrent } from '../teams/use-team-current';
import { useCurrentUser } from './use-current-user';

// What the session start remembers for as long as the page lives.
const pageMemory: { started: boolean; lastTeamId: string | undefined } = {
  started: false,
  lastTeamId: undefined,
};

export function resetInitializeUserMemory(): void {
  pageMemory.started = false;
  pageMemory.lastTeamId = undefined;
}

/** The host the page belongs on, or nothing when it may stay where it is. */
export function sessionHost(input: {
  local: boolean;
  pathname: string;
  currentHost: string;
  team: Partial<Team> | undefined;
}): string | undefined {
  const { local, pathname, currentHost, team } = input;
  if (local || pathname.includes('meetingroom')) return undefined;
  const target = teamHost(team?.url, authSettings);
  return target === currentHost ? undefined : target;
}

/** Once per page load: analytics identity, push token, team host, first-login events, theme, language; and the welcome wizard once per team. */
export function useInitializeUser(): void {
  const { user } = useCurrentUser();
  const { team, loading: loadingTeam, error: teamError } = useTeamCurrent();
  const { track, updateUser } = useTracker();
  const { sendAuthEvent } = useAnalytics();
  const [setIdbrowser] = useMutation(SET_IDBROWSER);
  const [configureWorkspace] = useMutation(CONFIGURE_WORKSPACE);
  const modalType = useDashboardStore((s) => s.modal?.type);
  const setModal = useDashboardStore((s) => s.setModal);
  const setStep = useDashboardStore((s) => s.setStep);

  useEffect(() => {
    // The host is decided from the team: deciding it before the team has arrived sends a
    // page on the team's host to the shared host, which sends it back again.
    if (!user || loadingTeam || pageMemory.started) return;
    pageMemory.started = true;
    updateUser(user);
    void fetchToken()
      .then(async (token) => {
        if (!token) return;
        await setIdbrowser({ variables: { token } });
        track(EventNames.USER_DEVICE_TOKEN_UPDATED, { token });
      })
      .catch((error: unknown) => console.error('Push registration failed', error));
    if (!teamError) {
      const host = sessionHost({
        local: isLocalhost(),
        pathname: window.location.pathname,
        currentHost: window.location.host,
        team,
      });
      if (host) pageNavigation.load(`https://${host}/`);
    }
    firstLoginEvents(user, track, sendAuthEvent);
    const dark = !!getStateSetting(user.settings, 'darkmode').active;
    document.documentElement.setAttribute('data-theme', dark ? 'dark' : 'light');
    try {
      localStorage.setItem('darkmode', dark ? 'true' : 'false');
    } catch {
      // Storage may be unavailable; the attribute above still applies.
    }
    // The languages are set up before any page renders; without them there is nothing to switch.
    if (user.language && i18next.isInitialized) {
      void i18next.changeLanguage(user.language).catch(() => undefined);
    }
  }, [user, loadingTeam, teamError, team, updateUser, setIdbrowser, track, sendAuthEvent]);

  useEffect(() => {
    const teamId = team.id;
    if (!user?.id || !teamId || window.location.pathname.includes('meetingroom') || modalType)
      return;
    if (pageMemory.lastTeamId === teamId) return;
    pageMemory.lastTeamId = teamId;
    const onboarding = team.onboarding;
    if (onboarding?.initialModal) return;
    configureWorkspace({
      variables: {
        team: teamId,
        onboarding: {
          role: onboarding?.role ?? '',
          teamSize: onboarding?.teamSize ?? '',
          workType: onboarding?.workType ?? [],
          currentTools: onboarding?.currentTools ?? [],
          interestedFeatures: onboarding?.interestedFeatures ?? [],
          initialModal: true,
        },
      },
    }).catch(() => undefined);
    setStep(0);
    setModal('welcomeuser');
  }, [user?.id, team.id, team.onboarding, modalType, configureWorkspace, setModal, setStep]);
}

function firstLoginEvents(
  user: User,
  track: ReturnType<typeof useTracker>['track'],
  sendAuthEvent: ReturnType<typeof useAnalytics>['sendAuthEvent'],
): void {
  if (user.logged !== false) {
    track(EventNames.AUTH_LOGIN_SUCCESSFUL, { userId: user.id });
    return;
  }
  if (user.login === 'google' || user.login === 'apple') {
    void sendAuthEvent({ eventAction: 'userCreated', eventLabel: user.login, user });
  }
  void sendAuthEvent({ eventAction: 'userConfirmed', eventLabel: user.login, user });
  track(EventNames.AUTH_SIGNUP_COMPLETED, { userId: user.id });
}
