import { isLocalhost } from './is-localhost';

export interface TeamHostSettings {
  /** Host of the shared application, for teams without a sub-domain. */
  appHost: string;
  /** Domain under which every team with a `url` has its own sub-domain. */
  serviceDomain: string;
}

// A team admin sets the label and it becomes part of the address the page loads, so only a
// plain host label may reach it; anything else counts as no label at all.
const TEAM_HOST_LABEL = /^[a-z0-9-]+$/;

/**
 * The host a team is served on: its own sub-domain of the service domain when it has a valid
 * label, otherwise (no label, an unusable one, or the team not known yet) the shared host.
 */
export function teamHost(teamUrl: string | null | undefined, settings: TeamHostSettings): string {
  return teamUrl && TEAM_HOST_LABEL.test(teamUrl)
    ? `${teamUrl}.${settings.serviceDomain}`
    : settings.appHost;
}

/**
 * The address that loads a team: the current origin's `/overview` off production, else
 * `/overview` on the team's host. The session start on that host picks the same host, so the
 * page is not sent on again.
 */
export function teamSwitchUrl(
  teamUrl: string | null | undefined,
  settings: TeamHostSettings,
  location: Pick<Location, 'origin' | 'hostname' | 'protocol'> = window.location,
): string {
  return teamPageUrl(teamUrl, '/overview', settings, location);
}

/** `path` (with its query) on the team's host, or on the current origin off production. */
export function teamPageUrl(
  teamUrl: string | null | undefined,
  path: string,
  settings: TeamHostSettings,
  location: Pick<Location, 'origin' | 'hostname' | 'protocol'> = window.location,
): string {
  if (isLocalhost(location)) return `${location.origin}${path}`;
  return `${location.protocol}//${teamHost(teamUrl, settings)}${path}`;
}

/**
 * Where a team switch lands: the all-spaces view, in the category the route shows (tasks,
 * docs, files, ...) when it shows one, with the current query string. A space or an item of
 * the old team means nothing in the new one, so neither is carried over.
 */
export function switchTarget(route: { category?: string | null }, query: string): string {
  const category = route.category && /^\w+$/.test(route.category) ? `/${route.category}` : '';
  const search = !query || query === '?' ? '' : query.startsWith('?') ? query : `?${query}`;
  return `/overview${category}${search}`;
}
