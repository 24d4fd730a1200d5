import { useEffect, useRef } from 'react';

/**
 * Editing in place changes the element's text nodes under React's hands; once it ends, the
 * nodes React rendered go back with the text React last gave them, so that a refused or
 * cancelled rename shows the old name and a later change of the name still shows. Call the
 * answer just before editing starts.
 */
export function useRenderedText(tag: string, text: string, editing: boolean): () => void {
  const nodes = useRef<Node[] | null>(null);
  const keep = () => {
    const element = document.getElementById(tag);
    nodes.current = element ? [...element.childNodes] : null;
  };
  useEffect(() => {
    if (editing || !nodes.current) return;
    const element = document.getElementById(tag);
    const kept = nodes.current;
    nodes.current = null;
    if (!element) return;
    element.replaceChildren(...kept);
    const textNode = kept.find((node) => node.nodeType === Node.TEXT_NODE);
    if (textNode) textNode.nodeValue = text;
  }, [editing, tag, text]);
  return keep;
}
