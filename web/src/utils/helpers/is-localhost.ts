// Hosts of the maker's own non-production deployments (development, staging, beta) and
// of preview deployments; links and redirects stay on the current origin there.
const NON_PRODUCTION_HOSTS = ['dev.halvenrod.com', 'staging.halvenrod.com', 'beta.halvenrod.com'];
const PREVIEW_HOST = /\.vercel\.app$|\.netlify\.app$|\.pages\.dev$/;

export function isLocalhost(
  location: Pick<Location, 'origin' | 'hostname'> = window.location,
): boolean {
  const { origin, hostname } = location;
  if (['localhost', '127.', '10.0.', '192.168.'].some((part) => origin.includes(part))) return true;
  return PREVIEW_HOST.test(hostname) || NON_PRODUCTION_HOSTS.includes(hostname);
}
