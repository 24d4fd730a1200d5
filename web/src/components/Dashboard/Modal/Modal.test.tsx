import { ApolloClient, ApolloProvider } from '@apollo/client';
import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { RouterProvider, createMemoryRouter } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ThemeProvider } from '../../../prismel/providers/ThemeProvider';
import { scriptedLink } from '../../../test/scripted-link';
import { createCache } from '../../../utils/startup/api/cache';
import { useDashboardStore } from '../../stores/use-dashboard-store';
import type { ModalType } from '../../stores/use-dashboard-store';
import { Modal } from './Modal';
import { LAZY } from '../../../test/lazy';

function renderAt(path: string) {
  const router = createMemoryRouter([{ path: '*', element: <Modal /> }], {
    initialEntries: ['/before', path],
    initialIndex: 1,
  });
  // Dialogs that read data get a client that answers every read with nothing.
  const client = new ApolloClient({ link: scriptedLink({}).link, cache: createCache() });
  render(
    <ApolloProvider client={client}>
      <ThemeProvider>
        <RouterProvider router={router} />
      </ThemeProvider>
    </ApolloProvider>,
  );
  return router;
}

const address = (router: ReturnType<typeof renderAt>) =>
  router.state.location.pathname + router.state.location.search;
const dialogs = () =>
  [...document.querySelectorAll('[data-dialog]')].map((node) => node.getAttribute('data-dialog'));
// Gives lazy dialogs and effects that would open something the time to do so.
const settle = () => act(() => new Promise((resolve) => setTimeout(resolve, 50)));

beforeEach(() => {
  useDashboardStore.setState({ modal: undefined, gallery: undefined });
});
afterEach(cleanup);

describe('Modal host', () => {
  it.each<[ModalType, string]>([
    ['project', 'Project'],
    ['newList', 'NewList'],
    ['inviteTeam', 'InviteUser'],
    ['inviteUser', 'InviteUser'],
    ['privat', 'Privat'],
    ['task', 'TaskModal'],
    ['phone', 'Phone'],
    ['figma', 'Embeded'],
    ['event', 'Event'],
    ['report', 'Report'],
    ['newStory', 'NewStory'],
    ['syncCalendar', 'SyncCalendar'],
    ['welcomeuser', 'Onboarding'],
    ['search', 'Search'],
    // The template dialogs are always mounted and follow the slot themselves.
    ['spaceTemplate', 'SpaceTemplateDialog'],
    ['listTemplate', 'ListTemplateDialog'],
  ])('the type %s opens %s and nothing else', async (type, dialog) => {
    useDashboardStore.getState().setModal(type, { id: 'x' });
    renderAt('/overview');
    await waitFor(() => expect(dialogs()).toEqual([dialog]), LAZY);
    expect(screen.getByRole('dialog')).not.toBeNull();
  });

  it.each(['legacyDialog', 'constructor', '__proto__', 'toString', ''])(
    'the type %j opens nothing and raises no error',
    async (type) => {
      const errors = vi.spyOn(console, 'error');
      useDashboardStore.setState({ modal: { type: type as ModalType } });
      renderAt('/overview');
      await settle();
      expect(dialogs()).toEqual([]);
      expect(screen.queryByRole('dialog')).toBeNull();
      expect(errors).not.toHaveBeenCalled();
      errors.mockRestore();
    },
  );

  it('unmounts the dialog when the slot closes, and closing the dialog empties the slot', async () => {
    useDashboardStore.getState().setModal('event');
    renderAt('/overview');
    await waitFor(() => expect(dialogs()).toEqual(['Event']), LAZY);
    act(() => useDashboardStore.getState().setModal());
    expect(dialogs()).toEqual([]);

    act(() => useDashboardStore.getState().setModal('search'));
    await waitFor(() => expect(dialogs()).toEqual(['Search']), LAZY);
    // The search dialog has no close button; Escape closes it.
    fireEvent.keyDown(screen.getByRole('dialog'), { key: 'Escape' });
    expect(useDashboardStore.getState().modal).toBeUndefined();
    expect(dialogs()).toEqual([]);
  });
});

describe('deep links', () => {
  it('?t opens the task dialog and drops the query by replacing the entry', async () => {
    const router = renderAt('/5f8a1c2b3d4e5f6a7b8c9d0e/tasks?t=task-7&view=board');
    await waitFor(() => expect(dialogs()).toEqual(['TaskModal']), LAZY);
    expect(useDashboardStore.getState().modal).toEqual({ type: 'task', file: { id: 'task-7' } });
    expect(address(router)).toBe('/5f8a1c2b3d4e5f6a7b8c9d0e/tasks');
    expect(router.state.historyAction).toBe('REPLACE');
    // Back leaves the page instead of returning to the link.
    await act(() => router.navigate(-1));
    expect(address(router)).toBe('/before');
  });

  it('?f opens the gallery on that file and drops the query', async () => {
    const router = renderAt('/overview?f=file-3');
    await waitFor(() => expect(address(router)).toBe('/overview'));
    expect(useDashboardStore.getState().gallery).toEqual({ fileId: 'file-3' });
    expect(useDashboardStore.getState().modal).toBeUndefined();
    expect(router.state.historyAction).toBe('REPLACE');
  });

  it('with both ?t and ?f opens only the task; the file goes with the rest of the query', async () => {
    const router = renderAt('/overview?f=file-3&t=task-7');
    await waitFor(() => expect(dialogs()).toEqual(['TaskModal']), LAZY);
    await settle();
    expect(address(router)).toBe('/overview');
    expect(useDashboardStore.getState().modal).toEqual({ type: 'task', file: { id: 'task-7' } });
    expect(useDashboardStore.getState().gallery).toBeUndefined();
  });

  it.each(['/overview?t=task-7', '/overview?t=task-7&f=file-3'])(
    'leaves %s alone while a task dialog is open, and opens the task once that dialog closes',
    async (path) => {
      useDashboardStore.getState().setModal('task', { id: 'open-task' });
      const router = renderAt(path);
      await waitFor(() => expect(dialogs()).toEqual(['TaskModal']), LAZY);
      await settle();
      expect(useDashboardStore.getState().modal).toEqual({
        type: 'task',
        file: { id: 'open-task' },
      });
      expect(address(router)).toBe(path);

      act(() => useDashboardStore.getState().setModal());
      await waitFor(() => expect(address(router)).toBe('/overview'));
      expect(useDashboardStore.getState().modal).toEqual({ type: 'task', file: { id: 'task-7' } });
      expect(useDashboardStore.getState().gallery).toBeUndefined();
    },
  );

  it('opens a ?t link over another dialog', async () => {
    useDashboardStore.getState().setModal('search');
    const router = renderAt('/overview?t=task-7');
    await waitFor(() => expect(dialogs()).toEqual(['TaskModal']), LAZY);
    expect(address(router)).toBe('/overview');
  });

  it.each(['/overview', '/overview?t=', '/overview?f=', '/overview?x=1'])(
    '%s opens nothing and keeps the address',
    async (path) => {
      const router = renderAt(path);
      await settle();
      expect(address(router)).toBe(path);
      expect(useDashboardStore.getState().modal).toBeUndefined();
      expect(useDashboardStore.getState().gallery).toBeUndefined();
    },
  );
});
