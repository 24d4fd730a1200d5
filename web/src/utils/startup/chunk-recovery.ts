import { safeGetItem, safeRemoveItem, safeSetItem } from '../helpers/safe-storage';

/** Per-tab flag: "true" while a reload caused by a chunk error has not been followed by success. */
export const RELOAD_ATTEMPTED_KEY = 'app-reload-attempted';
/** What the pending reload was for: the failed import's source, or "page" for the page-wide listener. */
export const RELOAD_SOURCE_KEY = 'app-reload-chunk';
export const PAGE_SOURCE = 'page';
export const RETRY_DELAY_MS = 1000;

const STALE_CHUNK_TEXTS = [
  'Failed to fetch dynamically imported module',
  'Importing a module script failed',
  'error loading dynamically imported module',
];

export function errorMessage(value: unknown): string {
  if (value instanceof Error) return value.message;
  if (typeof value === 'object' && value !== null && 'message' in value) {
    const { message } = value;
    if (typeof message === 'string') return message;
  }
  return String(value);
}

/** Errors that the page-wide listener treats as code of an older build. */
export function isStaleChunkError(message: string): boolean {
  return STALE_CHUNK_TEXTS.some((text) => message.includes(text));
}

/** Errors that a lazy import retries: the stale-chunk texts, plain network failures, any "chunk". */
export function isLazyChunkError(message: string): boolean {
  return (
    isStaleChunkError(message) ||
    message.includes('Failed to fetch') ||
    message.toLowerCase().includes('chunk')
  );
}

/**
 * A chunk that still fails after its retries and the one reload the tab allows; it reaches the
 * error boundary, which offers to try again instead of reloading on its own.
 */
export class ChunkLoadError extends Error {
  constructor(cause: unknown) {
    super(errorMessage(cause), { cause });
    this.name = 'ChunkLoadError';
  }
}

export function isChunkLoadError(error: unknown): boolean {
  return error instanceof ChunkLoadError;
}

export type LazyFailureAction = 'retry' | 'reload' | 'fail' | 'pass';

/**
 * What a failed lazy import does next: wait and retry, reload the page for the latest build,
 * give up (the tab already reloaded once for a chunk error) or pass an ordinary error on.
 */
export function lazyFailureAction(
  error: unknown,
  retriesLeft: number,
  reloadAttempted: boolean,
): LazyFailureAction {
  if (!isLazyChunkError(errorMessage(error))) return 'pass';
  if (retriesLeft > 0) return 'retry';
  return reloadAttempted ? 'fail' : 'reload';
}

// Replaced in tests: jsdom cannot reload, and its location cannot be stubbed.
export const pageControl = {
  reload: (): void => window.location.reload(),
  sleep: (ms: number): Promise<void> => new Promise((resolve) => setTimeout(resolve, ms)),
};

export function reloadAttempted(): boolean {
  return safeGetItem(RELOAD_ATTEMPTED_KEY, 'session') !== null;
}

/**
 * Remembers the reload before it happens; false when the tab cannot remember it, since a reload
 * that is not remembered would repeat on every load.
 */
function markReload(source: string): boolean {
  if (!safeSetItem(RELOAD_ATTEMPTED_KEY, 'true', 'session')) return false;
  safeSetItem(RELOAD_SOURCE_KEY, source, 'session');
  return true;
}

// The page-wide listener cannot tell which import failed, so its flag lasts for the tab.
function settleReload(source: string): void {
  if (!reloadAttempted()) return;
  if (safeGetItem(RELOAD_SOURCE_KEY, 'session') !== source) return;
  safeRemoveItem(RELOAD_ATTEMPTED_KEY, 'session');
  safeRemoveItem(RELOAD_SOURCE_KEY, 'session');
}

const never = <T>(): Promise<T> => new Promise<T>(() => {});

/**
 * Wraps a lazy import: a chunk error is retried after a second, then the page reloads once for
 * the latest build. A chunk still missing after that reload reaches the error boundary as a
 * `ChunkLoadError` rather than reloading again, so a lost network never turns into a reload loop.
 */
export function lazyWithRetry<T>(componentImport: () => Promise<T>, retries = 1): () => Promise<T> {
  // The import's source names its chunk, and stays the same across reloads of one build.
  const source = String(componentImport);
  const attempt = async (retriesLeft: number): Promise<T> => {
    let module: T;
    try {
      module = await componentImport();
    } catch (error) {
      switch (lazyFailureAction(error, retriesLeft, reloadAttempted())) {
        case 'retry':
          console.warn(`Chunk loading failed, retrying... (${retriesLeft} attempts left)`);
          await pageControl.sleep(RETRY_DELAY_MS);
          return attempt(retriesLeft - 1);
        case 'reload':
          if (markReload(source)) {
            console.warn(
              'Chunk loading failed after retries. Reloading page to fetch latest version...',
            );
            pageControl.reload();
            return never<T>();
          }
          throw new ChunkLoadError(error);
        case 'fail':
          throw new ChunkLoadError(error);
        case 'pass':
          throw error;
      }
    }
    settleReload(source);
    return module;
  };
  return () => attempt(retries);
}

function handleStale(message: string, event: Event): void {
  if (!isStaleChunkError(message)) return;
  event.preventDefault();
  if (reloadAttempted()) return;
  if (!markReload(PAGE_SOURCE)) return;
  console.warn('Detected stale chunk. Reloading...');
  pageControl.reload();
}

/** Reloads once per tab when a chunk error of an older build escapes every handler. */
export function handleChunkLoadErrors(target: Window = window): () => void {
  const onError = (event: ErrorEvent) => handleStale(event.message ?? '', event);
  const onRejection = (event: PromiseRejectionEvent) =>
    handleStale(errorMessage(event.reason), event);
  target.addEventListener('error', onError);
  target.addEventListener('unhandledrejection', onRejection);
  return () => {
    target.removeEventListener('error', onError);
    target.removeEventListener('unhandledrejection', onRejection);
  };
}
