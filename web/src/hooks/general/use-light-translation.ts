import type { TFunction, i18n as I18n } from 'i18next';
import { useContext, useSyncExternalStore } from 'react';
import { I18nContext, getI18n } from 'react-i18next';

export interface LightTranslation {
  t: TFunction;
  i18n: I18n;
}

interface Shared {
  snapshot: LightTranslation;
  subscribe: (listener: () => void) => () => void;
  getSnapshot: () => LightTranslation;
}

const shared = new WeakMap<I18n, Shared>();

function sharedOf(i18n: I18n): Shared {
  const known = shared.get(i18n);
  if (known) return known;
  const listeners = new Set<() => void>();
  const fixed = (): LightTranslation => ({
    t: i18n.getFixedT(i18n.language, i18n.options.defaultNS as string | undefined),
    i18n,
  });
  const entry: Shared = {
    snapshot: fixed(),
    getSnapshot: () => entry.snapshot,
    subscribe: (listener) => {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
  // One listener per instance, for as long as the instance lives.
  i18n.on('languageChanged', () => {
    entry.snapshot = fixed();
    listeners.forEach((notify) => notify());
  });
  shared.set(i18n, entry);
  return entry;
}

/**
 * `useTranslation()`'s `t` and `i18n` in the default namespace, for what is drawn many times
 * over (a board's cards and their fields): every reader shares one translation function per
 * language instead of setting up its own, and draws again when the language changes.
 * Translations are loaded with the instance, so there is nothing to wait for.
 */
export function useLightTranslation(): LightTranslation {
  const i18n = useContext(I18nContext)?.i18n ?? getI18n();
  const entry = sharedOf(i18n);
  return useSyncExternalStore(entry.subscribe, entry.getSnapshot);
}
