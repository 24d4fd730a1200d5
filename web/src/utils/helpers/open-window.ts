import { invoke, isDesktopRuntime, listen, type WebviewWindowOptions } from './desktop-shell';

export type OpenWindowMode = 'external' | 'native-window';

export interface OpenWindowOptions {
  url: string;
  /** Browser target name; browsers only. */
  target?: string;
  /** Browser window features; browsers only. */
  features?: string;
  /** `native-window` opens a window of the desktop shell; "external" the user's default application. */
  mode?: OpenWindowMode;
  /** Label of the shell window; meeting rooms use `meeting-<room id>`. */
  label?: string;
  /** Title of the shell window. */
  title?: string;
}

/** A label for a shell window that nobody named; such a window gets no bridge. */
export function generateWindowLabel(now = Date.now(), random = Math.random()): string {
  return `window-${now}-${random.toString(16).slice(2)}`;
}

/** The address of a meeting room, on the page's own origin. */
export function meetingRoomUrl(roomId: string, origin = window.location.origin): string {
  return `${origin}/meetingroom/${roomId}`;
}

/** How the meeting entry points open a room: a shell window of its own, once per room. */
export function meetingWindowOptions(roomId: string, origin?: string): OpenWindowOptions {
  return {
    url: meetingRoomUrl(roomId, origin),
    mode: 'native-window',
    label: `meeting-${roomId}`,
    title: 'Meeting',
  };
}

/**
 * The one way to open another window or an outside link. In a browser it answers
 * the new window's handle; in the desktop shell nothing (the window, if any, opens
 * later). Never throws: failures are logged.
 */
export function openWindow(options: OpenWindowOptions): Window | null {
  const { url, target = '_blank', features, mode = 'external' } = options;
  const inShell = isDesktopRuntime();
  console.log('[openWindow]', { runtime: inShell ? 'desktop' : 'browser', mode, url });
  try {
    if (inShell && mode === 'native-window') {
      void openShellWindow(options.label ?? generateWindowLabel(), url, options.title);
      return null;
    }
    if (inShell) {
      void openExternally(url);
      return null;
    }
    return window.open(url, target, features);
  } catch (error) {
    console.warn('[openWindow] failed:', error);
    return null;
  }
}

async function openExternally(url: string): Promise<void> {
  try {
    await invoke('plugin:opener|open_url', { url });
    console.log('[openWindow] opened in the default application:', url);
  } catch (error) {
    // Addresses outside https, http and mailto end here: the opener's scope refuses them.
    console.warn('[openWindow] open_url failed:', error);
  }
}

async function openShellWindow(label: string, url: string, title?: string): Promise<void> {
  let labels: string[];
  try {
    labels = await invoke('plugin:window|get_all_windows');
  } catch (error) {
    console.warn('[openWindow] getByLabel failed:', error);
    return;
  }
  if (labels.includes(label)) {
    // The permission set refuses both: the open window stays where it is.
    try {
      await invoke('plugin:window|show', { label });
    } catch (error) {
      console.warn('[openWindow] show failed:', error);
    }
    try {
      await invoke('plugin:window|set_focus', { label });
    } catch (error) {
      console.warn('[openWindow] setFocus failed:', error);
    }
    return;
  }

  // The shell announces the window after answering, so listen before asking.
  const watch = await watchCreation(label);
  const options: WebviewWindowOptions = { label, url, focus: true, visible: true };
  if (title !== undefined) options.title = title;
  try {
    await invoke('plugin:webview|create_webview_window', { options });
  } catch (error) {
    // Logged here unless the error event already was; a created event may have come
    // for another open of the same label.
    if (watch.outcome() !== 'error') {
      console.error('[openWindow] creating the window failed:', label, error);
    }
    watch.stop();
  }
}

type CreationOutcome = 'created' | 'error' | 'stopped' | undefined;

// Listens once for the new window's created or error event, whichever comes first.
async function watchCreation(
  label: string,
): Promise<{ outcome: () => CreationOutcome; stop: () => void }> {
  const stops: Array<() => Promise<void>> = [];
  let outcome: CreationOutcome;
  const release = () => {
    for (const unlisten of stops.splice(0)) unlisten().catch(() => undefined);
  };
  const settle = (how: CreationOutcome) => {
    outcome ??= how;
    release();
  };
  const once = async (
    event: 'shell://created' | 'shell://error',
    log: (payload: unknown) => void,
  ) => {
    stops.push(
      await listen(
        event,
        (message) => {
          if (outcome) return;
          log(message.payload);
          settle(event === 'shell://created' ? 'created' : 'error');
        },
        { target: label },
      ),
    );
    // An event that came while this listener was being set up has settled it already.
    if (outcome) release();
  };
  try {
    await once('shell://created', () => console.log('[openWindow] window created:', label));
    await once('shell://error', (payload) =>
      console.error('[openWindow] window creation failed:', label, payload),
    );
  } catch (error) {
    console.warn('[openWindow] listening for the new window failed:', error);
  }
  return { outcome: () => outcome, stop: () => settle('stopped') };
}
