/**
 * Starts loading the code of the main screen a path shows, from the screen table the caller
 * hands in (the screens live above this layer). A failure is ignored: the screen's own lazy
 * loading tries again when it is shown.
 */
export async function preloadRouteChunk<Screen extends string>(
  chunks: Readonly<Record<Screen, () => Promise<unknown>>>,
  screenAt: (pathname: string) => Screen,
  pathname: string = window.location.pathname,
): Promise<void> {
  try {
    await chunks[screenAt(pathname)]();
  } catch {
    // Retried by the screen's lazy loading.
  }
}
