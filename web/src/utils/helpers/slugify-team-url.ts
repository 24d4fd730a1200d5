/**
 * What the custom-address field keeps of a keystroke: lower case, each run of whitespace one
 * hyphen, nothing but a to z, 0 to 9 and the hyphen. The service checks the same alphabet,
 * since the label becomes part of the host the page loads.
 */
export function slugifyTeamUrl(text: string): string {
  return text
    .toLowerCase()
    .replace(/\s+/g, '-')
    .replace(/[^a-z0-9-]/g, '');
}
