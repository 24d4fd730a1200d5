// A benchmark page: the real Tasks screen inside the application's providers over a warm
// cache ("board"), or the same names as plain divs with a drag done directly on the DOM
// ("plain"). `?scene=board|plain&columns=5&per=200`; the driver calls `window.__bench`.
import '../../src/index.css';
import '../../src/utils/startup/i18n';
import { ApolloClient, ApolloProvider, type NormalizedCacheObject } from '@apollo/client';
import { StrictMode, useLayoutEffect, type ReactNode } from 'react';
import { createRoot } from 'react-dom/client';
import { Link, MemoryRouter, Route, Routes } from 'react-router';
import Tasks from '../../src/components/Dashboard/Mainscreen/Tasks';
import {
  GET_PROJECTS,
  GET_STATES_PROJECT,
  GET_TAGS,
  GET_TASKS,
  GET_USERS,
} from '../../src/js/queries';
import { ThemeProvider } from '../../src/prismel/providers/ThemeProvider';
import { createCache } from '../../src/utils/startup/api/cache';
import { initializeTheme } from '../../src/utils/startup/theme';
import { type BoardData, ME, SPACE_ID, makeBoard } from './data';
import { benchLink } from './link';
import {
  columnsShow,
  dragAcross,
  idle,
  nextFrame,
  observeLongFrames,
  painted,
  whenDocument,
} from './measure';
import type { BenchPage } from './protocol';

const params = new URLSearchParams(window.location.search);
const scene = params.get('scene') === 'plain' ? 'plain' : 'board';
const columns = Number(params.get('columns') ?? 5);
const perColumn = Number(params.get('per') ?? 200);
const data = makeBoard(columns, perColumn);
const target = scene === 'board' ? `/${SPACE_ID}/tasks` : '/plain';
// The cards each column must show before the screen counts as painted: the first few, which
// any way of drawing a column draws first.
const FIRST_SHOWN = 5;
const firstIds = new Map(
  data.states.map((state) => [
    state.id,
    (data.tasks.get(state.id) ?? []).slice(0, FIRST_SHOWN).map((task) => task.id),
  ]),
);

/** Marks the measured screen's first commit. */
function Committed({ children }: { children: ReactNode }) {
  useLayoutEffect(() => {
    performance.mark('committed');
  }, []);
  return children;
}

function PlainBoard({ board }: { board: BoardData }) {
  return (
    <div className="flex min-h-0 flex-1 flex-row items-start gap-1.5 p-3">
      {board.states.map((state) => (
        <div
          key={state.id}
          data-column-id={state.id}
          className="flex max-h-full w-[270px] shrink-0 flex-col overflow-y-auto"
        >
          {(board.tasks.get(state.id) ?? []).map((task) => (
            <div key={task.id} data-item-id={task.id}>
              {String(task.name)}
            </div>
          ))}
        </div>
      ))}
    </div>
  );
}

/**
 * The least a drag can do: past 5 px a fixed copy follows the pointer by its transform, and
 * the pointer up moves the item into the column under it.
 */
function installDirectDrag(): void {
  let press: { item: HTMLElement; x: number; y: number } | null = null;
  let copy: HTMLElement | null = null;
  document.addEventListener('pointerdown', (event) => {
    const item = (event.target as Element).closest<HTMLElement>('[data-item-id]');
    if (item) press = { item, x: event.clientX, y: event.clientY };
  });
  document.addEventListener('pointermove', (event) => {
    if (!press) return;
    const dx = event.clientX - press.x;
    const dy = event.clientY - press.y;
    if (copy) {
      copy.style.transform = `translate3d(${dx}px, ${dy}px, 0)`;
      return;
    }
    if (Math.hypot(dx, dy) <= 5) return;
    const rect = press.item.getBoundingClientRect();
    copy = document.createElement('div');
    Object.assign(copy.style, {
      position: 'fixed',
      left: `${rect.left}px`,
      top: `${rect.top}px`,
      width: `${rect.width}px`,
      transform: 'translate3d(0px, 0px, 0)',
    });
    copy.append(press.item.cloneNode(true));
    document.body.append(copy);
    press.item.style.opacity = '0.3';
  });
  document.addEventListener('pointerup', (event) => {
    if (press && copy) {
      const column = [...document.querySelectorAll<HTMLElement>('[data-column-id]')].find(
        (element) => {
          const rect = element.getBoundingClientRect();
          return event.clientX >= rect.left && event.clientX < rect.right;
        },
      );
      if (column) {
        const before = [...column.children].find((child) => {
          const rect = child.getBoundingClientRect();
          return rect.top + rect.height / 2 > event.clientY;
        });
        column.insertBefore(press.item, before ?? null);
      }
      press.item.style.opacity = '';
      copy.remove();
    }
    press = null;
    copy = null;
  });
}

let client: ApolloClient<NormalizedCacheObject> | undefined;
const bench = benchLink(
  {
    GetStatesProject: () => data.states,
    GetTasksNew: ({ stateProject }) => data.tasks.get(String(stateProject)) ?? [],
    GetProjects: () => data.spaces,
    GetUsers: () => data.users,
    GetTags: () => data.tags,
  },
  () => client,
);

async function start(): Promise<void> {
  initializeTheme();
  document.cookie = `user=${encodeURIComponent(JSON.stringify({ id: ME }))}; path=/`;
  client = new ApolloClient({ link: bench.link, cache: createCache() });
  const space = { project: SPACE_ID };
  const network = { fetchPolicy: 'network-only' } as const;
  // The answers the screen's queries find in the cache: the same variables its columns ask
  // (their page size and offset are not part of the stored list's key), every row loaded.
  await Promise.all([
    client.query({ query: GET_STATES_PROJECT, variables: space, ...network }),
    client.query({ query: GET_PROJECTS, ...network }),
    client.query({ query: GET_USERS, ...network }),
    client.query({ query: GET_TAGS, variables: space, ...network }),
    ...data.states.map((state) =>
      client!.query({
        query: GET_TASKS,
        variables: { ...space, first: perColumn, skip: 0, stateProject: state.id },
        ...network,
      }),
    ),
  ]);
  bench.seal();
  if (scene === 'plain') installDirectDrag();

  const container = document.getElementById('root')!;
  container.style.height = '100vh';
  createRoot(container).render(
    <StrictMode>
      <ApolloProvider client={client}>
        <ThemeProvider>
          <MemoryRouter initialEntries={['/']}>
            <div className="flex h-screen flex-col">
              <Routes>
                <Route
                  path="/"
                  element={
                    <Link data-bench-start="" to={target}>
                      Open
                    </Link>
                  }
                />
                <Route
                  path="/plain"
                  element={
                    <Committed>
                      <PlainBoard board={data} />
                    </Committed>
                  }
                />
                <Route
                  path="/:project/:category?/:id?"
                  element={
                    <Committed>
                      <Tasks />
                    </Committed>
                  }
                />
              </Routes>
            </div>
          </MemoryRouter>
        </ThemeProvider>
      </ApolloProvider>
    </StrictMode>,
  );
  await whenDocument(() => document.querySelector('[data-bench-start]') !== null).catch(() => {
    // Rendered before the observer started.
  });
  await painted();
}

const long = observeLongFrames();

async function paint() {
  const link = document.querySelector<HTMLAnchorElement>('[data-bench-start]');
  if (!link) throw new Error('the start page is not shown');
  await nextFrame();
  await nextFrame();
  const shown = whenDocument(columnsShow(firstIds));
  performance.clearMarks();
  const started = performance.now();
  link.click();
  await shown;
  const end = await painted();
  const committed = performance.getEntriesByName('committed')[0];
  if (!committed) throw new Error('the screen never committed');
  return { committedMs: committed.startTime - started, paintedMs: end - started };
}

async function drag() {
  const [first, , third] = data.states;
  const moved = data.tasks.get(first!.id)![0]!;
  const card = document.querySelector(
    `[data-column-id="${first!.id}"] [data-item-id="${moved.id}"]`,
  );
  const column = document.querySelector(`[data-column-id="${third!.id}"]`);
  if (!card || !column) throw new Error('the first card or the third column is not shown');
  const from = card.getBoundingClientRect();
  const into = column.getBoundingClientRect();
  const start = { x: from.left + from.width / 2, y: from.top + from.height / 2 };
  // The columns' own requests end now, as a service's would have long before a drag; while
  // one is open the cache's changes do not reach its column.
  bench.answerQueries();
  // A drag starts on a settled board, as a person's would: the columns have read all of
  // their rows by then.
  await idle();
  await painted();
  await painted();
  try {
    return await dragAcross({
      id: moved.id,
      targetColumn: third!.id,
      from: start,
      to: { x: into.left + into.width / 2, y: start.y + 250 },
      activation: 8,
      moves: 120,
      long,
    });
  } finally {
    bench.answerEdits();
  }
}

const page: BenchPage = { ready: start(), paint, drag, sent: () => [...bench.sent] };
window.__bench = page;
