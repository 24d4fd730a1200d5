import { act, render, screen } from '@testing-library/react';
import i18next from 'i18next';
import { memo } from 'react';
import { I18nextProvider } from 'react-i18next';
import { describe, expect, it } from 'vitest';
import { useLightTranslation } from './use-light-translation';

async function instance() {
  const i18n = i18next.createInstance();
  await i18n.init({
    lng: 'en',
    fallbackLng: 'en',
    ns: ['global'],
    defaultNS: 'global',
    interpolation: { escapeValue: false },
    resources: {
      en: { global: { card: { more: 'More actions', count: '{{count}} left' } } },
      de: { global: { card: { more: 'Weitere Aktionen' } } },
    },
  });
  return i18n;
}

// A memo reader has no props that change: only the language can draw it again.
const Label = memo(function Label({ name }: { name: string }) {
  const { t, i18n } = useLightTranslation();
  return (
    <p data-testid={name}>
      {t('card.more', 'fallback')} / {t('card.count', { count: 2 })} / {i18n.language} /{' '}
      {t('card.missing', 'Default text')}
    </p>
  );
});

describe('useLightTranslation', () => {
  it('translates in the default namespace and follows a change of language', async () => {
    const i18n = await instance();
    render(
      <I18nextProvider i18n={i18n}>
        <Label name="a" />
        <Label name="b" />
      </I18nextProvider>,
    );
    expect(screen.getByTestId('a').textContent).toBe('More actions / 2 left / en / Default text');
    await act(() => i18n.changeLanguage('de'));
    // The missing German text falls back to English.
    for (const name of ['a', 'b'])
      expect(screen.getByTestId(name).textContent).toBe(
        'Weitere Aktionen / 2 left / de / Default text',
      );
  });

  it('keeps each instance to its own texts', async () => {
    const [first, second] = [await instance(), await instance()];
    await second.changeLanguage('de');
    render(
      <>
        <I18nextProvider i18n={first}>
          <Label name="first" />
        </I18nextProvider>
        <I18nextProvider i18n={second}>
          <Label name="second" />
        </I18nextProvider>
      </>,
    );
    expect(screen.getByTestId('first').textContent).toMatch(/^More actions/);
    expect(screen.getByTestId('second').textContent).toMatch(/^Weitere Aktionen/);
  });
});
