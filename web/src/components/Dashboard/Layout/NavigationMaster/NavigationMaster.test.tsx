import { ApolloClient, InMemoryCache } from '@apollo/client';
import { act, cleanup, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { projectRow } from '../../../../test/fixtures';
import { renderWithProviders } from '../../../../test/render';
import { scriptedLink, type Script } from '../../../../test/scripted-link';
import '../../../../utils/startup/i18n';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import { NavigationMaster } from '.';

const ME = { __typename: 'User', id: 'u1', isAuth: true };
const SPACES = [
  projectRow('loose', { name: 'Loose', position: null, users: [ME] }),
  projectRow('p2', { name: 'Design', position: 200, users: [ME] }),
  projectRow('me', { name: 'Personal', isPersonal: true, position: null, users: [ME] }),
  projectRow('p1', { name: 'Launch', position: 100, users: [ME] }),
];
const ROUTES = ['/:project', '/:project/:category', '/:project/:category/:id'];

beforeEach(() => {
  document.cookie = `user=${encodeURIComponent(JSON.stringify({ id: 'u1' }))}`;
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
  document.cookie = 'user=; expires=Thu, 01 Jan 1970 00:00:00 GMT';
});

async function show(
  path: string,
  script: Script = {},
  props: Parameters<typeof NavigationMaster>[0] = {},
) {
  const { link, sent } = scriptedLink({ GetProjects: () => SPACES, ...script });
  const client = new ApolloClient({ cache: new InMemoryCache(), link });
  renderWithProviders(<NavigationMaster {...props} />, { client, path, routes: ROUTES });
  await screen.findByTestId('space-row-p1');
  const names = () =>
    screen
      .getAllByTestId(/^space-row-/)
      .map((row) => row.dataset.testid!.slice('space-row-'.length));
  const location = () => screen.getByTestId('location').textContent;
  return { sent, names, location };
}

describe('NavigationMaster', () => {
  it('lists my spaces positioned first, then the personal one, then the rest', async () => {
    const { names } = await show('/overview/tasks');
    expect(names()).toEqual(['p1', 'p2', 'me', 'loose']);
    expect(screen.getByRole('button', { name: 'All Spaces' }).getAttribute('aria-current')).toBe(
      'page',
    );
  });

  it('gives the personal space neither grip nor menu', async () => {
    await show('/overview');
    const personal = screen.getByTestId('space-row-me');
    expect(within(personal).queryByRole('button', { name: 'Drag to reorder' })).toBeNull();
    expect(within(personal).queryByRole('button', { name: 'Space menu' })).toBeNull();
    const other = screen.getByTestId('space-row-p1');
    expect(within(other).getByRole('button', { name: 'Drag to reorder' }).isConnected).toBe(true);
    expect(within(other).getByRole('button', { name: 'Space menu' }).isConnected).toBe(true);
  });

  it.each<[string, string, string, string]>([
    ['a space keeps the section', '/p1/docs', 'Design', '/p2/docs'],
    ['a space without section', '/p1', 'Design', '/p2'],
    ['All Spaces keeps the section', '/p1/tasks', 'All Spaces', '/overview/tasks'],
  ])('a click on %s goes there', async (_what, path, label, target) => {
    const { location } = await show(path);
    fireEvent.click(screen.getAllByRole('button', { name: label }).at(-1)!);
    expect(location()).toBe(target);
  });

  it('opens the route space with its lists in the tasks section, and the mark closes it', async () => {
    await show('/p1/tasks/t2', {
      GetTags: () => [
        { __typename: 'Tag', id: 't1', name: 'Sprint 1', isSprint: true },
        { __typename: 'Tag', id: 't2', name: 'Sprint 2', isSprint: true },
        { __typename: 'Tag', id: 'l', name: 'label', isSprint: false },
      ],
    });
    const sprint = await screen.findByRole('button', { name: 'Sprint 2' });
    expect(sprint.getAttribute('aria-current')).toBe('page');
    expect(screen.queryByRole('button', { name: 'label' })).toBeNull();
    expect(screen.getByRole('button', { name: 'List Unassigned' }).isConnected).toBe(true);
    const mark = within(screen.getByTestId('space-row-p1')).getByRole('button', {
      expanded: true,
    });
    fireEvent.click(mark);
    expect(screen.queryByRole('button', { name: 'Sprint 2' })).toBeNull();
  });

  it('"Create List" starts a new list in the open space', async () => {
    useDashboardStore.setState({ modal: undefined });
    await show('/p1/tasks', { GetTags: () => [] });
    fireEvent.click(await screen.findByRole('button', { name: 'Create List' }));
    const modal = useDashboardStore.getState().modal;
    expect(modal?.type).toBe('newList');
    expect((modal?.file as { projectId: string }).projectId).toBe('p1');
  });

  it.each([
    // A preview of the tasks section on the files screen shows the space's lists...
    ['/p1/files', { previewCategory: 'tasks', isPreview: true }, true],
    // ...and a preview of the meetings section on the tasks screen closes the space.
    ['/p1/tasks', { previewCategory: 'meets', isPreview: true }, false],
    ['/p1/tasks', { previewCategory: 'meets', isPreview: false }, true],
  ])('on %s with %o the lists show: %s', async (path, props, lists) => {
    await show(path, { GetTags: () => [] }, props);
    if (lists) expect(await screen.findByRole('button', { name: 'List Unassigned' })).toBeTruthy();
    else expect(screen.queryByRole('button', { name: 'List Unassigned' })).toBeNull();
  });

  it('opens no space on the meetings section', async () => {
    await show('/p1/meets');
    expect(
      within(screen.getByTestId('space-row-p1')).queryByRole('button', { expanded: true }),
    ).toBeNull();
  });

  it('shows five placeholder rows while the spaces load', async () => {
    const { link } = scriptedLink({ GetProjects: () => SPACES }, { delays: { GetProjects: 50 } });
    const client = new ApolloClient({ cache: new InMemoryCache(), link });
    renderWithProviders(<NavigationMaster />, { client, path: '/overview', routes: ROUTES });
    expect(screen.getByTestId('navigation-skeleton').children).toHaveLength(5);
    await screen.findByTestId('space-row-p1');
    expect(screen.queryByTestId('navigation-skeleton')).toBeNull();
  });

  it('without spaces offers a new one', async () => {
    const { link } = scriptedLink({ GetProjects: () => [] });
    const client = new ApolloClient({ cache: new InMemoryCache(), link });
    renderWithProviders(<NavigationMaster />, { client, path: '/overview', routes: ROUTES });
    expect(await screen.findByText('Looks like no Spaces were uploaded')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'New Space' }));
    expect(useDashboardStore.getState().modal?.type).toBe('project');
  });

  describe('dragging a space', () => {
    // jsdom lays nothing out: each row is 32 px tall, one under the other.
    beforeEach(() => {
      vi.spyOn(Element.prototype, 'getBoundingClientRect').mockImplementation(function (
        this: Element,
      ) {
        const li = this.closest('li');
        const index = li ? Array.from(li.parentElement!.children).indexOf(li) : 0;
        const top = index * 32;
        return {
          x: 0,
          y: top,
          top,
          left: 0,
          right: 200,
          bottom: top + 32,
          width: 200,
          height: 32,
          toJSON: () => ({}),
        };
      });
    });

    async function drag(id: string, toY: number) {
      const grip = screen.getByTestId(`space-grip-${id}`);
      const from = grip.getBoundingClientRect().top + 16;
      const step = async (fire: () => void) => {
        await act(async () => {
          fire();
          await new Promise((resolve) => setTimeout(resolve, 5));
        });
      };
      const at = (clientY: number) => ({ clientX: 10, clientY, button: 0, isPrimary: true });
      await step(() => fireEvent.pointerDown(grip, at(from)));
      await step(() => fireEvent.pointerMove(grip, at(from + 6)));
      await step(() => fireEvent.pointerMove(grip, at(toY)));
      await step(() => fireEvent.pointerUp(grip, at(toY)));
    }

    it('saves the new place of the space dropped on top, and shows it at once', async () => {
      const { sent, names } = await show('/overview', { UpdateSpacePosition: () => true });
      await drag('p2', 10);
      await waitFor(() => expect(names()).toEqual(['p2', 'p1', 'me', 'loose']));
      const moves = sent.filter((s) => s.operation === 'UpdateSpacePosition');
      // 100 - 100 would be 0, which reads as unpositioned: one step further.
      expect(moves.map((s) => s.variables)).toEqual([{ project: 'p2', position: -100 }]);
    });

    it('puts an unpositioned space where it was dropped among the positioned ones', async () => {
      const { sent, names } = await show('/overview', { UpdateSpacePosition: () => true });
      await drag('loose', 32 + 6);
      await waitFor(() => expect(names()).toEqual(['p1', 'loose', 'p2', 'me']));
      const moves = sent.filter((s) => s.operation === 'UpdateSpacePosition');
      expect(moves.map((s) => s.variables)).toEqual([{ project: 'loose', position: 150 }]);
    });

    it('sends nothing for a drop at its own place', async () => {
      const { sent, names } = await show('/overview', { UpdateSpacePosition: () => true });
      await drag('p2', 32 + 20);
      await new Promise((resolve) => setTimeout(resolve, 20));
      expect(sent.filter((s) => s.operation === 'UpdateSpacePosition')).toEqual([]);
      expect(names()).toEqual(['p1', 'p2', 'me', 'loose']);
    });
  });
});
