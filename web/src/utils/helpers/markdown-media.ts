/** An image of a markdown text. */
export interface MediaItem {
  src: string;
  alt: string;
}

// An exclamation mark, bracketed alternative text and a parenthesised address.
const IMAGE = /!\[([^\]]*)\]\(([^)]*)\)/g;
// An address may be followed by a quoted title, which is no part of it.
const TITLED = /^(<[^>]*>|\S+)\s+(["'(]).*$/s;

function address(raw: string): string {
  const trimmed = raw.trim();
  const bare = TITLED.exec(trimmed)?.[1] ?? trimmed;
  return bare.startsWith('<') && bare.endsWith('>') ? bare.slice(1, -1).trim() : bare;
}

/** The images of a markdown text, each address once, in first-seen order. */
export function extractMediaUrls(markdown: string): MediaItem[] {
  const seen = new Set<string>();
  const items: MediaItem[] = [];
  for (const match of markdown.matchAll(IMAGE)) {
    const src = address(match[2] ?? '');
    if (!src || seen.has(src)) continue;
    seen.add(src);
    items.push({ src, alt: match[1] ?? '' });
  }
  return items;
}
