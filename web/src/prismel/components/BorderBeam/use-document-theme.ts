import { useSyncExternalStore } from 'react';
import type { BeamTheme } from './beam-model';

function read(): BeamTheme {
  return document.documentElement.getAttribute('data-theme') === 'dark' ? 'dark' : 'light';
}

function subscribe(onChange: () => void): () => void {
  const observer = new MutationObserver(onChange);
  observer.observe(document.documentElement, { attributes: true, attributeFilter: ['data-theme'] });
  return () => observer.disconnect();
}

/** The document's light or dark theme, following changes of its `data-theme` attribute. */
export function useDocumentTheme(): BeamTheme {
  return useSyncExternalStore(subscribe, read, () => 'light');
}
