interface InlineItem {
  type?: string;
  text?: unknown;
  href?: unknown;
  props?: { label?: unknown };
  content?: unknown;
}

function inlineText(item: InlineItem): string {
  if (!item || typeof item !== 'object') return '';
  if (item.type === 'text') return typeof item.text === 'string' ? item.text : '';
  if (item.type === 'mention') {
    const label = item.props?.label;
    return `@${typeof label === 'string' ? label : ''}`;
  }
  if (item.type === 'link') {
    const inner = Array.isArray(item.content)
      ? (item.content as InlineItem[]).find((part) => typeof part?.text === 'string')
      : undefined;
    if (inner && typeof inner.text === 'string') return inner.text;
    return typeof item.href === 'string' ? item.href : '';
  }
  return '';
}

/**
 * The plain text of a stored body (the editor's block list as JSON). Older messages hold plain
 * text, so anything that is not a block list, or gives no text, comes back unchanged.
 */
export function blockBodyToPlainText(body: string | null | undefined): string {
  if (typeof body !== 'string') return '';
  let blocks: unknown;
  try {
    blocks = JSON.parse(body);
  } catch {
    return body;
  }
  if (!Array.isArray(blocks)) return body;
  const lines = blocks.map((block: { content?: unknown }) =>
    Array.isArray(block?.content) ? (block.content as InlineItem[]).map(inlineText).join('') : '',
  );
  const text = lines.join('\n').trim();
  return text === '' ? body : text;
}
