import { cleanup, render, screen } from '@testing-library/react';
import { MemoryRouter, Route, Routes } from 'react-router';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { RouteScreen } from './screens';
import { Mainscreen } from './Mainscreen';
import { LAZY } from '../../../test/lazy';

const SPACE = '5f8a1c2b3d4e5f6a7b8c9d0e';

// The settings screen's team button needs the data client; it has tests of its own.
vi.mock('../Layout/Workspaces', () => ({ Workspaces: () => null }));
// The tasks screen reads its columns through the data client; its own tests render it.
vi.mock('./Tasks', async () => {
  const { ScreenStub } = await import('./ScreenStub');
  return {
    default: () => (
      <ScreenStub screen="Tasks" title="Tasks">
        tasks
      </ScreenStub>
    ),
  };
});

// The home screen reads the user's work through the data client; its own tests render it.
vi.mock('./Home', async () => {
  const { ScreenStub } = await import('./ScreenStub');
  return {
    default: () => (
      <ScreenStub screen="Home" title="Home">
        home
      </ScreenStub>
    ),
  };
});

// The dashboard's rows of the route table, so that the category comes from the router as in the app.
const DASHBOARD_PATHS = [
  '/chats/:chatid?',
  '/:project/:category?/:id?/d/:id2',
  '/:project/:category?/:id?/:id2?',
];

function renderAt(path: string, Screen = Mainscreen) {
  return render(
    <MemoryRouter initialEntries={[path]}>
      <Routes>
        {DASHBOARD_PATHS.map((pattern) => (
          <Route key={pattern} path={pattern} element={<Screen />} />
        ))}
      </Routes>
    </MemoryRouter>,
  );
}

const main = () => document.querySelector('main[data-page="Dashboard"]');

afterEach(cleanup);

describe('Mainscreen', () => {
  it.each<[string, RouteScreen, string]>([
    ['/chats', 'chats', 'FullChat'],
    ['/chats/abc', 'chats', 'FullChat'],
    // The full chat wins over whatever category the path also names.
    [`/${SPACE}/tasks/chats`, 'chats', 'FullChat'],
    [`/${SPACE}/profile`, 'profile', 'Profile'],
    [`/${SPACE}/tasks`, 'tasks', 'Tasks'],
    [`/${SPACE}/tasks/list/9`, 'tasks', 'Tasks'],
    [`/${SPACE}/docs`, 'docs', 'Docs'],
    [`/${SPACE}/docs/folder/d/doc`, 'docs', 'Docs'],
    [`/${SPACE}/files`, 'files', 'Files'],
    [`/${SPACE}/meets`, 'meets', 'Meeting'],
    ['/overview/tasks', 'tasks', 'Tasks'],
    [`/${SPACE}`, 'home', 'Home'],
    ['/overview', 'home', 'Home'],
    [`/${SPACE}/elsewhere`, 'home', 'Home'],
    [`/${SPACE}/constructor`, 'home', 'Home'],
  ])('%s shows the %s screen (%s)', async (path, key, name) => {
    renderAt(path);
    expect(main()?.getAttribute('data-screen')).toBe(key);
    const stub = await screen.findByRole('heading', undefined, LAZY);
    expect(stub.closest('[data-screen-stub]')?.getAttribute('data-screen-stub')).toBe(name);
    expect(document.querySelectorAll('[data-screen-stub]')).toHaveLength(1);
  });

  it('puts the home screen into a centred scrolling column, and no other screen', async () => {
    renderAt('/overview');
    await screen.findByRole('heading', { name: 'Home' }, LAZY);
    const column = document.querySelector('[data-screen-stub="Home"]')?.parentElement;
    expect(column?.className).toContain('mx-auto');
    expect(column?.parentElement?.className).toContain('overflow-y-auto');
    cleanup();
    renderAt(`/${SPACE}/tasks`);
    await screen.findByRole('heading', { name: 'Tasks' }, LAZY);
    expect(document.querySelector('[data-screen-stub="Tasks"]')?.parentElement).toBe(main());
  });

  it.each<[string, string, string]>([
    ['/chats', 'ChatLoader', 'FullChat'],
    [`/${SPACE}/tasks`, 'TasksLoader', 'Tasks'],
    [`/${SPACE}/docs`, 'DocsLoader', 'Docs'],
    [`/${SPACE}/files`, 'FilesLoader', 'Files'],
    [`/${SPACE}/meets`, 'MeetsLoader', 'Meeting'],
    ['/overview', 'HomeLoader', 'Home'],
    [`/${SPACE}/profile`, 'no', 'Profile'],
  ])(
    'on %s shows the %s skeleton while the code loads, then the screen',
    async (path, loader, name) => {
      // A fresh module: its screens have not been loaded yet.
      vi.resetModules();
      const fresh = await import('./Mainscreen');
      renderAt(path, fresh.Mainscreen);
      const shown = [...document.querySelectorAll('[data-loader]')].map((node) =>
        node.getAttribute('data-loader'),
      );
      expect(shown).toEqual(loader === 'no' ? [] : [loader]);
      await vi.waitFor(
        () => expect(document.querySelector(`[data-screen-stub="${name}"]`)).not.toBeNull(),
        LAZY,
      );
      expect(document.querySelector('[data-loader]')).toBeNull();
    },
  );
});
