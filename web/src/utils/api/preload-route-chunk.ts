import type { ComponentType } from 'react';
import { parseRoute } from './route-info';

export type RouteScreen = 'chats' | 'tasks' | 'docs' | 'files' | 'meets' | 'profile' | 'home';

/** A main screen's module, as the screen dispatch renders it. */
export type ScreenModule = { default: ComponentType };

/**
 * How each main screen's code is loaded. The screen dispatch imports the screens through the
 * same functions, so a preloaded chunk is the one it renders.
 */
export const SCREEN_CHUNKS: Record<RouteScreen, () => Promise<ScreenModule>> = {
  chats: () => import('../../components/Dashboard/Chat/FullChat'),
  tasks: () => import('../../components/Dashboard/Mainscreen/Tasks'),
  docs: () => import('../../components/Dashboard/Mainscreen/Docs'),
  files: () => import('../../components/Dashboard/Mainscreen/Files'),
  meets: () => import('../../components/Dashboard/Mainscreen/Meeting'),
  profile: () => import('../../components/Dashboard/Mainscreen/Profile'),
  home: () => import('../../components/Dashboard/Mainscreen/Home'),
};

const BY_CATEGORY: Record<string, RouteScreen> = {
  tasks: 'tasks',
  docs: 'docs',
  files: 'files',
  meets: 'meets',
  profile: 'profile',
};

/** The main screen for a path and the route's category: the full chat wins over any category. */
export function screenFor(pathname: string, category: string | undefined): RouteScreen {
  if (pathname.includes('/chats')) return 'chats';
  return (category && Object.hasOwn(BY_CATEGORY, category) && BY_CATEGORY[category]) || 'home';
}

/** The main screen a dashboard path shows. */
export function routeScreen(pathname: string): RouteScreen {
  return screenFor(pathname, parseRoute(pathname).category);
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
