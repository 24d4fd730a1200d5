import { StrictMode } from 'react';
import { ApolloClient } from '@apollo/client';
import { act, fireEvent, screen, within } from '@testing-library/react';
import type * as Router from 'react-router';
import type { NavigateOptions, To } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import '../../../../utils/startup/i18n';
import type { SearchType } from '../../../../js/types';
import { projectRow } from '../../../../test/fixtures';
import { renderWithProviders } from '../../../../test/render';
import { scriptedLink } from '../../../../test/scripted-link';
import { createCache } from '../../../../utils/startup/api/cache';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import { useDeepLinks } from '../use-deep-links';
import Search from '.';

// The order in which the dialog slot and the address change, as the click makes them.
const order = vi.hoisted(() => [] as string[]);
vi.mock('react-router', async (importOriginal) => {
  const actual = await importOriginal<typeof Router>();
  return {
    ...actual,
    useNavigate: () => {
      const navigate = actual.useNavigate();
      return ((to: To, options?: NavigateOptions) => {
        order.push(`navigate ${typeof to === 'string' ? to : JSON.stringify(to)}`);
        return navigate(to, options);
      }) as typeof navigate;
    },
  };
});

// Made before the module mocks, which read it.
const tracked = vi.hoisted((): unknown[][] => []);
vi.mock('../../../../utils/analytics/use-tracker', async () =>
  (await import('../../../../test/tracker-mock')).recordingTracker(tracked),
);

const TASK_HIT: SearchType = {
  id: 't1',
  type: 'Task',
  title: 'Quarterly <img src=x onerror="window.__pwned=1"> plan',
  description: 'Agenda for the <b>plan</b> review',
  createdAt: '2026-12-20T10:00:00.000Z',
};

// The dashboard's slot, cut down to this dialog, with the deep links that open a task.
function Slot() {
  useDeepLinks();
  const type = useDashboardStore((s) => s.modal?.type);
  return type === 'search' ? <Search /> : null;
}

const SPACE = projectRow('p1', {
  name: 'Launch',
  users: [{ __typename: 'User', id: 'u-me', isAuth: true }],
});

function setup(hits: SearchType[] = [TASK_HIT], { strict = false } = {}) {
  const { link, sent } = scriptedLink({
    GetSearch: () => hits,
    GetProjects: () => [SPACE],
    GetUsers: () => [{ __typename: 'User', id: 'u-me', firstname: 'Me', lastname: 'Test' }],
    GetWall: ({ id }) => ({
      __typename: 'Wall',
      id,
      title: 'Notes',
      folder: { __typename: 'Folder', id: 'f1' },
      project: { __typename: 'Project', id: 'p1' },
    }),
  });
  const client = new ApolloClient({ link, cache: createCache() });
  useDashboardStore.getState().setModal('search');
  const slot = strict ? (
    <StrictMode>
      <Slot />
    </StrictMode>
  ) : (
    <Slot />
  );
  const view = renderWithProviders(slot, { client, path: '/p1/tasks' });
  const searches = () => sent.filter((s) => s.operation === 'GetSearch');
  const input = () => screen.getByRole('textbox');
  const type = (value: string) => fireEvent.change(input(), { target: { value } });
  return { ...view, searches, input, type };
}

const wait = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));

beforeEach(() => {
  document.cookie = `user=${encodeURIComponent(JSON.stringify({ id: 'u-me' }))}; Path=/`;
  vi.useFakeTimers();
  order.length = 0;
  tracked.length = 0;
});
afterEach(() => {
  document.cookie = 'user=; Max-Age=0; Path=/';
  useDashboardStore.getState().setGallery();
  vi.useRealTimers();
  useDashboardStore.getState().setModal();
});

describe('Search', () => {
  it('focuses the input shortly after opening', async () => {
    const { input } = setup();
    expect(document.activeElement).not.toBe(input());
    await wait(50);
    expect(document.activeElement).toBe(input());
  });

  it('sends one search 300 ms after the last of two quick keystrokes', async () => {
    const { type, searches } = setup();
    type('p');
    await wait(100);
    type('pl');
    await wait(299);
    expect(searches()).toEqual([]);
    await wait(1);
    expect(searches().map((s) => s.variables)).toEqual([
      { text: 'pl', filter: 'All', startdate: null, enddate: null, space: null },
    ]);
    await wait(1000);
    expect(searches()).toHaveLength(1);
  });

  it('drops a search still waiting when the dialog closes', async () => {
    const { type, searches } = setup();
    type('plan');
    await wait(100);
    fireEvent.keyDown(document.activeElement ?? document.body, { key: 'Escape' });
    await wait(0);
    expect(useDashboardStore.getState().modal).toBeUndefined();
    expect(screen.queryByRole('dialog')).toBeNull();
    await wait(1000);
    expect(searches()).toEqual([]);
  });

  it('asks the service again each time, never answering from the cache', async () => {
    const { type, searches } = setup();
    type('plan');
    await wait(300);
    type('plans');
    await wait(300);
    type('plan');
    await wait(300);
    expect(searches().map((s) => s.variables.text)).toEqual(['plan', 'plans', 'plan']);
  });

  it.each([
    ['Tasks', 'Task'],
    ['Docs', 'Docs'],
    ['Files', 'File'],
    ['Message', 'Messages'],
    ['All', 'All'],
  ])('the %s filter sends "%s"', async (label, sent) => {
    const { type, searches } = setup();
    if (label !== 'All') fireEvent.click(screen.getByRole('button', { name: 'Tasks' }));
    fireEvent.click(screen.getByRole('button', { name: label }));
    type('plan');
    await wait(300);
    expect(searches().at(-1)?.variables.filter).toBe(sent);
    expect(screen.getByRole('button', { name: label }).getAttribute('aria-pressed')).toBe('true');
  });

  it('shows markup in a hit as text and highlights the typed word', async () => {
    const { type } = setup();
    type('plan');
    await wait(300);
    const [row] = screen.getAllByTestId('search-hit');
    const title = within(row!).getByTestId('search-hit-title');
    expect(title.textContent).toBe(TASK_HIT.title);
    expect([...title.querySelectorAll('strong')].map((s) => s.textContent)).toEqual(['plan']);
    expect(row!.querySelector('img, b')).toBeNull();
    expect(row!.textContent).toContain('Agenda for the <b>plan</b> review');
    expect(screen.getByText('1 result')).toBeTruthy();
  });

  it('records the number of hits once per answer, never the typed text', async () => {
    // Development mode runs every effect twice.
    const { type } = setup([TASK_HIT, { ...TASK_HIT, id: 't2' }], { strict: true });
    type('secret words');
    await wait(300);
    expect(tracked).toEqual([['search_results', { results: 2 }]]);
  });

  it('records nothing for an empty answer, and says so', async () => {
    const { type } = setup([]);
    type('zebra');
    await wait(300);
    expect(tracked).toEqual([]);
    expect(screen.getByText('No results found for the search in Halvenrod')).toBeTruthy();
    expect(screen.getByText(/zebra/)).toBeTruthy();
  });

  it('closes itself before opening a task, so the task dialog stays open', async () => {
    const { type, getByTestId } = setup();
    const unsubscribe = useDashboardStore.subscribe((state, before) => {
      if (state.modal?.type !== before.modal?.type) order.push(`modal ${state.modal?.type ?? '-'}`);
    });
    type('plan');
    await wait(300);
    fireEvent.click(screen.getByTestId('search-hit'));
    await wait(0);
    unsubscribe();
    expect(order.slice(0, 2)).toEqual([
      'modal -',
      'navigate {"pathname":"/p1/tasks","search":"?t=t1"}',
    ]);
    expect(useDashboardStore.getState().modal).toEqual({ type: 'task', file: { id: 't1' } });
    expect(getByTestId('location').textContent).toBe('/p1/tasks');
  });

  it('sends the chosen space and whole days; "Clear" resets them and the kind', async () => {
    vi.setSystemTime(new Date(2026, 11, 20, 12));
    const { type, searches } = setup();
    fireEvent.click(screen.getByRole('button', { name: 'Tasks' }));
    fireEvent.pointerDown(screen.getByTestId('search-space'), { button: 0, pointerType: 'mouse' });
    await wait(0);
    fireEvent.click(screen.getByRole('menuitem', { name: /Launch/ }));
    for (const [picker, day] of [
      ['search-date-from', /14 December 2026/],
      ['search-date-to', /18 December 2026/],
    ] as const) {
      fireEvent.click(screen.getByTestId(picker));
      await wait(0);
      fireEvent.click(screen.getByRole('button', { name: day }));
      await wait(0);
    }
    expect(screen.getByTestId('search-date-from').textContent).toBe('14 Dec');
    expect(screen.getByTestId('search-space').textContent).toContain('Launch');
    type('plan');
    await wait(300);
    expect(searches().at(-1)?.variables).toEqual({
      text: 'plan',
      filter: 'Task',
      startdate: new Date(2026, 11, 14).toISOString(),
      enddate: new Date(2026, 11, 19, 0, 0, 0, -1).toISOString(),
      space: 'p1',
    });

    fireEvent.click(screen.getByTestId('search-clear-filters'));
    await wait(0);
    expect(searches().at(-1)?.variables).toEqual({
      text: 'plan',
      filter: 'All',
      startdate: null,
      enddate: null,
      space: null,
    });
    expect(screen.queryByTestId('search-clear-filters')).toBeNull();
    expect(screen.getByTestId('search-date-from').textContent).toBe('From');
  });

  it('the clear button empties the text and the search at once', async () => {
    const { type, input, searches } = setup();
    expect(screen.getByText('esc')).toBeTruthy();
    type('plan');
    await wait(300);
    expect(screen.getAllByTestId('search-hit')).toHaveLength(1);
    type('plans');
    fireEvent.click(screen.getByRole('button', { name: 'Clear' }));
    expect(input()).toHaveProperty('value', '');
    expect(screen.getByText('Find anything in Halvenrod — instantly')).toBeTruthy();
    await wait(1000);
    expect(searches().map((s) => s.variables.text)).toEqual(['plan']);
  });

  it.each<[string, SearchType, string, string | undefined]>([
    [
      'a message opens its chat',
      { id: 'm1', type: 'Message', title: 'plan', messageId: 'c1', messageType: 'chat' },
      '/chats/c1',
      undefined,
    ],
    [
      'a document opens in its folder, found through the service',
      { id: 'd1', type: 'Workspace', title: 'plan', project: 'p1' },
      '/p1/docs/f1/d/d1',
      undefined,
    ],
    ['a file opens in the gallery', { id: 'f9', type: 'File', title: 'plan' }, '/p1/tasks', 'f9'],
    [
      'an in-app link is followed',
      { id: 'x1', type: 'Event', title: 'plan', link: '/p1/tasks?view=list' },
      '/p1/tasks?view=list',
      undefined,
    ],
    [
      'a script link does nothing',
      { id: 'x2', type: 'Event', title: 'plan', link: 'javascript:alert(1)' },
      '/p1/tasks',
      undefined,
    ],
  ])('%s, and the search closes', async (_name, hit, location, galleryFile) => {
    const { type, getByTestId } = setup([hit]);
    type('plan');
    await wait(300);
    fireEvent.click(screen.getByTestId('search-hit'));
    await wait(0);
    expect(useDashboardStore.getState().modal).toBeUndefined();
    expect(getByTestId('location').textContent).toBe(location);
    expect(useDashboardStore.getState().gallery).toEqual(
      galleryFile ? { fileId: galleryFile, category: undefined } : undefined,
    );
  });
});
