import { ApolloClient } from '@apollo/client';
import { cleanup, fireEvent, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import '../../../../utils/startup/i18n';
import { projectRow } from '../../../../test/fixtures';
import { renderWithProviders } from '../../../../test/render';
import { scriptedLink } from '../../../../test/scripted-link';
import { createCache } from '../../../../utils/startup/api/cache';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import { Invitation } from '.';

const member = [{ __typename: 'User', id: 'u-me', isAuth: true }];
const SHARED = projectRow('p1', { users: member });
const PERSONAL = projectRow('p2', { isPersonal: true, users: member });

function mount(path: string) {
  const { link } = scriptedLink({ GetProjects: () => [SHARED, PERSONAL], GetUsers: () => [] });
  const client = new ApolloClient({ link, cache: createCache() });
  renderWithProviders(<Invitation variant="sidebar" />, {
    client,
    path,
    routes: ['/:project/*', '/:project'],
  });
}

beforeEach(() => {
  document.cookie = `user=${encodeURIComponent(JSON.stringify({ id: 'u-me' }))}; Path=/`;
  useDashboardStore.setState({ modal: undefined });
});
afterEach(() => {
  cleanup();
  document.cookie = 'user=; Max-Age=0; Path=/';
});

describe('the rail invite button', () => {
  it.each([
    ['/p1/tasks', 'p1'],
    ['/overview', undefined],
  ])('on %s opens the invitation dialog with the route space', async (path, file) => {
    mount(path);
    fireEvent.click(await screen.findByRole('button', { name: 'Invite' }));
    expect(useDashboardStore.getState().modal).toEqual({ type: 'inviteUser', file });
  });

  it('is not shown in the personal space', async () => {
    mount('/p2/tasks');
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(screen.queryByRole('button', { name: 'Invite' })).toBeNull();
  });
});
