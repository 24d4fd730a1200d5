import i18next from 'i18next';
import type { Resource } from 'i18next';
import { initReactI18next } from 'react-i18next';
import cs from '../../locales/cs/global.json';
import de from '../../locales/de/global.json';
import en from '../../locales/en/global.json';
import es from '../../locales/es/global.json';
import fr from '../../locales/fr/global.json';
import it from '../../locales/it/global.json';
import ja from '../../locales/ja/global.json';
import ko from '../../locales/ko/global.json';
import pt from '../../locales/pt/global.json';
import vi from '../../locales/vi/global.json';

export const LANGUAGES = ['en', 'es', 'fr', 'it', 'pt', 'de', 'vi', 'ja', 'ko', 'cs'] as const;
export type Language = (typeof LANGUAGES)[number];
export const NAMESPACE = 'global';

const tables: Record<Language, object> = { en, es, fr, it, pt, de, vi, ja, ko, cs };

export const resources: Resource = Object.fromEntries(
  LANGUAGES.map((language) => [language, { [NAMESPACE]: tables[language] }]),
);

// Texts go into React text nodes, which escape them; the library must not escape a second time.
void i18next.use(initReactI18next).init({
  resources,
  lng: 'en',
  fallbackLng: 'en',
  ns: [NAMESPACE],
  defaultNS: NAMESPACE,
  keySeparator: '.',
  interpolation: { escapeValue: false },
  debug: import.meta.env.DEV && import.meta.env.MODE !== 'test',
  initAsync: false,
});

export default i18next;
