/**
 * The shareable address that lets someone join space `spaceId` on the sign-up page, naming
 * `inviterId` as the one who shared it. `origin` is the page's own origin; a trailing slash is
 * tolerated so the address never carries a double one.
 */
export function invitationLink(origin: string, spaceId: string, inviterId: string): string {
  const base = origin.replace(/\/+$/, '');
  return `${base}/signup/invite/${encodeURIComponent(spaceId)}/${encodeURIComponent(inviterId)}`;
}
