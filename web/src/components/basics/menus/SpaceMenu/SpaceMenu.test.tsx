import { ApolloClient } from '@apollo/client';
import { cleanup, fireEvent, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import i18n from '../../../../utils/startup/i18n';
import { projectRow } from '../../../../test/fixtures';
import { renderWithProviders } from '../../../../test/render';
import { scriptedLink } from '../../../../test/scripted-link';
import { createCache } from '../../../../utils/startup/api/cache';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import type { Project } from '../../../../js/types';
import { SpaceMenu } from '.';
import { spaceMenuEntries } from './space-menu-entries';

const SPACE = projectRow('p7', { name: 'Launch' }) as unknown as Project;

function renderMenu(path = '/p1/docs') {
  const client = new ApolloClient({ link: scriptedLink({}).link, cache: createCache() });
  renderWithProviders(
    <SpaceMenu menu="dropdown" project={SPACE}>
      <button type="button">Space actions</button>
    </SpaceMenu>,
    { client, path, routes: ['/:project/:category?'] },
  );
}

function choose(label: string) {
  fireEvent.pointerDown(screen.getByRole('button', { name: 'Space actions' }), {
    button: 0,
    ctrlKey: false,
  });
  fireEvent.click(screen.getByRole('menuitem', { name: label }));
}

beforeEach(() => useDashboardStore.setState({ modal: undefined, chatId: undefined }));
afterEach(cleanup);

describe('the space menu', () => {
  it('lists its entries in order with their texts', () => {
    expect(spaceMenuEntries(i18n.t.bind(i18n)).map((entry) => entry.label)).toEqual([
      'Open',
      'Open Chat',
      'Edit Space',
      'Invite Users',
      'Save as template',
      'Leave Space',
    ]);
  });

  it('builds no entries while closed', () => {
    renderMenu();
    expect(screen.queryAllByRole('menuitem')).toEqual([]);
  });

  it.each<[string, () => void]>([
    ['Open', () => expect(screen.getByTestId('location').textContent).toBe('/p7/docs')],
    ['Open Chat', () => expect(useDashboardStore.getState().chatId).toBe('p7')],
    [
      'Edit Space',
      () => expect(useDashboardStore.getState().modal).toEqual({ type: 'project', file: SPACE }),
    ],
    [
      'Invite Users',
      () => expect(useDashboardStore.getState().modal).toEqual({ type: 'inviteUser', file: 'p7' }),
    ],
    [
      'Leave Space',
      () =>
        expect(screen.getByRole('dialog', { name: 'Launch' }).textContent).toContain(
          'Are you sure you want to leave this Space?',
        ),
    ],
  ])('%s does its action', async (label, check) => {
    renderMenu();
    choose(label);
    await waitFor(check);
  });
});
