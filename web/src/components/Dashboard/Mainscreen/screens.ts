import type { ComponentType } from 'react';
import { parseRoute } from '../../../utils/routes/parse-route';

export type RouteScreen = 'chats' | 'tasks' | 'docs' | 'files' | 'meets' | 'profile' | 'home';

/** A main screen's module, as the screen dispatch renders it. */
export type ScreenModule = { default: ComponentType };

/**
 * How each main screen's code is loaded. The start-up preload is handed the same functions,
 * so a preloaded chunk is the one the screen dispatch renders.
 */
export const SCREEN_CHUNKS: Record<RouteScreen, () => Promise<ScreenModule>> = {
  chats: () => import('../Chat/FullChat'),
  tasks: () => import('./Tasks'),
  docs: () => import('./Docs'),
  files: () => import('./Files'),
  meets: () => import('./Meeting'),
  profile: () => import('./Profile'),
  home: () => import('./Home'),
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

/** The main screen a dashboard path shows, before the router has matched it. */
export function routeScreen(pathname: string): RouteScreen {
  return screenFor(pathname, parseRoute(pathname).category);
}
