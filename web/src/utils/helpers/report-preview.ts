/**
 * A report's text without its markdown, for a short preview: code blocks dropped, links and
 * images reduced to their text, the marks # > * _ ` ~ - removed and white space collapsed.
 */
export function reportPreview(markdown: string | null | undefined): string {
  return (markdown ?? '')
    .replace(/```[\s\S]*?(```|$)/g, ' ')
    .replace(/!?\[([^\]]*)\]\([^)]*\)/g, '$1')
    .replace(/[#>*_`~-]/g, '')
    .replace(/\s+/g, ' ')
    .trim();
}
