import { ApolloClient, InMemoryCache } from '@apollo/client';
import { cleanup, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import '../../../../../index.css';
import '../../../../../utils/startup/i18n';
import { renderWithProviders } from '../../../../../test/render';
import { QuickSection } from '.';

document.documentElement.dataset.theme = 'light';

afterEach(cleanup);

describe('the New Section tile', () => {
  it.each([true, false])('keeps its plus apart from its text (board: %s)', (grid) => {
    const client = new ApolloClient({ cache: new InMemoryCache() });
    renderWithProviders(<QuickSection filters={{ group: 'section', grid }} />, {
      client,
      path: '/p1/tasks',
      routes: ['/:project/:category?'],
    });
    const button = screen.getByRole('button', { name: 'New Section' });
    const plus = button.querySelector('svg')!.getBoundingClientRect();
    const range = document.createRange();
    const text = [...button.querySelectorAll('*')]
      .flatMap((element) => [...element.childNodes])
      .find((node) => node.nodeType === Node.TEXT_NODE && node.textContent === 'New Section')!;
    range.selectNodeContents(text);
    const gap = range.getBoundingClientRect().left - plus.right;
    expect(gap).toBeGreaterThanOrEqual(4);
  });
});
