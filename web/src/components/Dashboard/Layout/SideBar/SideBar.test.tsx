import { ApolloClient, InMemoryCache } from '@apollo/client';
import { act, fireEvent, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { GET_AI_CONVERSATIONS } from '../../../../js/queries/ai';
import { GET_PRIVATS } from '../../../../js/queries/privats';
import { renderWithProviders } from '../../../../test/render';
import { scriptedLink } from '../../../../test/scripted-link';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import { useTimerStore } from '../../../stores/use-timer-store';
import { SideBar } from '.';

const ROUTES = ['/chats/:id?', '/:project/:category?/:id?/:id2?'];

const privat = (id: string, lastMessage: string | null) => ({
  __typename: 'Privat',
  id,
  logo: null,
  name: id,
  lastMessage,
  updated: null,
  unread: 0,
  users: [],
});

function renderAt(path: string, privats: ReturnType<typeof privat>[] = []) {
  const scripted = scriptedLink({
    SetAiConversation: () => ({
      __typename: 'AiConversation',
      id: 'ai1',
      createdAt: '2026-01-01T00:00:00.000Z',
      lastMessage: null,
    }),
  });
  const client = new ApolloClient({ cache: new InMemoryCache(), link: scripted.link });
  client.writeQuery({
    query: GET_AI_CONVERSATIONS,
    data: {
      getAiConversations: privats.length
        ? [
            // Newer than every thread, but nobody wrote in it: the Chats icon passes it over.
            {
              __typename: 'ConversationAi',
              id: 'empty-ai',
              name: '',
              type: 'basic',
              createdAt: '2026-12-01T00:00:00.000Z',
              lastMessage: null,
            },
          ]
        : [],
    },
  });
  client.writeQuery({ query: GET_PRIVATS, data: { getPrivats: privats } });
  renderWithProviders(<SideBar />, { client, path, routes: ROUTES });
  return scripted;
}

const location = () => screen.getByTestId('location').textContent;
const panel = () => screen.queryByTestId('sidebar-panel');
const current = () =>
  screen
    .getAllByRole('button')
    .filter((b) => b.getAttribute('aria-current') === 'page')
    .map((b) => b.dataset.testid);

beforeEach(() => useDashboardStore.setState({ isSidebarActive: true, sidebarWidth: 300 }));
afterEach(() => vi.useRealTimers());

describe('SideBar', () => {
  it.each([
    ['/p1/files', 'rail-tasks', '/p1/tasks', 'Tasks'],
    ['/p1/files', 'rail-overview', '/p1/', 'Home'],
    ['/overview/', 'rail-docs', '/overview/docs', 'Docs'],
    ['/overview/tasks', 'rail-meets', '/overview/meets', 'Meets'],
    ['/p1/tasks', 'rail-chats', '/chats?type=all', 'Chats'],
    ['/chats/c1', 'rail-tasks', '/overview/tasks', 'Tasks'],
  ])('on %s, %s leads to %s and titles the panel %s', (from, button, to, title) => {
    renderAt(from);
    fireEvent.click(screen.getByTestId(button));
    expect(location()).toBe(to);
    expect(screen.getByTestId('sidebar-title').textContent).toBe(title);
    expect(current()).toEqual([button]);
  });

  it('Chats opens the chat with the latest message', () => {
    renderAt('/p1/tasks', [
      privat('older', '2026-03-01T10:00:00.000Z'),
      privat('newest', '2026-03-02T10:00:00.000Z'),
      privat('silent', null),
    ]);
    fireEvent.click(screen.getByTestId('rail-chats'));
    expect(location()).toBe('/chats/newest?type=all');
  });

  it('shows the space tree or the chats, both kept mounted', () => {
    renderAt('/p1/tasks');
    expect(screen.getByTestId('sidebar-spaces').hidden).toBe(false);
    expect(screen.getByTestId('sidebar-chats').hidden).toBe(true);
    fireEvent.click(screen.getByTestId('rail-chats'));
    expect(screen.getByTestId('sidebar-spaces').hidden).toBe(true);
    expect(screen.getByTestId('sidebar-chats').hidden).toBe(false);
  });

  it('previews a section after resting on its icon and ends it when the sidebar is left', () => {
    vi.useFakeTimers();
    renderAt('/p1/files');
    fireEvent.mouseEnter(screen.getByTestId('rail-tasks'));
    expect(panel()?.dataset.section).toBe('files');
    act(() => {
      vi.advanceTimersByTime(150);
    });
    expect(panel()?.dataset.section).toBe('tasks');
    expect(screen.getByText(/Preview/)).not.toBeNull();
    // Moving from one icon to the next stays inside the sidebar.
    const [tasks, meets] = [screen.getByTestId('rail-tasks'), screen.getByTestId('rail-meets')];
    fireEvent.mouseOut(tasks, { relatedTarget: meets });
    fireEvent.mouseOver(meets, { relatedTarget: tasks });
    expect(panel()?.dataset.section).toBe('meets');
    fireEvent.mouseLeave(screen.getByTestId('sidebar'));
    expect(panel()?.dataset.section).toBe('files');
    expect(screen.queryByText(/Preview/)).toBeNull();
  });

  it('opens a new AI conversation once for a double click, keeping Ask AI lit until the next move', async () => {
    const { sent } = renderAt('/p1/tasks');
    await act(async () => {
      fireEvent.click(screen.getByTestId('rail-askai'));
      fireEvent.click(screen.getByTestId('rail-askai'));
      await new Promise((r) => setTimeout(r, 20));
    });
    expect(sent.filter((s) => s.operation === 'SetAiConversation')).toHaveLength(1);
    expect(location()).toBe('/chats/ai1?type=ai');
    expect(current()).toEqual(['rail-askai']);
    expect(panel()?.dataset.section).toBe('askai');
    expect(screen.getByTestId('sidebar-title').textContent).toBe(
      screen.getByTestId('rail-askai').textContent,
    );
    fireEvent.click(screen.getByTestId('rail-tasks'));
    expect(current()).toEqual(['rail-tasks']);
  });

  it('replays the content slide on each change of section but the first, keeping it mounted', () => {
    const animate = vi.fn();
    // jsdom has no animations; the stub records which element each one was asked of.
    Object.defineProperty(Element.prototype, 'animate', { value: animate, configurable: true });
    try {
      renderAt('/p1/files');
      const tree = screen.getByTestId('sidebar-spaces');
      expect(animate).not.toHaveBeenCalled();
      fireEvent.click(screen.getByTestId('rail-tasks'));
      const slid = animate.mock.contexts as Element[];
      expect(slid).toContain(tree.parentElement);
      expect(slid).toContain(screen.getByTestId('sidebar-title'));
      expect(screen.getByTestId('sidebar-spaces')).toBe(tree);
    } finally {
      Reflect.deleteProperty(Element.prototype, 'animate');
    }
  });

  it("shows the stopwatch card in its panel's foot while a task is timed", () => {
    renderAt('/p1/tasks');
    expect(screen.queryByTestId('global-timer')).toBeNull();
    act(() =>
      useTimerStore.setState({
        activeTask: { id: 't1', name: 'Timed task' },
        elapsedTime: 61_000,
        isRunning: false,
        startTime: null,
      }),
    );
    const card = screen.getByTestId('global-timer');
    expect(panel()?.contains(card)).toBe(true);
    expect(card.textContent).toContain('01:01');
    act(() => useTimerStore.getState().resetTimer());
    expect(screen.queryByTestId('global-timer')).toBeNull();
  });

  it('has no panel on the settings screen', () => {
    renderAt('/overview/profile');
    expect(panel()).toBeNull();
    expect(screen.getByTestId('sidebar-rail')).not.toBeNull();
  });

  it('pins at the stored width, and floats over the content while unpinned', () => {
    renderAt('/p1/tasks');
    expect(panel()?.style.width).toBe('300px');
    expect(screen.getByTestId('sidebar-resize')).not.toBeNull();
    fireEvent.click(screen.getByTestId('sidebar-pin'));
    expect(useDashboardStore.getState().isSidebarActive).toBe(false);
    expect(screen.queryByTestId('sidebar-resize')).toBeNull();
    expect(panel()?.className).toContain('opacity-0');
    expect(panel()?.style.left).toBe('62px');
    fireEvent.mouseEnter(screen.getByTestId('rail-tasks').parentElement!.parentElement!);
    expect(panel()?.className).toContain('opacity-100');
    fireEvent.mouseLeave(screen.getByTestId('sidebar'));
    expect(panel()?.className).toContain('opacity-0');
  });
});
