import { ApolloClient, InMemoryCache } from '@apollo/client';
import { screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { renderWithProviders } from '../../../test/render';
import { scriptedLink } from '../../../test/scripted-link';
import { Layout } from '.';

const useSubscriptions = vi.fn<() => void>();
vi.mock('../../../hooks/use-subscriptions', () => ({
  useSubscriptions: () => useSubscriptions(),
}));

beforeEach(() => {
  document.cookie = 'user=u1';
});
afterEach(() => {
  document.cookie = 'user=; expires=Thu, 01 Jan 1970 00:00:00 GMT';
});

function renderWith(user: Record<string, unknown>) {
  const { link } = scriptedLink({
    GetUser: () => ({ __typename: 'User', id: 'u1', settings: [], ...user }),
  });
  const client = new ApolloClient({ cache: new InMemoryCache(), link });
  renderWithProviders(
    <Layout>
      <p>the screen</p>
    </Layout>,
    { client, path: '/overview/tasks', routes: ['/:project/:category?/:id?/:id2?'] },
  );
}

const variable = (name: string) =>
  screen.getByTestId('layout').style.getPropertyValue(`--theme-${name}`);

describe('Layout', () => {
  it.each([
    [{ theme: 'emerald' }, '#064E3B', '#047857', '#ECFDF5'],
    [
      { theme: 'emerald', settings: [{ __typename: 'Setting', name: 'darkmode', active: true }] },
      '#064E3B',
      '#047857',
      '#043629',
    ],
    [{ theme: 'nope' }, '#3F3F46', '#52525B', '#FAFAFA'],
    [{ theme: null }, '#3F3F46', '#52525B', '#FAFAFA'],
  ])('themes the frame for %j', async (user, from, to, secondary) => {
    renderWith(user);
    await waitFor(() => expect(variable('gradient-from')).toBe(from));
    expect(variable('main')).toBe(from);
    expect(variable('gradient-to')).toBe(to);
    expect(variable('secondary')).toBe(secondary);
    expect(variable('hover')).toBe('rgba(255, 255, 255, 0.15)');
    expect(variable('active')).toBe('rgba(255, 255, 255, 0.25)');
    expect(variable('secondary-hover')).not.toBe('');
    expect(screen.getByTestId('layout').style.background).not.toBe('');
  });

  it('starts the realtime hub and holds the sidebar and the screen', () => {
    renderWith({});
    expect(useSubscriptions).toHaveBeenCalled();
    expect(screen.getByTestId('sidebar')).not.toBeNull();
    expect(screen.getByText('the screen')).not.toBeNull();
  });
});
