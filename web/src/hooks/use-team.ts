import type { WatchQueryFetchPolicy } from '@apollo/client';
import { useApolloClient } from '@apollo/client';
import { createElement, useCallback } from 'react';
import { useTranslation } from 'react-i18next';
import { useLocation, useNavigate } from 'react-router';
import { resetSessionStores } from '../components/stores/session-reset';
import type { Team } from '../js/types';
import { Icon, hvWorkspace } from '../prismel/components/Icons';
import { useDialog } from '../prismel/providers/ThemeProvider';
import { useTracker } from '../utils/analytics/use-tracker';
import { pageNavigation } from '../utils/helpers/page-navigation';
import { switchTarget, teamPageUrl } from '../utils/helpers/team-host';
import { authSettings } from '../utils/startup/config';
import { useParams } from './use-params';
import { useTeamCreate } from './teams/use-team-create';
import { useTeamCurrent } from './teams/use-team-current';
import { useTeamLeave } from './teams/use-team-leave';
import { useTeamUpdate } from './teams/use-team-update';
import { handOverTeams, useTeams } from './teams/use-teams';
import { useCurrentUser } from './users/use-current-user';

export interface TeamAiSwitches {
  ambientAnswers?: boolean;
  brainMention?: boolean;
  reportsAi?: boolean;
  meetingAssistant?: boolean;
}

export interface TeamState {
  /** The current team, as `useTeamCurrent` shapes it. */
  team: Partial<Team>;
  /** My teams. */
  teams: Team[];
  refetch: () => Promise<unknown>;
  /** True while a team change runs. */
  loading: boolean;
  /** Switches to `team`: on the service's answer, loads the team's host in full. */
  changeTeam: (team: Pick<Team, 'id'>) => Promise<void>;
  /** Asks for a name and creates a team. */
  handleCreate: () => void;
  /** Opens the team settings page of the current route's space, or of all spaces. */
  navigateToTeam: () => void;
  /** Leaves the current team; refused on the client when it is my last one. */
  handleLeave: () => Promise<void>;
  /** Saves the settings page; a new address loads the team on its new host. */
  handleSubmit: (name: string, url: string, logo: string) => Promise<void>;
  /** Changes only the given AI switches of the current team. */
  handleUpdateSettings: (switches: TeamAiSwitches) => Promise<void>;
}

export function useTeam({
  fetchPolicy = 'cache-first',
}: { fetchPolicy?: WatchQueryFetchPolicy } = {}): TeamState {
  const { t } = useTranslation();
  const client = useApolloClient();
  const navigate = useNavigate();
  const { search } = useLocation();
  const { project, category } = useParams();
  const { openDialog, showToast } = useDialog();
  const tracker = useTracker();
  const { user } = useCurrentUser();
  const userId = user?.id;
  const { team } = useTeamCurrent({ fetchPolicy });
  const { teams, refetch } = useTeams({ fetchPolicy, current: team, user });
  const { updateTeam, loading: updating } = useTeamUpdate(userId);
  const { createTeam } = useTeamCreate(userId);
  const { leaveTeam } = useTeamLeave(userId);

  const changeTeam = useCallback(
    async (next: Pick<Team, 'id'>) => {
      if (!userId) return;
      const answer = await updateTeam({ team: next.id, user: userId });
      if (!answer) return;
      // The page is replaced, but stores kept in storage would carry this team into the next.
      resetSessionStores();
      pageNavigation.load(
        teamPageUrl(answer.url, switchTarget({ category }, search), authSettings),
      );
    },
    [category, search, updateTeam, userId],
  );

  const handleCreate = useCallback(() => {
    openDialog({
      variant: 'creation',
      imageHeader: createElement(Icon, { icon: hvWorkspace, size: 'large' }),
      title: `${t('general.create')} ${t('profile.workspace')}`,
      primaryInput: t('placeholders.workspacename'),
      primaryButton: {
        text: t('general.create'),
        onClick: ({ primaryValue }) => {
          void createTeam(primaryValue).then((created) => {
            if (created) void navigate('/overview');
          });
        },
      },
      secondaryButton: { text: t('general.discard'), onClick: () => undefined },
    });
  }, [createTeam, navigate, openDialog, t]);

  const navigateToTeam = useCallback(() => {
    void navigate(`/${project ?? 'overview'}/profile/team-settings`);
  }, [navigate, project]);

  const handleLeave = useCallback(async () => {
    if (!team.id || !userId) return;
    const mine = teams.filter((t) => t.users?.some((member) => member?.id === userId));
    if (mine.length <= 1) {
      showToast({
        variant: 'warning',
        title: t('toasts.team'),
        description: t('toasts.last_team_leave'),
      });
      return;
    }
    // The list's record, not the current team's shape: its `invited` is the whole directory.
    const record = teams.find((t) => t.id === team.id) ?? { ...team, invited: undefined };
    const left = await leaveTeam({ ...record, id: team.id });
    if (!left) return;
    // The service has made another of my teams current; what is stored belongs to this one.
    resetSessionStores();
    await client.resetStore().catch(() => undefined);
    void navigate('/overview');
    showToast({
      variant: 'success',
      title: t('toasts.team'),
      description: t('toasts.left_team_success'),
    });
  }, [client, leaveTeam, navigate, showToast, t, team, teams, userId]);

  const handleSubmit = useCallback(
    async (name: string, url: string, logo: string) => {
      if (!team.id || !userId) return;
      // An emptied address field keeps the address: the service takes only plain labels.
      const moved = url !== '' && url !== (team.url ?? '');
      const answer = await updateTeam({
        team: team.id,
        name,
        ...(url ? { url } : {}),
        logo,
        ...(moved ? { user: userId } : {}),
      });
      if (!answer) return;
      handOverTeams(tracker, answer, teams, user, false);
      if (moved) pageNavigation.load(teamPageUrl(answer.url, `/overview${search}`, authSettings));
    },
    [search, team.id, team.url, teams, tracker, updateTeam, user, userId],
  );

  const handleUpdateSettings = useCallback(
    async (switches: TeamAiSwitches) => {
      if (!team.id) return;
      const answer = await updateTeam({ team: team.id, ...switches });
      if (answer) handOverTeams(tracker, answer, teams, user, false);
    },
    [team.id, teams, tracker, updateTeam, user],
  );

  return {
    team,
    teams,
    refetch,
    loading: updating,
    changeTeam,
    handleCreate,
    navigateToTeam,
    handleLeave,
    handleSubmit,
    handleUpdateSettings,
  };
}
