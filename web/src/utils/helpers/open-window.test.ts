import { afterEach, beforeEach, describe, expect, it, vi, type MockInstance } from 'vitest';
import { installFakeShell, type FakeShell, type FakeShellOptions } from '../../test/fake-shell';
import { generateWindowLabel, meetingWindowOptions, openWindow } from './open-window';

let fake: FakeShell | undefined;
const inShell = (options?: FakeShellOptions) => (fake = installFakeShell(options));
let log: MockInstance<typeof console.log>;
let warn: MockInstance<typeof console.warn>;
let error: MockInstance<typeof console.error>;
let browserOpen: MockInstance<typeof window.open>;
const handle = { name: 'the new tab' } as unknown as Window;

beforeEach(() => {
  log = vi.spyOn(console, 'log').mockImplementation(() => undefined);
  warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  error = vi.spyOn(console, 'error').mockImplementation(() => undefined);
  browserOpen = vi.spyOn(window, 'open').mockReturnValue(handle);
});
afterEach(() => {
  fake?.uninstall();
  fake = undefined;
  vi.restoreAllMocks();
});

const commands = () => fake?.record().calls.map((call) => call.command) ?? [];
// Until the shell's last answer and the window's created event have come.
const settled = () => new Promise((resolve) => setTimeout(resolve, 20));
// Wraps the fake so that its window list never shows the windows it opened.
function installStaleListing(real: NonNullable<Window['__DESKTOP_SHELL__']>) {
  Object.defineProperty(window, '__DESKTOP_SHELL__', {
    configurable: true,
    value: {
      invoke: (command: string, args?: Record<string, unknown>) =>
        command === 'plugin:window|get_all_windows'
          ? Promise.resolve(['main'])
          : real.invoke(command, args),
      listen: real.listen.bind(real),
    },
  });
}
const room = meetingWindowOptions('r1', 'https://team.halvenrod.localhost');

describe('where a window opens', () => {
  it.each([
    ['browser', 'native-window', 'a browser tab', []],
    ['browser', 'external', 'a browser tab', []],
    [
      'shell',
      'native-window',
      'a shell window',
      [
        'plugin:window|get_all_windows',
        'plugin:event|listen',
        'plugin:event|listen',
        'plugin:webview|create_webview_window',
        'plugin:event|unlisten',
        'plugin:event|unlisten',
      ],
    ],
    ['shell', 'external', 'the default application', ['plugin:opener|open_url']],
  ] as const)('in the %s, %s opens %s', async (runtime, mode, _where, expected) => {
    if (runtime === 'shell') inShell();
    const url = 'https://team.halvenrod.localhost/meetingroom/r1';
    const answer = openWindow({
      url,
      mode,
      label: 'meeting-r1',
      title: 'Meeting',
      features: 'popup',
    });
    await settled();
    expect(commands()).toEqual(expected);
    expect(log).toHaveBeenCalledWith('[openWindow]', {
      runtime: runtime === 'shell' ? 'desktop' : 'browser',
      mode,
      url,
    });
    if (runtime === 'browser') {
      expect(answer).toBe(handle);
      expect(browserOpen).toHaveBeenCalledWith(url, '_blank', 'popup');
      return;
    }
    expect(answer).toBeNull();
    expect(browserOpen).not.toHaveBeenCalled();
    const record = fake!.record();
    if (mode === 'external') {
      expect(record.opened).toEqual([url]);
      expect(record.created).toEqual([]);
    } else {
      expect(record.created).toEqual([{ label: 'meeting-r1', url, title: 'Meeting' }]);
      expect(record.calls.find((c) => c.command.includes('create_webview_window'))?.args).toEqual({
        options: { label: 'meeting-r1', url, title: 'Meeting', focus: true, visible: true },
      });
      expect(record.opened).toEqual([]);
      // Listened once: the created event came and both listeners are gone.
      expect(record.listeners).toEqual([]);
      expect(log).toHaveBeenCalledWith('[openWindow] window created:', 'meeting-r1');
    }
    expect(warn).not.toHaveBeenCalled();
    expect(error).not.toHaveBeenCalled();
  });

  it('passes a browser target through and answers a blocked pop-up as null', () => {
    browserOpen.mockReturnValue(null);
    expect(openWindow({ url: 'https://example.org/', target: 'docs' })).toBeNull();
    expect(browserOpen).toHaveBeenCalledWith('https://example.org/', 'docs', undefined);
  });

  it('never throws, even when the browser refuses to open anything', () => {
    browserOpen.mockImplementation(() => {
      throw new DOMException('blocked', 'SecurityError');
    });
    expect(openWindow({ url: 'https://example.org/' })).toBeNull();
    expect(warn).toHaveBeenCalledWith('[openWindow] failed:', expect.any(DOMException));
  });
});

describe('meeting windows in the shell', () => {
  it('opens a meeting once; a second open logs the two refusals and leaves the window alone', async () => {
    inShell();
    openWindow(room);
    await settled();
    const before = fake!.record();
    openWindow(room);
    await settled();
    const after = fake!.record();
    expect(after.labels).toEqual(['main', 'meeting-r1']);
    expect(after.created).toHaveLength(1);
    expect(after.calls.slice(before.calls.length).map((c) => [c.command, c.args])).toEqual([
      ['plugin:window|get_all_windows', {}],
      ['plugin:window|show', { label: 'meeting-r1' }],
      ['plugin:window|set_focus', { label: 'meeting-r1' }],
    ]);
    expect(warn.mock.calls).toEqual([
      ['[openWindow] show failed:', new Error('not permitted')],
      ['[openWindow] setFocus failed:', new Error('not permitted')],
    ]);
    expect(error).not.toHaveBeenCalled();
  });

  it('an existing meeting label opens nothing new', async () => {
    inShell({ windows: ['main', 'meeting-r1'] });
    expect(openWindow(room)).toBeNull();
    await settled();
    expect(commands()).not.toContain('plugin:webview|create_webview_window');
    expect(warn.mock.calls.map(([text]) => String(text))).toEqual([
      '[openWindow] show failed:',
      '[openWindow] setFocus failed:',
    ]);
  });

  it('logs a failed window listing and opens nothing', async () => {
    inShell({ fail: { 'plugin:window|get_all_windows': 'the window list is unavailable' } });
    openWindow(room);
    await settled();
    expect(commands()).toEqual(['plugin:window|get_all_windows']);
    expect(warn).toHaveBeenCalledWith(
      '[openWindow] getByLabel failed:',
      new Error('the window list is unavailable'),
    );
  });

  it('logs a creation refused for a label that another open just took, once', async () => {
    // Both opens find no window; the first one's creation is slower and loses.
    inShell({ delays: { 'plugin:webview|create_webview_window': [5] } });
    openWindow(room);
    openWindow(room);
    await settled();
    expect(fake!.record().created).toHaveLength(1);
    expect(error).toHaveBeenCalledTimes(1);
    expect(error.mock.calls[0]?.map(String)).toEqual([
      '[openWindow] creating the window failed:',
      'meeting-r1',
      'Error: a window labelled "meeting-r1" already exists',
    ]);
    expect(fake!.record().listeners).toEqual([]);
  });

  it("logs the shell's creation error event once", async () => {
    // The window list is out of date: the shell already has the label.
    inShell();
    const real = window.__DESKTOP_SHELL__!;
    installStaleListing(real);
    openWindow(room);
    await settled();
    openWindow(room);
    await settled();
    expect(error.mock.calls).toEqual([
      [
        '[openWindow] window creation failed:',
        'meeting-r1',
        'a window labelled "meeting-r1" already exists',
      ],
    ]);
    expect(fake!.record().listeners).toEqual([]);
  });

  it('logs a refused address as an error and stops listening', async () => {
    inShell();
    openWindow({ url: 'file:///etc/passwd', mode: 'native-window', label: 'meeting-x' });
    await settled();
    expect(error).toHaveBeenCalledWith(
      '[openWindow] creating the window failed:',
      'meeting-x',
      new Error('windows open only http, https and embedded pages'),
    );
    expect(fake!.record().listeners).toEqual([]);
  });

  it('names an unlabelled window after the time and a random fraction', async () => {
    expect(generateWindowLabel(1766318400000, 0.75)).toBe('window-1766318400000-c');
    inShell();
    openWindow({ url: 'https://team.halvenrod.localhost/x', mode: 'native-window' });
    await settled();
    expect(fake!.record().created[0]?.label).toMatch(/^window-\d+-[0-9a-f]+$/);
  });
});

describe('links in the shell', () => {
  it.each(['https://example.org/a', 'http://example.org/b', 'mailto:someone@example.org'])(
    'hands %s to the default application',
    async (url) => {
      inShell();
      openWindow({ url });
      await settled();
      expect(fake!.record().opened).toEqual([url]);
      expect(log).toHaveBeenCalledWith('[openWindow] opened in the default application:', url);
    },
  );

  it.each(['tel:+15550100', 'file:///etc/passwd'])(
    "%s is refused by the opener's scope and only logged",
    async (url) => {
      inShell();
      expect(openWindow({ url })).toBeNull();
      await settled();
      expect(fake!.record().opened).toEqual([]);
      expect(browserOpen).not.toHaveBeenCalled();
      expect(warn).toHaveBeenCalledWith(
        '[openWindow] open_url failed:',
        new Error('not permitted'),
      );
    },
  );
});
