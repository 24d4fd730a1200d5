import { parseRoute } from './route-info';

export type RouteScreen = 'chats' | 'tasks' | 'docs' | 'files' | 'meets' | 'profile' | 'home';

/**
 * How each main screen's code is loaded. The screen dispatch imports the screens through the
 * same functions, so a preloaded chunk is the one it renders. Screens not built yet resolve at
 * once.
 */
export const SCREEN_CHUNKS: Record<RouteScreen, () => Promise<unknown>> = {
  chats: () => Promise.resolve(),
  tasks: () => Promise.resolve(),
  docs: () => Promise.resolve(),
  files: () => Promise.resolve(),
  meets: () => Promise.resolve(),
  profile: () => Promise.resolve(),
  home: () => Promise.resolve(),
};

const BY_CATEGORY: Record<string, RouteScreen> = {
  tasks: 'tasks',
  docs: 'docs',
  files: 'files',
  meets: 'meets',
  profile: 'profile',
};

/** The main screen a dashboard path shows. */
export function routeScreen(pathname: string): RouteScreen {
  if (pathname.startsWith('/chats')) return 'chats';
  const { category } = parseRoute(pathname);
  return (category && BY_CATEGORY[category]) || 'home';
}

/**
 * Starts loading the code of the current route's main screen. A failure is ignored: the
 * screen's own lazy loading tries again when it is shown.
 */
export async function preloadRouteChunk(
  pathname: string = window.location.pathname,
  chunks: Record<RouteScreen, () => Promise<unknown>> = SCREEN_CHUNKS,
): Promise<void> {
  try {
    await chunks[routeScreen(pathname)]();
  } catch {
    // Retried by the screen's lazy loading.
  }
}
