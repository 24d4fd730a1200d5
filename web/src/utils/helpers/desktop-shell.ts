/** A handle the shell gives out for an image or a tray icon; it belongs to this window. */
export type Rid = number;

export interface ImageSize {
  width: number;
  height: number;
}

/** A picture as the shell's image commands take and give it: RGBA bytes, row by row. */
export interface RgbaImage extends ImageSize {
  rgba: ArrayLike<number>;
}

export interface WebviewWindowOptions {
  label: string;
  url: string;
  title?: string;
  focus?: boolean;
  visible?: boolean;
  width?: number;
  height?: number;
}

/** The commands the page sends, with their arguments and answers. */
export interface BridgeCommands {
  'plugin:window|get_all_windows': { args: undefined; result: string[] };
  'plugin:window|show': { args: { label: string }; result: null };
  'plugin:window|set_focus': { args: { label: string }; result: null };
  'plugin:webview|create_webview_window': { args: { options: WebviewWindowOptions }; result: null };
  'plugin:opener|open_url': { args: { url: string }; result: null };
  'plugin:window|set_badge_count': { args: { count: number | null }; result: null };
  'plugin:window|set_overlay_icon': { args: { icon: Rid | null }; result: null };
  'plugin:app|default_window_icon': { args: undefined; result: Rid };
  'plugin:image|new': { args: { rgba: number[]; width: number; height: number }; result: Rid };
  'plugin:image|size': { args: { rid: Rid }; result: ImageSize };
  'plugin:image|rgba': { args: { rid: Rid }; result: number[] };
  'plugin:tray|get_by_id': { args: { id: string }; result: Rid | null };
  'plugin:tray|set_icon': { args: { rid: Rid; icon: Rid | null }; result: null };
  'plugin:tray|set_tooltip': { args: { rid: Rid; tooltip: string }; result: null };
  'plugin:resources|close': { args: { rid: Rid }; result: null };
}

export type BridgeCommand = keyof BridgeCommands;

/** Events the shell sends: a window it opened for us, and our own window's focus. */
export type ShellEventName = 'shell://created' | 'shell://error' | 'shell://focus';

export interface ShellEvent<P = unknown> {
  event: string;
  id: number;
  payload: P;
}

/** What the shell installs on every page of its windows that may use the bridge. */
export interface DesktopShellGlobal {
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
  listen(
    event: string,
    callback: (message: ShellEvent) => void,
    options?: { target?: string },
  ): Promise<() => Promise<unknown>>;
}

declare global {
  interface Window {
    __DESKTOP_SHELL__?: DesktopShellGlobal;
  }
}

/** "not permitted" and "not supported on this platform" are the shell's own refusals. */
export const NOT_PERMITTED = 'not permitted';
export const NOT_SUPPORTED = 'not supported on this platform';

// A function, not a value: the shell installs its global before the page's first
// script, but tests install theirs after this module has loaded.
export function isDesktopRuntime(): boolean {
  return typeof window !== 'undefined' && window.__DESKTOP_SHELL__ !== undefined;
}

function shell(): DesktopShellGlobal {
  const found = typeof window === 'undefined' ? undefined : window.__DESKTOP_SHELL__;
  if (!found) throw new Error('the page is not running in the desktop shell');
  return found;
}

// The shell answers a refusal with its reason; keep that reason as the message
// whatever shape the web view gives it.
function asError(reason: unknown): Error {
  return reason instanceof Error ? reason : new Error(String(reason));
}

type ArgsOf<C extends BridgeCommand> = BridgeCommands[C]['args'];

/** Sends one command; the promise rejects with the shell's reason as the message. */
export async function invoke<C extends BridgeCommand>(
  command: C,
  ...args: ArgsOf<C> extends undefined ? [] : [ArgsOf<C>]
): Promise<BridgeCommands[C]['result']> {
  const bridge = shell();
  try {
    return (await bridge.invoke(command, args[0] ?? {})) as BridgeCommands[C]['result'];
  } catch (reason) {
    throw asError(reason);
  }
}

/**
 * Listens to a shell event, for the window labelled `target` or, without one, for
 * this page's own window. Answers the function that stops listening.
 */
export async function listen<P = unknown>(
  event: ShellEventName,
  callback: (message: ShellEvent<P>) => void,
  options: { target?: string } = {},
): Promise<() => Promise<void>> {
  const bridge = shell();
  try {
    const stop = await bridge.listen(event, callback as (message: ShellEvent) => void, options);
    return async () => {
      try {
        await stop();
      } catch (reason) {
        throw asError(reason);
      }
    };
  } catch (reason) {
    throw asError(reason);
  }
}
