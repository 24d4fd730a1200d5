import { ApolloClient, InMemoryCache } from '@apollo/client';
import { act, cleanup, fireEvent, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { renderWithProviders } from '../../../../test/render';
import { scriptedLink } from '../../../../test/scripted-link';
import '../../../../utils/startup/i18n';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import { CreateButton } from '.';

function render(delays: Record<string, number> = {}, path = '/p1/files') {
  const { link, sent } = scriptedLink(
    {
      SetAiConversation: () => ({ __typename: 'AiConversation', id: 'ai1', type: 'basic' }),
    },
    { delays },
  );
  const client = new ApolloClient({ cache: new InMemoryCache(), link });
  renderWithProviders(<CreateButton />, {
    client,
    path,
    routes: ['/:project/:category?'],
  });
  const openMenu = () =>
    fireEvent.pointerDown(screen.getByTestId('create-button'), { button: 0, ctrlKey: false });
  return { sent, openMenu };
}

beforeEach(() => useDashboardStore.setState({ modal: undefined }));
afterEach(cleanup);

describe('CreateButton', () => {
  it('always ends with the five create items, in order', () => {
    render().openMenu();
    expect(screen.getAllByRole('menuitem').map((item) => item.textContent)).toEqual([
      'New Space',
      'New Task',
      'New Event',
      'New Message',
      'New Conversation AI',
    ]);
  });

  it.each([
    ['/p1/tasks', ['New Section']],
    ['/overview/tasks', []],
  ])('in the tasks section at %s starts with its own items', (path, own) => {
    render({}, path).openMenu();
    expect(screen.getAllByRole('menuitem').map((item) => item.textContent)).toEqual([
      ...own,
      'New Space',
      'New Task',
      'New Event',
      'New Message',
      'New Conversation AI',
    ]);
  });

  it('"New Section" in a space’s tasks asks for the section’s name', async () => {
    render({}, '/p1/tasks').openMenu();
    fireEvent.click(screen.getByRole('menuitem', { name: 'New Section' }));
    expect(await screen.findByRole('dialog', { name: 'New Section' })).toBeTruthy();
  });

  it.each([
    ['New Space', 'project'],
    ['New Task', 'task'],
    ['New Event', 'event'],
    ['New Message', 'privat'],
  ])('%s opens the %s dialog', (label, modal) => {
    render().openMenu();
    fireEvent.click(screen.getByRole('menuitem', { name: label }));
    expect(useDashboardStore.getState().modal?.type).toBe(modal);
  });

  it('a new AI conversation is asked for once even when chosen twice, then opened', async () => {
    const { sent, openMenu } = render({ SetAiConversation: 50 });
    openMenu();
    fireEvent.click(screen.getByRole('menuitem', { name: 'New Conversation AI' }));
    openMenu();
    fireEvent.click(screen.getByRole('menuitem', { name: 'New Conversation AI' }));
    await waitFor(() => expect(screen.getByTestId('location').textContent).toBe('/chats/ai1'));
    await act(() => new Promise((resolve) => setTimeout(resolve, 80)));
    expect(sent.map((s) => [s.operation, s.variables])).toEqual([
      ['SetAiConversation', { type: 'basic' }],
    ]);
    expect(useDashboardStore.getState().modal).toBeUndefined();
  });
});
