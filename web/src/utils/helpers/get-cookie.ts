/**
 * The raw (still URL-encoded) value of a named cookie in the page's cookie string,
 * or undefined. The service writes these cookies; the page only reads them.
 */
export function getCookie(name: string, cookies: string = document.cookie): string | undefined {
  for (const part of cookies.split(';')) {
    const eq = part.indexOf('=');
    if (eq < 0) continue;
    if (part.slice(0, eq).trim() === name) return part.slice(eq + 1).trim();
  }
  return undefined;
}
