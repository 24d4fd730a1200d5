import { ApolloClient, ApolloLink } from '@apollo/client';
import {
  act,
  cleanup,
  fireEvent,
  renderHook,
  screen,
  waitFor,
  within,
} from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { GET_FILE } from '../../../js/queries';
import { usePrefetchInternalLink } from '../../../hooks/general/use-prefetch-internal-link';
import { providersWrapper, renderWithProviders } from '../../../test/render';
import { scriptedLink, type Script } from '../../../test/scripted-link';
import { createCache } from '../../../utils/startup/api/cache';
import { createErrorLink, type ApiToast } from '../../../utils/startup/api/error-link';
import { useDashboardStore } from '../../stores/use-dashboard-store';
import { MarkdownEnhanced } from '.';

const TASK = {
  __typename: 'Task',
  id: 't1',
  name: 'Write the launch notes',
  stateProject: { __typename: 'StateProject', id: 's1', icon: 113, value: 'doing' },
  tags: [],
  users: [],
};

/** A client on a scripted service behind the application's error policy, recording toasts. */
function setup(script: Script = {}) {
  const toasts: string[] = [];
  const scripted = scriptedLink({ GetTask: () => TASK, ...script });
  const errors = createErrorLink({
    showToast: (toast: ApiToast) => toasts.push(toast.description),
    refreshToken: () => Promise.resolve(),
    redirect: () => undefined,
    signOut: () => undefined,
    pagePath: () => '/',
    pageOrigin: () => window.location.origin,
    wait: () => Promise.resolve(),
  });
  const client = new ApolloClient({
    link: ApolloLink.from([errors, scripted.link]),
    cache: createCache(),
  });
  const sent = (operation: string) => scripted.sent.filter((s) => s.operation === operation);
  return { client, toasts, sent };
}

function show(markdown: string, script?: Script) {
  const harness = setup(script);
  const view = renderWithProviders(<MarkdownEnhanced>{markdown}</MarkdownEnhanced>, {
    client: harness.client,
  });
  return { ...harness, view };
}

beforeEach(() => useDashboardStore.setState({ modal: undefined, gallery: undefined }));
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe('links that must never be followed', () => {
  // Script and data addresses as people or the assistant might write them: every letter
  // case, entities, blanks and control characters, reference links and autolinks.
  const CORPUS = [
    '[go](javascript:alert(1))',
    '[go](JAVASCRIPT:alert(1))',
    '[go](JaVaScRiPt:alert(1))',
    '[go](&#106;avascript:alert(1))',
    '[go](&#x6A;&#x61;vascript:alert(1))',
    '[go](javascript&colon;alert(1))',
    '[go](java&#9;script:alert(1))',
    '[go](java&#10;script:alert(1))',
    '[go](&#32;javascript:alert(1))',
    '[go](&#1;javascript:alert(1))',
    '[go](<java script:alert(1)>)',
    '[go](<javascript :alert(1)>)',
    '[go](vbscript:msgbox(1))',
    '[go](VbScRiPt:msgbox(1))',
    '[go](data:text/html,%3Cscript%3Ealert(1)%3C/script%3E)',
    '[go](DATA:text/html;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg==)',
    '[go](&#100;ata:text/html,x)',
    '[go][ref]\n\n[ref]: javascript:alert(1)',
    '[go][ref]\n\n[ref]: <JaVaScRiPt:alert(1)>',
    '<javascript:alert(1)>',
    '<JAVASCRIPT:alert(1)>',
    '<data:text/html,x>',
    '<vbscript:msgbox(1)>',
    '[go](file:///etc/passwd)',
  ];

  it.each(CORPUS)('%j renders as plain text', (markdown) => {
    const { view } = show(markdown);
    const root = view.container;
    expect(root.querySelectorAll('a')).toHaveLength(0);
    expect(root.textContent?.trim()).not.toBe('');
    for (const element of root.querySelectorAll('*')) {
      for (const attribute of element.attributes) {
        expect(attribute.value).not.toMatch(/script|data:/i);
      }
    }
  });

  it('keeps raw HTML out of the page', () => {
    const { view } = show('<a href="javascript:alert(1)">go</a> <img src=x onerror="alert(1)">');
    expect(view.container.querySelectorAll('a, img, [onerror]')).toHaveLength(0);
  });

  it('follows web, mail and in-app addresses', () => {
    const { view } = show(
      '[site](https://example.org/a) [mail](mailto:a@example.org) [board](/tasks) https://auto.example.org',
    );
    const hrefs = [...view.container.querySelectorAll('a')].map((a) => a.getAttribute('href'));
    expect(hrefs).toEqual([
      'https://example.org/a',
      'mailto:a@example.org',
      '/tasks',
      'https://auto.example.org/',
    ]);
    const external = screen.getByRole('link', { name: 'site' });
    expect(external.getAttribute('target')).toBe('_blank');
    expect(external.getAttribute('rel')).toBe('noopener noreferrer');
  });
});

describe('images', () => {
  const inlineImages = (root: HTMLElement) =>
    [...root.querySelectorAll('[data-testid="ai-image"]')].filter(
      (tile) => !tile.closest('[data-testid="media-carousel"]'),
    );

  it.each<[string, string, { carousel: number; inline: number; badge?: string }]>([
    ['one image stays in place', 'Look: ![a](/a.png)', { carousel: 0, inline: 1 }],
    [
      'the same image twice is drawn in place twice, without a carousel',
      '![a](/a.png)\n\nand again ![a](/a.png)',
      { carousel: 0, inline: 2 },
    ],
    [
      'two images move into a carousel above the text',
      '![a](/a.png) between ![b](/b.png)',
      { carousel: 2, inline: 0 },
    ],
    [
      'three images show their count',
      '![a](/a.png) ![b](/b.png) ![c](/c.png) ![a](/a.png)',
      { carousel: 3, inline: 0, badge: '3 images' },
    ],
  ])('%s', (_name, markdown, expected) => {
    const { view } = show(markdown);
    const carousel = view.container.querySelector<HTMLElement>('[data-testid="media-carousel"]');
    const tiles = carousel ? within(carousel).getAllByTestId('ai-image') : [];
    expect(tiles).toHaveLength(expected.carousel);
    expect(inlineImages(view.container)).toHaveLength(expected.inline);
    if (expected.badge) expect(within(carousel!).getByText(expected.badge)).toBeTruthy();
    else if (carousel) expect(within(carousel).queryByText(/images$/)).toBeNull();
  });

  it.each<[string, boolean]>([
    ['![a](/a.png)', false],
    ['  ![a](/a.png)  ', false],
    ['Some ![a](/a.png) text', true],
  ])('draws %j in a paragraph: %s', (markdown, inParagraph) => {
    const { view } = show(markdown);
    const [tile] = inlineImages(view.container);
    expect(tile).toBeTruthy();
    expect(tile!.closest('p') !== null).toBe(inParagraph);
  });

  it('opens the gallery with all images at the clicked one', () => {
    const { view } = show('![a](/a.png) ![b](/b.png) ![c](/c.png)');
    const carousel = view.container.querySelector<HTMLElement>('[data-testid="media-carousel"]')!;
    fireEvent.click(within(carousel).getAllByRole('img')[1]!);
    expect(useDashboardStore.getState().gallery).toEqual({
      customItems: [
        { src: '/a.png', alt: 'a' },
        { src: '/b.png', alt: 'b' },
        { src: '/c.png', alt: 'c' },
      ],
      customIndex: 1,
    });
  });

  it('says that saving a picture is not available yet instead of pretending', async () => {
    show('![a](/a.png)');
    fireEvent.click(screen.getByRole('button', { name: 'Save to files' }));
    expect(await screen.findByText('Not available yet')).toBeTruthy();
  });
});

describe('cards', () => {
  it('opens on hover, stays while the pointer moves into it, and closes 200 ms after leaving both', async () => {
    show('See [the notes](/?t=t1).');
    const link = screen.getByRole('link', { name: 'the notes' });
    fireEvent.pointerEnter(link);
    const card = await screen.findByTestId('link-card');
    expect(within(card).getByText('Write the launch notes')).toBeTruthy();

    vi.useFakeTimers();
    try {
      fireEvent.pointerLeave(link);
      act(() => {
        vi.advanceTimersByTime(150);
      });
      fireEvent.pointerEnter(card);
      act(() => {
        vi.advanceTimersByTime(400);
      });
      expect(screen.getByTestId('link-card')).toBe(card);
      fireEvent.pointerLeave(card);
      act(() => {
        vi.advanceTimersByTime(199);
      });
      expect(screen.queryByTestId('link-card')).not.toBeNull();
      act(() => {
        vi.advanceTimersByTime(1);
      });
    } finally {
      vi.useRealTimers();
    }
    await waitFor(() => expect(screen.queryByTestId('link-card')).toBeNull());
  });

  it('shows a missing object in the card without an error toast', async () => {
    const { toasts, sent } = show('[old file](/?f=f9)', {
      GetFile: () => new Error('not available in the development service'),
    });
    fireEvent.pointerEnter(screen.getByRole('link', { name: 'old file' }));
    expect(await screen.findByText('Not available')).toBeTruthy();
    expect(sent('GetFile')).toEqual([expect.objectContaining({ variables: { file: 'f9' } })]);
    expect(toasts).toEqual([]);
  });

  it.each<[string, number, string, boolean]>([
    ['on now', -10, 'Join now', true],
    ['later', 24 * 60, 'Join', false],
  ])(
    'of a meeting %s offers %j, opening the room in its own window',
    async (_name, startsIn, join, live) => {
      const minute = 60_000;
      const open = vi.spyOn(window, 'open').mockReturnValue(null);
      const { sent } = show('[standup](/meetingroom/r1)', {
        GetEvent: () => ({
          __typename: 'Event',
          id: 'e1',
          title: 'Standup',
          startDate: new Date(Date.now() + startsIn * minute).toISOString(),
          endDate: new Date(Date.now() + (startsIn + 30) * minute).toISOString(),
          meet: { __typename: 'Meetingroom', id: 'r1' },
          usersAccepted: [{ __typename: 'User', id: 'u1' }],
          usersInvited: [
            { __typename: 'User', id: 'u1' },
            { __typename: 'User', id: 'u2' },
          ],
        }),
      });
      fireEvent.pointerEnter(screen.getByRole('link', { name: 'standup' }));
      const card = await screen.findByTestId('link-card');
      await within(card).findByText('Standup');
      expect(sent('GetEvent')).toEqual([expect.objectContaining({ variables: { meet: 'r1' } })]);
      expect(within(card).queryByText('Live now') !== null).toBe(live);
      // Accepted and invited people, each once.
      expect(within(card).getAllByLabelText('Unknown')).toHaveLength(2);
      expect(within(card).getByText(`${window.location.host}/meetingroom/r1`)).toBeTruthy();
      fireEvent.click(within(card).getByRole('button', { name: join }));
      expect(open).toHaveBeenCalledWith(
        `${window.location.origin}/meetingroom/r1`,
        '_blank',
        undefined,
      );
    },
  );

  it('reads a card ahead once its link comes near the viewport, and only then', async () => {
    const observers: Array<(near: boolean) => void> = [];
    const report = (near: boolean) => observers.forEach((tell) => tell(near));
    class NearObserver {
      constructor(private readonly callback: IntersectionObserverCallback) {}
      observe() {
        observers.push((near) =>
          this.callback(
            [{ isIntersecting: near } as IntersectionObserverEntry],
            this as unknown as IntersectionObserver,
          ),
        );
      }
      disconnect() {}
    }
    vi.stubGlobal('IntersectionObserver', NearObserver);
    try {
      const { sent } = show('[the notes](/?t=t1) and [the board](/tasks)');
      act(() => report(false));
      expect(sent('GetTask')).toEqual([]);
      act(() => report(true));
      await waitFor(() =>
        expect(sent('GetTask')).toEqual([expect.objectContaining({ variables: { id: 't1' } })]),
      );
      // The board link names no object: nothing else is read.
      expect(sent('GetTask').length + sent('GetWall').length + sent('GetFile').length).toBe(1);
    } finally {
      vi.unstubAllGlobals();
    }
  });

  it('has none for an in-app link that names no object', () => {
    show('[board](/tasks)');
    fireEvent.pointerEnter(screen.getByRole('link', { name: 'board' }));
    expect(screen.queryByTestId('link-card')).toBeNull();
  });

  it('shows the preview fallback for an external link and asks no outside service', async () => {
    const images: string[] = [];
    const original = Object.getOwnPropertyDescriptor(HTMLImageElement.prototype, 'src')!;
    vi.spyOn(HTMLImageElement.prototype, 'src', 'set').mockImplementation(function (
      this: HTMLImageElement,
      value: string,
    ) {
      images.push(value);
      original.set!.call(this, value);
    });
    show('[secret](https://files.example.org/x?X-Amz-Signature=abc)');
    fireEvent.pointerEnter(screen.getByRole('link', { name: 'secret' }));
    const card = await screen.findByTestId('link-card');
    expect(within(card).getByText('Preview unavailable')).toBeTruthy();
    expect(within(card).getByText('files.example.org')).toBeTruthy();
    expect(card.querySelectorAll('img')).toHaveLength(0);
    expect(images).toEqual([]);
  });
});

describe('a click', () => {
  it.each<[string, string, object]>([
    [
      'a task link opens the task dialog',
      '[t](/?t=t1)',
      { modal: { type: 'task', file: { id: 't1' } } },
    ],
    [
      'an event link opens the event dialog',
      '[e](/calendar?e=e1)',
      { modal: { type: 'event', file: { id: 'e1' } } },
    ],
    ['a file link opens the media gallery', '[f](/?f=f1)', { gallery: { fileId: 'f1' } }],
  ])('%s', (_name, markdown, expected) => {
    show(markdown);
    fireEvent.click(screen.getByRole('link'));
    expect(useDashboardStore.getState()).toMatchObject(expected);
    expect(screen.getByTestId('location').textContent).toBe('/');
  });

  it('on another in-app link navigates inside the application', () => {
    show('[doc](/5f8d0c1e2a3b4c5d6e7f8a9b/d/w1?x=1#part)');
    fireEvent.click(screen.getByRole('link', { name: 'doc' }));
    expect(screen.getByTestId('location').textContent).toBe('/5f8d0c1e2a3b4c5d6e7f8a9b/d/w1?x=1');
  });

  it('on an external link opens a new tab without opener or referrer', () => {
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    show('[site](https://example.org/page)');
    fireEvent.click(screen.getByRole('link', { name: 'site' }));
    expect(open).toHaveBeenCalledWith('https://example.org/page', '_blank', 'noopener,noreferrer');
    expect(screen.getByTestId('location').textContent).toBe('/');
  });
});

describe('usePrefetchInternalLink', () => {
  it('reads ahead without an error toast when the object is gone', async () => {
    const { client, toasts, sent } = setup({
      GetWall: () => new Error('Wall not found'),
      GetFile: () => new Error('not available in the development service'),
    });
    const { result } = renderHook(() => usePrefetchInternalLink(), {
      wrapper: providersWrapper({ client }),
    });
    act(() => {
      result.current({ type: 'doc', id: 'w1' });
      result.current({ type: 'file', id: 'f1' });
    });
    await waitFor(() => expect(sent('GetFile')).toHaveLength(1));
    expect(sent('GetWall')).toEqual([expect.objectContaining({ variables: { id: 'w1' } })]);
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(toasts).toEqual([]);
  });

  it('is the reason no toast shows: the same failed read toasts otherwise', async () => {
    const { client, toasts } = setup({
      GetFile: () => new Error('not available in the development service'),
    });
    await client.query({ query: GET_FILE, variables: { file: 'f1' } }).catch(() => undefined);
    expect(toasts).toEqual(['not available in the development service']);
  });
});
