import { Suspense, lazy } from 'react';
import type { ComponentType, ReactNode } from 'react';
import { useLocation } from 'react-router';
import { useParams } from '../../../hooks/use-params';
import { lazyWithRetry } from '../../../utils/startup/chunk-recovery';
import {
  ChatLoader,
  DocsLoader,
  FilesLoader,
  HomeLoader,
  MeetsLoader,
  TasksLoader,
} from './Loaders';
import { SCREEN_CHUNKS, screenFor } from './screens';
import type { RouteScreen } from './screens';

interface ScreenRow {
  Screen: ComponentType;
  Loader: ComponentType | null;
}

// The start-up preload uses the same import functions, so the chunk it fetched is this one.
const SCREENS: Record<RouteScreen, ScreenRow> = {
  chats: { Screen: lazy(lazyWithRetry(SCREEN_CHUNKS.chats)), Loader: ChatLoader },
  profile: { Screen: lazy(lazyWithRetry(SCREEN_CHUNKS.profile)), Loader: null },
  tasks: { Screen: lazy(lazyWithRetry(SCREEN_CHUNKS.tasks)), Loader: TasksLoader },
  docs: { Screen: lazy(lazyWithRetry(SCREEN_CHUNKS.docs)), Loader: DocsLoader },
  files: { Screen: lazy(lazyWithRetry(SCREEN_CHUNKS.files)), Loader: FilesLoader },
  meets: { Screen: lazy(lazyWithRetry(SCREEN_CHUNKS.meets)), Loader: MeetsLoader },
  home: { Screen: lazy(lazyWithRetry(SCREEN_CHUNKS.home)), Loader: HomeLoader },
};

function HomeColumn({ children }: { children: ReactNode }) {
  return (
    <div className="h-full w-full overflow-y-auto">
      <div className="mx-auto flex w-full max-w-[1100px] flex-col px-6">{children}</div>
    </div>
  );
}

/** The dashboard's main screen, chosen from the path and the route's category. */
export function Mainscreen() {
  const { pathname } = useLocation();
  const { category } = useParams();
  const screen = screenFor(pathname, category);
  const { Screen, Loader } = SCREENS[screen];
  const content = (
    <Suspense fallback={Loader ? <Loader /> : null}>
      <Screen />
    </Suspense>
  );
  return (
    <main
      data-page="Dashboard"
      data-screen={screen}
      className="flex h-full min-w-0 flex-1 flex-col overflow-hidden"
    >
      {screen === 'home' ? <HomeColumn>{content}</HomeColumn> : content}
    </main>
  );
}

export default Mainscreen;
