// Hosts of the maker's own non-production deployments (development, staging, beta) and
// of preview deployments; links and redirects stay on the current origin there.
const NON_PRODUCTION_HOSTS = ['dev.halvenrod.com', 'staging.halvenrod.com', 'beta.halvenrod.com'];
const PREVIEW_HOST = /\.vercel\.app$|\.netlify\.app$|\.pages\.dev$/;
const IPV4 = /^(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})$/;

// Judged on the parsed host name as a whole: a team may pick "localhost" or "10.0" as its
// sub-domain label, and its production address must not count as a development machine.
function isLocalAddress(hostname: string): boolean {
  if (hostname === 'localhost' || hostname === '[::1]') return true;
  const parts = IPV4.exec(hostname)?.slice(1).map(Number);
  if (!parts || parts.some((part) => part > 255)) return false;
  const [first, second] = parts;
  return first === 127 || (first === 10 && second === 0) || (first === 192 && second === 168);
}

export function isLocalhost(location: Pick<Location, 'hostname'> = window.location): boolean {
  const hostname = location.hostname.toLowerCase();
  return (
    isLocalAddress(hostname) ||
    PREVIEW_HOST.test(hostname) ||
    NON_PRODUCTION_HOSTS.includes(hostname)
  );
}
