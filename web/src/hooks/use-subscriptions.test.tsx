import { ApolloClient } from '@apollo/client';
import { act, render, renderHook } from '@testing-library/react';
import { type ReactNode, useEffect } from 'react';
import { useLocation } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useDashboardStore } from '../components/stores/use-dashboard-store';
import {
  GET_MESSAGES,
  GET_PROJECTS,
  GET_STATES_PROJECT,
  GET_TEAM,
  GET_USER,
  GET_USERS,
} from '../js/queries';
import { SHOW_TOAST_EVENT, type ToastParams } from '../prismel/utils/toast';
import { createCache } from '../utils/startup/api/cache';
import { pageNavigation } from '../utils/helpers/page-navigation';
import { sound } from '../utils/helpers/sounds';
import { messageRow, projectRow, teamRow } from '../test/fixtures';
import { providersWrapper } from '../test/render';
import { storeAnswer, subscriptionLink } from '../test/subscription-link';
import {
  chatTask,
  notification,
  privat,
  project,
  room,
  writeUnreadLists,
} from '../test/unread-lists';
import { APP_TITLE } from './use-favicon-notification';
import { FIRST_UNREAD_COUNT_MS, useSubscriptions } from './use-subscriptions';

vi.mock('../utils/helpers/sounds', () => ({ sound: vi.fn(), chime: vi.fn() }));

const ME = 'u1';
const ANA = {
  __typename: 'User',
  id: 'u2',
  firstname: 'Ana',
  lastname: 'Lopez',
  profileImg: '/img/ana.png',
  email: 'ana@x',
  isAuth: true,
};
const member = (id: string) => ({ __typename: 'User', id, isAuth: true });
const TEAM_BOUND = ['SubDoc', 'SubFile', 'SubFolder', 'SubTask', 'SubUser'];
const COOKIE_BOUND = ['SubEvent', 'SubGithubInstallation', 'SubMessage', 'SubReaction'];
const ALWAYS = ['SubPrivat', 'SubProject'];

let toasts: ToastParams[];
const seen = { pathname: '' };
const onToast = (event: Event) => toasts.push((event as CustomEvent<ToastParams>).detail);

function setUserCookie(value: string | null) {
  document.cookie = value
    ? `user=${encodeURIComponent(JSON.stringify({ id: value }))}; Path=/`
    : 'user=; Max-Age=0; Path=/';
}

function LocationProbe() {
  const { pathname } = useLocation();
  useEffect(() => {
    seen.pathname = pathname;
  }, [pathname]);
  return null;
}

function setup(options: { path?: string; team?: boolean; user?: boolean } = {}) {
  const { path = '/p1/tasks', team = true, user = true } = options;
  const hub = subscriptionLink();
  const client = new ApolloClient({
    cache: createCache(),
    link: hub.link,
  }) as ApolloClient<unknown>;
  if (user) storeAnswer(client, GET_USER, { __typename: 'User', id: ME, firstname: 'Me' });
  if (team) storeAnswer(client, GET_TEAM, teamRow('t1', [ME, 'u2']));
  storeAnswer(client, GET_USERS, [
    { __typename: 'User', id: ME, firstname: 'Me', lastname: 'Self' },
    ANA,
  ]);
  storeAnswer(client, GET_PROJECTS, [
    projectRow('p0', { position: 300, users: [member(ME)] }),
    projectRow('p1', { position: 100, users: [member(ME), member('u2')], logo: '/img/p1.png' }),
    projectRow('p2', { position: 200, users: [member(ME)] }),
    projectRow('p3', { position: 50, users: [member('u2')] }),
  ]);
  storeAnswer(client, GET_MESSAGES, [], { privat: 'd1' });
  const Providers = providersWrapper({
    client,
    path,
    routes: ['/chats/:chatid?', '/:project/:category?/:id?/:id2?'],
  });
  const wrapper = ({ children }: { children: ReactNode }) => (
    <Providers>
      <LocationProbe />
      {children}
    </Providers>
  );
  const view = renderHook(() => useSubscriptions(), { wrapper });
  return { client, hub, ...view };
}

function storedMessageIds(client: ApolloClient<unknown>): string[] {
  const data = client.readQuery<{ getMessages: { id: string }[] }>({
    query: GET_MESSAGES,
    variables: { privat: 'd1' },
  });
  return (data?.getMessages ?? []).map((m) => m.id);
}

beforeEach(() => {
  toasts = [];
  window.addEventListener(SHOW_TOAST_EVENT, onToast);
  setUserCookie(ME);
  document.title = APP_TITLE;
  vi.mocked(sound).mockClear();
  vi.spyOn(console, 'debug').mockImplementation(() => {});
  useDashboardStore.setState({ chatId: undefined, modal: undefined });
});
afterEach(() => {
  window.removeEventListener(SHOW_TOAST_EVENT, onToast);
  setUserCookie(null);
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('useSubscriptions: messages', () => {
  it.each([
    ['one of my own, from another device', { author: { __typename: 'User', id: ME } }],
    ['an Activity line of another member', { type: 'Activity' }],
  ])('writes %s into the chat without a sound or a toast', (_case, extra) => {
    const { client, hub } = setup();
    act(() => {
      hub.emit('subMessage', messageRow('m1', { privat: 'd1' }, extra));
    });
    expect(storedMessageIds(client)).toEqual(['m1']);
    expect(toasts).toEqual([]);
    expect(sound).not.toHaveBeenCalled();
  });

  it("toasts another member's message with the sender's name and picture, and Open shows that chat", () => {
    const { client, hub } = setup();
    const body = JSON.stringify([
      {
        type: 'paragraph',
        content: [
          { type: 'text', text: 'Lunch at ' },
          { type: 'mention', props: { label: 'Me' } },
        ],
      },
    ]);
    act(() => {
      hub.emit('subMessage', messageRow('m2', { privat: 'd1' }, { body }));
    });
    expect(storedMessageIds(client)).toEqual(['m2']);
    expect(sound).toHaveBeenCalledWith('message');
    expect(toasts).toHaveLength(1);
    const [toast] = toasts;
    expect(toast).toMatchObject({
      variant: 'info',
      title: 'Ana Lopez: ',
      description: 'Lunch at @Me',
      duration: 50_000,
      action: { text: 'Open' },
    });
    const { container } = render(<>{toast!.icon}</>);
    expect(container.querySelector('img')?.getAttribute('src')).toBe('/img/ana.png');
    toast!.action!.onClick();
    expect(useDashboardStore.getState().chatId).toBe('d1');
  });

  it.each([
    [
      'the assistant in a direct thread',
      { type: 'ai', author: { __typename: 'User', id: 'x' } },
      'Halvenrod Brain: ',
      '/images/logos/Hver.svg',
    ],
    [
      'an author without a name',
      { author: { __typename: 'User', id: 'ghost' } },
      'Halvenrod Brain: ',
      '/images/logos/Hver.svg',
    ],
  ])('names %s "Halvenrod Brain" with its image', (_case, extra, title, src) => {
    const { hub } = setup();
    act(() => {
      hub.emit('subMessage', messageRow('m3', { privat: 'd1' }, extra));
    });
    expect(toasts[0]?.title).toBe(title);
    const { container } = render(<>{toasts[0]!.icon}</>);
    expect(container.querySelector('img')?.getAttribute('src')).toBe(src);
  });

  it("shows a space message with the space's mark and opens the space's chat", () => {
    const { hub } = setup();
    act(() => {
      hub.emit('subMessage', messageRow('m4', { project: 'p2' }));
    });
    const { container } = render(<>{toasts[0]!.icon}</>);
    expect(container.textContent).toBe('S');
    toasts[0]!.action!.onClick();
    expect(useDashboardStore.getState().chatId).toBe('p2');
  });

  it('ignores a message without an author', () => {
    const { client, hub } = setup();
    act(() => {
      hub.emit('subMessage', messageRow('m5', { privat: 'd1' }, { author: null }));
    });
    expect(storedMessageIds(client)).toEqual([]);
    expect(toasts).toEqual([]);
  });

  it("recounts 300 ms after another member's message, leaving out the chat open in the route", () => {
    vi.useFakeTimers();
    const { client, hub } = setup({ path: '/chats/s9' });
    writeUnreadLists(client, {
      privats: [privat('d1', 0)],
      projects: [project('s9', 4), project('s2', 1)],
      tasks: [chatTask('t1', 0)],
      rooms: [room('r1', 0)],
      notifications: [notification('n1', true)],
    });
    act(() => {
      vi.advanceTimersByTime(300);
    });
    expect(document.title).toBe(`(1) ${APP_TITLE}`);
    act(() => {
      hub.emit('subMessage', messageRow('m6', { privat: 'd1' }));
      hub.emit('subPrivat', { ...privat('d1', 2), name: 'Ana' });
      vi.advanceTimersByTime(300);
    });
    expect(document.title).toBe(`(3) ${APP_TITLE}`);
  });
});

describe('useSubscriptions: the space on screen', () => {
  it.each([
    ['/p1/tasks', [member('u2')], '/p2/tasks'],
    ['/p1', [member('u2')], '/p2'],
    ['/p1/docs', [member(ME), member('u2')], '/p1/docs'],
    ['/p2/tasks', [member('u2')], '/p2/tasks'],
  ])('on %s, a change of p1 to members %j leaves the page on %s', (path, users, expected) => {
    const { hub } = setup({ path });
    act(() => {
      hub.emit('subProject', projectRow('p1', { users }));
    });
    expect(seen.pathname).toBe(expected);
  });
});

describe('useSubscriptions: the columns of a space', () => {
  it('reads again only the shown columns of the space whose event came', async () => {
    const { client, hub } = setup();
    const shown = ['p1', 'p2'].map((project) => {
      storeAnswer(client, GET_STATES_PROJECT, [], { project });
      return client.watchQuery({ query: GET_STATES_PROJECT, variables: { project } }).subscribe({});
    });
    storeAnswer(client, GET_STATES_PROJECT, [], { project: 'p0' });
    const before = hub.sent.length;
    await act(async () => {
      hub.emit('subProject', projectRow('p1', { users: [member(ME)] }));
      await new Promise((resolve) => setTimeout(resolve, 0));
    });
    const reads = hub.sent.slice(before).filter((s) => s.operation === 'GetStatesProject');
    expect(reads.map((s) => s.variables)).toEqual([{ project: 'p1' }]);
    for (const watch of shown) watch.unsubscribe();
  });
});

describe('useSubscriptions: when each subscription starts', () => {
  it.each([
    [
      { team: true, user: true, cookie: true },
      [...ALWAYS, ...COOKIE_BOUND, ...TEAM_BOUND, 'SubTeam'],
    ],
    [{ team: false, user: true, cookie: true }, [...ALWAYS, ...COOKIE_BOUND, 'SubTeam']],
    [{ team: true, user: false, cookie: true }, [...ALWAYS, ...COOKIE_BOUND, ...TEAM_BOUND]],
    [{ team: true, user: true, cookie: false }, [...ALWAYS, ...TEAM_BOUND]],
  ])('with %j it opens exactly %j', (when, expected) => {
    setUserCookie(when.cookie ? ME : null);
    const { hub } = setup({ team: when.team, user: when.user });
    expect(hub.openNow()).toEqual([...expected].sort());
  });

  it('starts the team subscriptions, with the team, once the team is stored', async () => {
    const { client, hub } = setup({ team: false });
    for (const name of TEAM_BOUND) expect(hub.openNow()).not.toContain(name);
    await act(async () => {
      storeAnswer(client, GET_TEAM, teamRow('t1', [ME]));
      await new Promise((resolve) => setTimeout(resolve, 0));
    });
    for (const name of TEAM_BOUND) expect(hub.variablesOf(name)).toEqual({ team: 't1' });
    expect(hub.variablesOf('SubTeam')).toEqual({ user: ME });
  });

  it('stops every subscription when the layout goes away', async () => {
    const { hub, unmount } = setup();
    expect(hub.openNow()).toHaveLength(12);
    unmount();
    await vi.waitFor(() => expect(hub.openNow()).toEqual([]));
  });

  it('shows the first unread count 2000 ms after mounting, from lists stored before it', () => {
    vi.useFakeTimers();
    const hub = subscriptionLink();
    const client = new ApolloClient({ cache: createCache(), link: hub.link });
    writeUnreadLists(client, {
      privats: [privat('d1', 2)],
      projects: [project('s1', 3)],
      tasks: [chatTask('t1', 0)],
      rooms: [room('r1', 0)],
      notifications: [],
    });
    renderHook(() => useSubscriptions(), {
      wrapper: providersWrapper({ client, path: '/s1/tasks', routes: ['/:project/:category?'] }),
    });
    act(() => {
      vi.advanceTimersByTime(FIRST_UNREAD_COUNT_MS - 1);
    });
    expect(document.title).toBe(APP_TITLE);
    act(() => {
      vi.advanceTimersByTime(1);
    });
    expect(document.title).toBe(`(5) ${APP_TITLE}`);
  });
});

describe('useSubscriptions: other teams', () => {
  it.each([
    ['another team of mine', teamRow('t2', [ME]), 1],
    ['the current team', teamRow('t1', [ME, 'u3']), 0],
    ['another team without me', teamRow('t2', ['u2']), 0],
  ])(
    "an event for %s loads that team only when it is another team of mine, leaving this team's screens behind",
    (_case, team, loads) => {
      const load = vi.spyOn(pageNavigation, 'load').mockImplementation(() => {});
      const { hub } = setup();
      act(() => useDashboardStore.getState().setModal('task', { id: 'task-1' }));
      act(() => {
        hub.emit('subTeam', team);
      });
      expect(load).toHaveBeenCalledTimes(loads);
      if (loads) expect(load).toHaveBeenCalledWith(`${window.location.origin}/overview`);
      expect(useDashboardStore.getState().modal).toEqual(
        loads ? undefined : { type: 'task', file: { id: 'task-1' } },
      );
    },
  );
});
