import {
  type ApolloClient,
  type DocumentNode,
  type OperationVariables,
  useApolloClient,
  useSubscription,
} from '@apollo/client';
import { useEffect, useRef } from 'react';
import { getOperationName } from '@apollo/client/utilities';
import { useNavigate } from 'react-router';
import { authSettings } from '../../utils/startup/config';
import { resetSessionStores } from '../../components/stores/session-reset';
import {
  GET_PROJECTS,
  GET_STATES_PROJECT,
  GET_TEAM,
  SUB_DOC,
  SUB_EVENT,
  SUB_FILE,
  SUB_FOLDER,
  SUB_GITHUB_INSTALLATION,
  SUB_PRIVAT,
  SUB_PROJECT,
  SUB_REACTION,
  SUB_TASK,
  SUB_TEAM,
  SUB_USER,
} from '../../js/queries';
import type { Project, Team } from '../../js/types';
import {
  updateDocCache,
  updateEventCache,
  updateFileCache,
  updateFolderCache,
  updateGithubInstallationCache,
  updatePrivatCache,
  updateReactionCache,
  updateSpaceCache,
  updateTaskCache,
  updateTeamCache,
  updateUserCache,
} from '../../utils/cache-utils';
import { cookieUserId } from '../../utils/helpers/cookie-user-id';
import { getCookie } from '../../utils/helpers/get-cookie';
import { pageNavigation } from '../../utils/helpers/page-navigation';
import { teamSwitchUrl } from '../../utils/helpers/team-host';
import { mySpaces } from '../spaces/use-space-data';
import { useTeamCurrent } from '../teams/use-team-current';
import { useParams } from '../use-params';
import { useCurrentUser } from '../users/use-current-user';
import { useUnreadRecount } from '../use-unread-recount';

type Client = ApolloClient<unknown>;
// The writers take the wire payload as it comes; each checks the fields it needs.
type Payload = Record<string, unknown> & { id?: string };

/**
 * One subscription of the hub: started only while `skip` is false; each non-empty payload of
 * `field` goes to `handle`, which always sees the latest render's values.
 */
function useHubSubscription(
  query: DocumentNode,
  field: string,
  options: { skip: boolean; variables?: OperationVariables },
  handle: (client: Client, payload: Payload) => void,
): void {
  const client = useApolloClient() as Client;
  const latest = useRef(handle);
  useEffect(() => {
    latest.current = handle;
  });
  useSubscription<Record<string, Payload | null>>(query, {
    skip: options.skip,
    variables: options.variables,
    onData: ({ data }) => {
      const payload = data.data?.[field];
      if (!payload || typeof payload !== 'object' || Object.keys(payload).length === 0) return;
      latest.current(client, payload);
    },
  });
}

function useTeamId(): string | undefined {
  const { team } = useTeamCurrent({ fetchPolicy: 'cache-only' });
  return team.id ?? undefined;
}

const signedIn = () => Boolean(getCookie('user'));

export function usePrivatSubscription(): void {
  const { chatid } = useParams();
  const { scheduleRecount } = useUnreadRecount(chatid);
  useHubSubscription(SUB_PRIVAT, 'subPrivat', { skip: false }, (client, privat) => {
    if (!privat.id || !privat.name) {
      console.warn('Ignoring a direct-thread event without id or name', privat);
      return;
    }
    updatePrivatCache(client, privat);
    scheduleRecount();
  });
}

/**
 * Where the page goes when the signed-in user is no longer a member of the space on screen:
 * the first of their spaces, keeping the route's section; nothing when the change is elsewhere.
 */
export function removedMemberTarget(input: {
  changed: Partial<Project>;
  routeProject: string | undefined;
  category: string | undefined;
  userId: string | undefined;
  spaces: readonly Partial<Project>[] | null | undefined;
}): string | undefined {
  const { changed, routeProject, category, userId } = input;
  if (!userId || !routeProject || changed.id !== routeProject) return undefined;
  if (!Array.isArray(changed.users)) return undefined;
  if (changed.users.some((user) => user?.id === userId)) return undefined;
  const first = mySpaces(input.spaces, userId).find((space) => space.id !== routeProject);
  if (!first?.id) return '/';
  return category ? `/${first.id}/${category}` : `/${first.id}`;
}

const STATES_QUERY = getOperationName(GET_STATES_PROJECT);

/**
 * The catalogue has no event for a space's columns: the space's own event makes the boards
 * showing its columns read them again.
 */
function rereadSpaceStates(client: Client, spaceId: string): Promise<unknown> {
  // By name among the active queries: naming the document would warn whenever no board is open.
  return client.refetchQueries({
    include: 'active',
    onQueryUpdated: (query) =>
      query.queryName === STATES_QUERY && query.variables?.project === spaceId,
  });
}

export function useProjectSubscription(): void {
  const { chatid, project, category } = useParams();
  const { scheduleRecount } = useUnreadRecount(chatid);
  const navigate = useNavigate();
  useHubSubscription(SUB_PROJECT, 'subProject', { skip: false }, (client, space) => {
    updateSpaceCache(client, space);
    if (space.id) void rereadSpaceStates(client, space.id);
    const target = removedMemberTarget({
      changed: space,
      routeProject: project,
      category,
      userId: cookieUserId(),
      spaces: client.readQuery<{ getProjects: Project[] | null }>({ query: GET_PROJECTS })
        ?.getProjects,
    });
    if (target) void navigate(target);
    scheduleRecount();
  });
}

export function useTaskSubscription(): void {
  const { chatid } = useParams();
  const { scheduleRecount } = useUnreadRecount(chatid);
  const team = useTeamId();
  useHubSubscription(SUB_TASK, 'subTask', { skip: !team, variables: { team } }, (client, task) => {
    updateTaskCache(client, task);
    scheduleRecount();
  });
}

export function useFileSubscription(): void {
  const team = useTeamId();
  useHubSubscription(SUB_FILE, 'subFile', { skip: !team, variables: { team } }, (client, file) =>
    updateFileCache(client, file),
  );
}

export function useFolderSubscription(): void {
  const team = useTeamId();
  useHubSubscription(SUB_FOLDER, 'subFolder', { skip: !team, variables: { team } }, (c, folder) =>
    updateFolderCache(c, folder),
  );
}

export function useDocSubscription(): void {
  const team = useTeamId();
  useHubSubscription(SUB_DOC, 'subDoc', { skip: !team, variables: { team } }, (client, doc) =>
    updateDocCache(client, doc),
  );
}

export function useEventSubscription(): void {
  useHubSubscription(SUB_EVENT, 'subEvent', { skip: !signedIn() }, (client, event) =>
    updateEventCache(client, { __typename: 'Event', ...event }),
  );
}

export function useUserSubscription(): void {
  const team = useTeamId();
  useHubSubscription(SUB_USER, 'subUser', { skip: !team, variables: { team } }, (client, user) =>
    updateUserCache(client, user),
  );
}

export function useReactionSubscription(): void {
  useHubSubscription(SUB_REACTION, 'subReaction', { skip: !signedIn() }, (client, reaction) =>
    updateReactionCache(client, reaction),
  );
}

export function useGithubInstallationSubscription(): void {
  useHubSubscription(
    SUB_GITHUB_INSTALLATION,
    'subGithubInstallation',
    { skip: !signedIn() },
    (client, installation) => updateGithubInstallationCache(client, installation),
  );
}

export function useTeamSubscription(): void {
  const { user } = useCurrentUser('cache-only');
  const userId = user?.id;
  useHubSubscription(
    SUB_TEAM,
    'subTeam',
    { skip: !userId, variables: { user: userId } },
    (client, payload) => {
      const team = payload as Partial<Team> & Payload;
      // Read before the write: the writer may re-point the stored current team.
      const currentId = client.readQuery<{ getTeam: Team | null }>({ query: GET_TEAM })?.getTeam
        ?.id;
      updateTeamCache(client, team, userId);
      if (!userId || !currentId || !team.id || team.id === currentId) return;
      if (!Array.isArray(team.users) || !team.users.some((member) => member?.id === userId)) return;
      // The page is replaced, but stores kept in storage would carry this team into the next.
      resetSessionStores();
      pageNavigation.load(teamSwitchUrl(team.url, authSettings));
    },
  );
}
