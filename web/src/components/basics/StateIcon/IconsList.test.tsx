import { ApolloClient } from '@apollo/client';
import { cleanup, fireEvent, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import '../../../utils/startup/i18n';
import type { StateType } from '../../../js/types';
import { renderWithProviders } from '../../../test/render';
import { scriptedLink } from '../../../test/scripted-link';
import { createCache } from '../../../utils/startup/api/cache';
import { StateIconMenu } from '.';

const STATE: StateType = {
  __typename: 'StateProject',
  id: 's2',
  value: 'doing',
  position: 2,
  icon: 113,
};

function setup(group?: string) {
  const scripted = scriptedLink({
    UpdateState: (variables) => ({ ...STATE, icon: variables.icon }),
  });
  const client = new ApolloClient({ link: scripted.link, cache: createCache() });
  renderWithProviders(<StateIconMenu state={STATE} group={group} />, { client });
  const updates = () =>
    scripted.sent.filter((s) => s.operation === 'UpdateState').map((s) => s.variables);
  return { updates };
}

function openPicker() {
  fireEvent.pointerDown(screen.getByRole('button', { name: 'Edit Icon' }), {
    button: 0,
    ctrlKey: false,
  });
}

const item = (name: string) => screen.getByRole('menuitem', { name });
const colour = (name: string) => screen.getByRole('menuitemradio', { name });

afterEach(cleanup);

describe('the icon picker', () => {
  it('is not built while closed', () => {
    setup();
    expect(screen.queryAllByRole('menuitem')).toEqual([]);
  });

  it('saves "Done" in its own green when no colour is chosen', async () => {
    const { updates } = setup();
    openPicker();
    fireEvent.click(item('Done'));
    await waitFor(() => expect(updates()).toEqual([{ state: 's2', icon: 132 }]));
  });

  it('previews a chosen colour without saving, then saves the shape in it', async () => {
    const { updates } = setup();
    openPicker();
    fireEvent.click(colour('Red'));
    // The menu stays open, the colour is marked and every shape is drawn in red.
    expect(colour('Red').getAttribute('aria-checked')).toBe('true');
    expect(
      ['Empty', 'In progress', 'Filled', 'Done', 'Canceled'].map((name) =>
        item(name).querySelector('svg')?.getAttribute('data-colour'),
      ),
    ).toEqual(['red', 'red', 'red', 'red', 'red']);
    expect(updates()).toEqual([]);
    fireEvent.click(item('Done'));
    await waitFor(() => expect(updates()).toEqual([{ state: 's2', icon: 134 }]));
  });

  it('draws each shape in its own colour while none is chosen and marks the current shape', () => {
    setup();
    openPicker();
    expect(
      ['Empty', 'In progress', 'Filled', 'Done', 'Canceled'].map((name) =>
        item(name).querySelector('svg')?.getAttribute('data-colour'),
      ),
    ).toEqual(['grey', 'yellow', 'green', 'green', 'grey']);
    expect(
      screen
        .getAllByRole('menuitem')
        .filter((el) => el.getAttribute('aria-current'))
        .map((el) => el.getAttribute('aria-label')),
    ).toEqual(['In progress']);
  });

  it('forgets the chosen colour once a shape is saved', async () => {
    const { updates } = setup();
    openPicker();
    fireEvent.click(colour('Blue'));
    fireEvent.click(item('Filled'));
    await waitFor(() => expect(updates()).toEqual([{ state: 's2', icon: 121 }]));
    openPicker();
    fireEvent.click(item('Done'));
    await waitFor(() => expect(updates().at(-1)).toEqual({ state: 's2', icon: 132 }));
  });

  it('is a plain icon outside the section grouping', () => {
    setup('duedate');
    fireEvent.pointerDown(screen.getByRole('button', { name: 'doing' }), { button: 0 });
    expect(screen.queryAllByRole('menuitem')).toEqual([]);
  });
});
