/**
 * A stand-in for the desktop shell's page global `__DESKTOP_SHELL__` that records
 * every command and answers the way the shell does: the same refusals ("not
 * permitted" for the window setters and for links outside https, http and mailto),
 * the same window, image and tray handles, the same events.
 *
 * `installFakeShell` refers to nothing outside itself, so Playwright can run it in a
 * page before the page's own scripts (`page.addInitScript(installFakeShell, options)`,
 * see e2e/helpers/fake-shell.ts); vitest calls it directly.
 */

export interface FakeImage {
  width: number;
  height: number;
  rgba: number[];
}

export interface FakeShellOptions {
  /** The calling window's label. Default "main". */
  label?: string;
  /** Labels of the windows already open. Default: the caller's own. */
  windows?: string[];
  /** Whether the tray icon `main-tray` exists. Default true. */
  tray?: boolean;
  /** The default window icon. Default: a 32 by 32 picture of four coloured quarters. */
  defaultIcon?: FakeImage;
  /** Commands that fail on every call, with the reason they give. */
  fail?: Record<string, string>;
  /** Per command, how many milliseconds its first, second… call takes; later calls answer at once. */
  delays?: Record<string, number[]>;
}

export interface FakeShellCall {
  command: string;
  args: Record<string, unknown>;
}

/** What the page did to the shell, as plain data. */
export interface FakeShellRecord {
  calls: FakeShellCall[];
  /** Labels of every window, in the order they opened. */
  labels: string[];
  /** Windows the page opened. */
  created: Array<{ label: string; url: string; title?: string }>;
  /** Addresses handed to the user's default application. */
  opened: string[];
  badgeCount: number | null;
  overlay: FakeImage | null;
  /** The tray picture; null while it is the default icon. */
  trayIcon: FakeImage | null;
  tooltip: string;
  /** Image and tray handles the page holds. */
  openHandles: number;
  listeners: Array<{ event: string; target: string }>;
}

export interface FakeShell {
  /** A copy of what has happened so far. */
  record(): FakeShellRecord;
  /** Sends a shell event for the window `target` (the caller's own by default). */
  emit(event: string, target?: string, payload?: unknown): void;
  /** Removes the fake from the page. */
  uninstall(): void;
}

declare global {
  interface Window {
    __FAKE_SHELL__?: FakeShell;
  }
}

export function installFakeShell(options: FakeShellOptions = {}, page: Window = window): FakeShell {
  const NOT_PERMITTED = 'not permitted';
  const NOT_SUPPORTED = 'not supported on this platform';
  const ownLabel = options.label ?? 'main';

  const quarters = (): FakeImage => {
    const colours = [
      [30, 90, 220, 255],
      [20, 160, 60, 255],
      [250, 190, 20, 255],
      [130, 40, 160, 255],
    ];
    const rgba: number[] = [];
    for (let y = 0; y < 32; y++) {
      for (let x = 0; x < 32; x++)
        rgba.push(...(colours[(y < 16 ? 0 : 2) + (x < 16 ? 0 : 1)] ?? []));
    }
    return { width: 32, height: 32, rgba };
  };
  const defaultIcon = options.defaultIcon ?? quarters();

  type Handle = { kind: 'image'; image: FakeImage } | { kind: 'tray'; id: string };
  const handles = new Map<number, Handle>();
  let nextHandle = 1;
  const listeners: Array<{
    id: number;
    event: string;
    target: string;
    callback: (message: unknown) => void;
  }> = [];
  let nextListener = 1;
  const delays: Record<string, number[]> = {};
  for (const [command, times] of Object.entries(options.delays ?? {})) delays[command] = [...times];

  const state: FakeShellRecord = {
    calls: [],
    labels: [...(options.windows ?? [ownLabel])],
    created: [],
    opened: [],
    badgeCount: null,
    overlay: null,
    trayIcon: null,
    tooltip: 'Halvenrod',
    openHandles: 0,
    listeners: [],
  };
  const copy = <T>(value: T): T => JSON.parse(JSON.stringify(value)) as T;

  const addHandle = (handle: Handle) => {
    const rid = nextHandle++;
    handles.set(rid, handle);
    return rid;
  };
  const image = (rid: unknown): FakeImage => {
    const found = handles.get(Number(rid));
    if (found?.kind !== 'image') throw new Error('no such image');
    return found.image;
  };
  const tray = (rid: unknown) => {
    const found = handles.get(Number(rid));
    if (found?.kind !== 'tray') throw new Error('no such tray icon');
    return found;
  };
  const text = (args: Record<string, unknown>, name: string): string => {
    const value = args[name];
    if (typeof value !== 'string') throw new Error(`missing text argument "${name}"`);
    return value;
  };
  const inOpenScope = (url: string) => {
    try {
      return ['https:', 'http:', 'mailto:'].includes(new URL(url).protocol);
    } catch {
      return false;
    }
  };

  const emit = (event: string, target: string = ownLabel, payload: unknown = null) => {
    for (const listener of [...listeners]) {
      if (listener.event !== event) continue;
      if (listener.target ? listener.target !== target : target !== ownLabel) continue;
      listener.callback({ event, id: listener.id, payload });
    }
  };

  // Each answer is what the shell's command gives; a thrown error is its refusal.
  const commands: Record<string, (args: Record<string, unknown>) => unknown> = {
    'plugin:window|get_all_windows': () => [...state.labels],
    'plugin:window|show': () => {
      throw new Error(NOT_PERMITTED);
    },
    'plugin:window|set_focus': () => {
      throw new Error(NOT_PERMITTED);
    },
    'plugin:webview|create_webview_window': (args) => {
      const given = (args.options ?? args) as Record<string, unknown>;
      const label = typeof given.label === 'string' ? given.label : '';
      if (!/^[A-Za-z0-9_:/-]+$/.test(label)) throw new Error(`invalid window label "${label}"`);
      const url = typeof given.url === 'string' ? given.url : '';
      if (!/^(https?|hvapp):\/\//i.test(url)) {
        throw new Error('windows open only http, https and embedded pages');
      }
      if (state.labels.includes(label)) {
        const reason = `a window labelled "${label}" already exists`;
        emit('shell://error', label, reason);
        throw new Error(reason);
      }
      state.labels.push(label);
      state.created.push({
        label,
        url,
        ...(typeof given.title === 'string' ? { title: given.title } : {}),
      });
      // The shell announces the window after its answer.
      setTimeout(() => emit('shell://created', label), 0);
      return null;
    },
    'plugin:opener|open_url': (args) => {
      const url = text(args, 'url');
      if (!inOpenScope(url)) throw new Error(NOT_PERMITTED);
      state.opened.push(url);
      return null;
    },
    'plugin:window|set_badge_count': (args) => {
      state.badgeCount = typeof args.count === 'number' && args.count > 0 ? args.count : null;
      return null;
    },
    'plugin:window|set_overlay_icon': (args) => {
      state.overlay = args.icon === null || args.icon === undefined ? null : copy(image(args.icon));
      return null;
    },
    'plugin:app|default_window_icon': () => addHandle({ kind: 'image', image: defaultIcon }),
    'plugin:image|new': (args) => {
      const width = Number(args.width);
      const height = Number(args.height);
      const rgba = args.rgba;
      if (
        !Array.isArray(rgba) ||
        !(width > 0 && height > 0) ||
        rgba.length !== width * height * 4
      ) {
        throw new Error("the pixels do not match the image's size");
      }
      return addHandle({ kind: 'image', image: { width, height, rgba: rgba.map(Number) } });
    },
    'plugin:image|size': (args) => {
      const { width, height } = image(args.rid);
      return { width, height };
    },
    'plugin:image|rgba': (args) => [...image(args.rid).rgba],
    'plugin:image|from_path': () => {
      throw new Error(NOT_PERMITTED);
    },
    'plugin:tray|get_by_id': (args) =>
      text(args, 'id') === 'main-tray' && options.tray !== false
        ? addHandle({ kind: 'tray', id: 'main-tray' })
        : null,
    'plugin:tray|set_icon': (args) => {
      tray(args.rid);
      state.trayIcon =
        args.icon === null || args.icon === undefined ? null : copy(image(args.icon));
      return null;
    },
    'plugin:tray|set_tooltip': (args) => {
      tray(args.rid);
      state.tooltip = typeof args.tooltip === 'string' ? args.tooltip : '';
      return null;
    },
    'plugin:resources|close': (args) => {
      if (!handles.delete(Number(args.rid))) throw new Error('no such handle');
      return null;
    },
    'plugin:event|listen': (args) => {
      const id = nextListener++;
      listeners.push({
        id,
        event: text(args, 'event'),
        target: typeof args.target === 'string' ? args.target : '',
        callback: args.callback as (message: unknown) => void,
      });
      return id;
    },
    'plugin:event|unlisten': (args) => {
      const at = listeners.findIndex((l) => l.id === args.eventId);
      if (at >= 0) listeners.splice(at, 1);
      return null;
    },
  };

  const invoke = async (command: string, args: Record<string, unknown> = {}): Promise<unknown> => {
    const recorded = { ...args };
    delete recorded.callback;
    state.calls.push({ command: String(command), args: copy(recorded) });
    const wait = delays[command]?.shift() ?? 0;
    if (wait > 0) await new Promise((resolve) => setTimeout(resolve, wait));
    const refusal = options.fail?.[command];
    if (refusal !== undefined) throw new Error(refusal);
    const handler = commands[command];
    if (!handler) throw new Error(NOT_SUPPORTED);
    return handler(args);
  };

  const shell = Object.freeze({
    invoke: (command: string, args?: Record<string, unknown>) => invoke(command, args ?? {}),
    async listen(
      event: string,
      callback: (message: unknown) => void,
      listenOptions?: { target?: string },
    ) {
      const eventId = await invoke('plugin:event|listen', {
        event,
        target: listenOptions?.target ?? null,
        callback,
      });
      return () => invoke('plugin:event|unlisten', { event, eventId });
    },
  });

  const fake: FakeShell = {
    record: () => ({
      ...copy({ ...state, openHandles: 0, listeners: [] }),
      openHandles: handles.size,
      listeners: listeners.map(({ event, target }) => ({ event, target })),
    }),
    emit,
    uninstall: () => {
      delete page.__DESKTOP_SHELL__;
      delete page.__FAKE_SHELL__;
    },
  };
  // Configurable, unlike the shell's own, so that a test can take it away again.
  Object.defineProperty(page, '__DESKTOP_SHELL__', { value: shell, configurable: true });
  Object.defineProperty(page, '__FAKE_SHELL__', { value: fake, configurable: true });
  return fake;
}
