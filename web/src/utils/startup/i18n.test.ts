import { afterEach, describe, expect, it } from 'vitest';
import i18n, { LANGUAGES, NAMESPACE, resources } from './i18n';

type Table = { [key: string]: string | Table };

function leaves(table: Table, prefix = ''): Map<string, string> {
  const out = new Map<string, string>();
  for (const [key, value] of Object.entries(table)) {
    const path = prefix ? `${prefix}.${key}` : key;
    if (typeof value === 'string') out.set(path, value);
    else for (const [k, v] of leaves(value, path)) out.set(k, v);
  }
  return out;
}

const placeholders = (text: string) =>
  [...text.matchAll(/\{\{\s*([^}\s]+)\s*\}\}/g)].map((m) => m[1]).sort();

const tableOf = (language: string) => resources[language]![NAMESPACE] as Table;
const english = leaves(tableOf('en'));

describe('language tables', () => {
  it('English holds only non-empty strings, with dotted keys of plain segments', () => {
    expect(english.size).toBeGreaterThan(100);
    for (const [key, text] of english) {
      expect(text.trim(), key).not.toBe('');
      expect(key).toMatch(/^[A-Za-z0-9_-]+(\.[A-Za-z0-9_-]+)+$/);
    }
  });

  it.each(LANGUAGES.filter((language) => language !== 'en'))(
    '%s has only English keys, each with the same placeholders',
    (language) => {
      const table = leaves(tableOf(language));
      expect(table.size).toBeGreaterThan(0);
      for (const [key, text] of table) {
        expect(english.has(key), `${language}: ${key} is not an English key`).toBe(true);
        expect(placeholders(text), `${language}: ${key}`).toEqual(placeholders(english.get(key)!));
        expect(text.trim(), `${language}: ${key}`).not.toBe('');
      }
    },
  );
});

describe('lookup', () => {
  afterEach(() => i18n.changeLanguage('en'));

  it('uses the current language, then English, then the key itself', async () => {
    await i18n.changeLanguage('de');
    expect(i18n.t('general.save')).toBe('Speichern');
    expect(i18n.t('docs.cover.upload')).toBe('Upload');
    expect(i18n.t('general.no_such_text')).toBe('general.no_such_text');
  });

  it('fills placeholders without escaping markup', async () => {
    await i18n.changeLanguage('fr');
    expect(i18n.t('toasts.task_moved', { name: '<b>Launch</b>' })).toBe(
      'La tâche a bien été déplacée vers <b>Launch</b>',
    );
    await i18n.changeLanguage('en');
    expect(i18n.t('toasts.error_loading', { name: 'a & b' })).toBe('Error loading a & b');
  });

  it('starts in English with the global namespace as default', () => {
    expect(i18n.language).toBe('en');
    expect(i18n.options.defaultNS).toBe('global');
    expect(i18n.options.fallbackLng).toEqual(['en']);
  });
});
