"""Real-window tests of the desktop shell.

Run under Xvfb and a private session bus (see the Makefile). The shell under test
embeds a configuration whose main window loads http://127.0.0.1:$HV_TEST_PORT/,
which these tests serve themselves.
"""

import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from gi.repository import Gio, GLib
import Xlib.error
from Xlib import X, XK, display, protocol
from Xlib.ext import xtest

SHELL = os.environ["HV_SHELL"]
PORT = int(os.environ["HV_TEST_PORT"])

PAGE = b"""<!doctype html><html><head><title>page</title></head><body>shell test page
<script>addEventListener('load', () => fetch('/loaded'));</script></body></html>"""


# The identifier of the test configuration, which notices name as their desktop entry.
TEST_IDENTIFIER = "com.halvenrod.desktop.test"

# Reports to the test go to /report/<what>?<detail>; the page is ready once it has
# painted, so that clicks reach it.
READY = b"""addEventListener('load', () => requestAnimationFrame(() => requestAnimationFrame(
  () => fetch('/report/ready?' + location.hostname))));"""

# The whole window is one target: a real click anywhere asks for permission (which
# needs a user gesture), then raises a notice with markup in its body.
NOTICE_PAGE = b"""<!doctype html><html><head><title>notice</title></head><body style="margin:0">
<div id="ask" style="position:fixed;inset:0">raise a notice</div>
<script>%s
document.getElementById('ask').addEventListener('click', async () => {
  const permission = await Notification.requestPermission();
  await fetch('/report/permission?' + permission);
  const notice = new Notification('Hello', {body: '<b>x</b> & y'});
  notice.onclick = () => fetch('/report/clicked');
});
</script></body></html>""" % READY

# The same page, moved to an origin the permission set does not know (the same
# server, named "localhost" instead of 127.0.0.1).
FOREIGN_NOTICE_PAGE = NOTICE_PAGE.replace(b"<script>", b"""<script>
if (location.hostname !== 'localhost') location.replace('http://localhost:' + location.port + '/');""", 1)

# Rows of LINK_ROW pixels, each a link of another kind.
LINK_ROW = 150
LINK_ROWS = ["blank", "open", "tel", "mail", "same"]
LINKS_PAGE = b"""<!doctype html><html><head><title>links</title>
<style>body { margin: 0 } a, div { display: block; height: %dpx }</style></head><body>
<a id="blank" href="https://links.example/new-window" target="_blank">new window</a>
<div id="open">window.open</div>
<a id="tel" href="tel:+15550100" target="_blank">call</a>
<a id="mail" href="mailto:someone@links.example">mail</a>
<a id="same" href="/next">next page</a>
<script>%s
document.getElementById('open').addEventListener('click', () => window.open('https://links.example/opened'));
</script></body></html>""" % (LINK_ROW, READY)


class PageServer(http.server.ThreadingHTTPServer):
    allow_reuse_address = True

    def __init__(self):
        self.requests = []
        self.pages = {"/": PAGE}
        super().__init__(("127.0.0.1", PORT), PageHandler)


class PageHandler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.server.requests.append((self.path, self.headers.get("User-Agent", "")))
        path = self.path.split("?", 1)[0]
        page = self.server.pages.get(path)
        known = page is not None or path == "/loaded" or path.startswith("/report/")
        body = page or b""
        self.send_response(200 if known else 404)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def watcher_first(test):
    """Runs the case with a notifier watcher on the bus before the shell starts."""
    test.watcher_first = True
    return test


def serving(page):
    """Runs the case with this page at "/" in place of the plain one."""
    def mark(test):
        test.page = page
        return test
    return mark


def notification_server_first(test):
    """Runs the case with a fake notification server on the bus before the shell starts."""
    test.notification_server_first = True
    return test


def fake_default_browser(test):
    """Runs the case with a default application for web, mail and telephone links that
    only writes down the addresses it is given."""
    test.fake_default_browser = True
    return test


def wait_for(predicate, what, timeout=15.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


class ShellTest(unittest.TestCase):
    def setUp(self):
        self.server = PageServer()
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.x = display.Display()
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        self.watcher = None
        self.notification_server = None
        self.shell = None
        # The indicator library's icon file goes under the runtime directory.
        self.runtime_dir = tempfile.mkdtemp()
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime_dir)
        try:
            self.start_shell()
        except BaseException:
            # unittest skips tearDown when setUp fails, and a shell left running would
            # take the next case's launch as a second launch of itself.
            self.tearDown()
            raise

    def start_shell(self):
        case = getattr(self, self._testMethodName)
        self.server.pages["/"] = getattr(case, "page", PAGE)
        if getattr(case, "watcher_first", False):
            self.start_watcher()
        if getattr(case, "notification_server_first", False):
            self.start_notification_server()
        if getattr(case, "fake_default_browser", False):
            self.install_fake_browser()
        # The command line is not the program's: an unknown option must not stop it.
        self.shell = subprocess.Popen([SHELL, "--no-such-option"], stderr=subprocess.PIPE, text=True,
                                      env=self.env)
        wait_for(lambda: any(w["mapped"] for w in self.windows()), "the main window")
        wait_for(lambda: self.bus_has(self.tray_name()), "the tray icon on the bus")

    def tearDown(self):
        if self.shell is not None:
            if self.shell.poll() is None:
                self.shell.kill()
            self.shell.wait()
            self.shell.stderr.close()
        if self.watcher is not None:
            self.watcher.kill()
            self.watcher.wait()
            self.watcher.stdout.close()
        if self.notification_server is not None:
            self.notification_server.kill()
            self.notification_server.wait()
        shutil.rmtree(self.runtime_dir)
        self.server.shutdown()
        self.server.server_close()
        self.x.close()

    # X11 views of the shell's windows.

    def windows(self):
        """The shell's toplevel windows (mapped or not) as the X server sees them."""
        pid_atom = self.x.intern_atom("_NET_WM_PID")
        type_atom = self.x.intern_atom("_NET_WM_WINDOW_TYPE")
        found = []
        for win in self.x.screen().root.query_tree().children:
            try:
                pid = win.get_full_property(pid_atom, X.AnyPropertyType)
                if pid is None or pid.value[0] != self.shell.pid:
                    continue
                # GDK's own helper windows carry the pid but no window type.
                if win.get_full_property(type_atom, X.AnyPropertyType) is None:
                    continue
                geometry = win.get_geometry()
                found.append({
                    "window": win,
                    "title": win.get_wm_name(),
                    "width": geometry.width,
                    "height": geometry.height,
                    "mapped": win.get_attributes().map_state == X.IsViewable,
                })
            except (Xlib.error.BadWindow, Xlib.error.BadDrawable):
                # Short-lived windows (of any program) can go between the listing
                # and the question.
                continue
        return found

    def main_window(self):
        windows = self.windows()
        self.assertEqual(len(windows), 1, windows)
        return windows[0]

    def request_close(self, win):
        """What a window manager sends when the user clicks the close button."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(
            window=win, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        win.send_event(event)
        self.x.flush()

    def click(self, x, y, modifier=None):
        """A real click of the left button at (x, y) in the main window, through the X
        server's test extension, with a modifier key ("Control_L", "Shift_L") held."""
        root = self.x.screen().root
        at = root.translate_coords(self.main_window()["window"], x, y)
        xtest.fake_input(self.x, X.MotionNotify, x=at.x, y=at.y)
        self.x.sync()
        time.sleep(0.1)
        key = self.x.keysym_to_keycode(XK.string_to_keysym(modifier)) if modifier else None
        if key:
            xtest.fake_input(self.x, X.KeyPress, key)
        xtest.fake_input(self.x, X.ButtonPress, 1)
        xtest.fake_input(self.x, X.ButtonRelease, 1)
        if key:
            xtest.fake_input(self.x, X.KeyRelease, key)
        self.x.sync()
        time.sleep(0.2)

    def click_link(self, row, modifier=None):
        self.click(100, LINK_ROWS.index(row) * LINK_ROW + LINK_ROW // 2, modifier)

    # What the page reported to the server.

    def reports(self, what):
        """The details of every /report/<what>?<detail> request, in order."""
        prefix = f"/report/{what}"
        return [path.partition("?")[2] for path, _ in self.server.requests
                if path.split("?", 1)[0] == prefix]

    def wait_until_ready(self, host="127.0.0.1"):
        wait_for(lambda: host in self.reports("ready"), f"the page on {host} to be ready")

    # The shell's own words.

    def stop_shell_for_stderr(self):
        self.shell.terminate()
        self.shell.wait(timeout=10)
        return self.shell.stderr.read()

    # The fake notification server.

    def start_notification_server(self):
        self.notification_log = os.path.join(self.runtime_dir, "notifications.log")
        self.notification_server = subprocess.Popen(
            [sys.executable, "-m", "dbusmock", "--template", "notification_daemon", "-l", self.notification_log],
            stdout=subprocess.DEVNULL)
        wait_for(lambda: self.bus_has("org.freedesktop.Notifications"), "the notification server")

    def call_notification_server(self, interface, method, args):
        return self.bus.call_sync("org.freedesktop.Notifications", "/org/freedesktop/Notifications", interface,
                                  method, args, None, Gio.DBusCallFlags.NONE, 5000, None).unpack()

    def notify_calls(self):
        """The arguments of every Notify the server received, in order."""
        calls = self.call_notification_server("org.freedesktop.DBus.Mock", "GetMethodCalls",
                                              GLib.Variant("(s)", ("Notify",)))[0]
        return [args for _, args in calls]

    def notification_server_log(self):
        with open(self.notification_log) as log:
            return log.read()

    def emit_action_invoked(self, notice_id, action):
        """What the server sends when the user clicks a notice or one of its actions."""
        self.call_notification_server(
            "org.freedesktop.DBus.Mock", "EmitSignal",
            GLib.Variant("(sssav)", ("org.freedesktop.Notifications", "ActionInvoked", "us",
                                     [GLib.Variant("u", notice_id), GLib.Variant("s", action)])))

    # The fake default browser.

    def install_fake_browser(self):
        data = os.path.join(self.runtime_dir, "data")
        config = os.path.join(self.runtime_dir, "config")
        os.makedirs(os.path.join(data, "applications"))
        os.makedirs(config)
        self.opened_log = os.path.join(self.runtime_dir, "opened.log")
        script = os.path.join(self.runtime_dir, "fake-browser")
        with open(script, "w") as out:
            out.write(f'#!/bin/sh\nprintf \'%s\\n\' "$1" >> {self.opened_log}\n')
        os.chmod(script, 0o755)
        schemes = ["http", "https", "mailto", "tel"]
        with open(os.path.join(data, "applications", "hv-fake-browser.desktop"), "w") as out:
            out.write("[Desktop Entry]\nType=Application\nName=Fake browser\nNoDisplay=true\n"
                      f"Exec={script} %u\n"
                      "MimeType=" + "".join(f"x-scheme-handler/{s};" for s in schemes) + "\n")
        with open(os.path.join(config, "mimeapps.list"), "w") as out:
            out.write("[Default Applications]\n" +
                      "".join(f"x-scheme-handler/{s}=hv-fake-browser.desktop\n" for s in schemes))
        self.env.update(XDG_DATA_HOME=data, XDG_CONFIG_HOME=config)

    def opened(self):
        """The addresses the fake browser was started with, in the order it wrote them."""
        if not os.path.exists(self.opened_log):
            return []
        with open(self.opened_log) as log:
            return log.read().splitlines()

    # D-Bus views of the tray icon.

    def tray_name(self):
        return f"org.kde.StatusNotifierItem-{self.shell.pid}-1"

    def bus_has(self, name):
        reply = self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                   "NameHasOwner", GLib.Variant("(s)", (name,)), None,
                                   Gio.DBusCallFlags.NONE, 2000, None)
        return reply.unpack()[0]

    def call_tray(self, path, interface, method, args):
        return self.bus.call_sync(self.tray_name(), path, interface, method, args, None,
                                  Gio.DBusCallFlags.NONE, 5000, None).unpack()

    def menu(self):
        """The tray menu's items as (dbusmenu id, label) pairs, in order."""
        _, (_, _, children) = self.call_tray("/MenuBar", "com.canonical.dbusmenu", "GetLayout",
                                             GLib.Variant("(iias)", (0, -1, ["label"])))
        return [(item_id, props.get("label")) for item_id, props, _ in children]

    def click_menu(self, label):
        item_id = next(i for i, text in self.menu() if text == label)
        self.call_tray("/MenuBar", "com.canonical.dbusmenu", "Event",
                       GLib.Variant("(isvu)", (item_id, "clicked", GLib.Variant("i", 0), 0)))

    def start_watcher(self):
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fake_watcher.py")
        self.watcher = subprocess.Popen([sys.executable, script], stdout=subprocess.PIPE, text=True)
        self.assertEqual(self.watcher.stdout.readline().strip(), "ready")

    def tray_objects(self):
        """Object paths the shell's bus connection exports, below the root."""
        def walk(path):
            xml = self.bus.call_sync(self.tray_name(), path, "org.freedesktop.DBus.Introspectable",
                                     "Introspect", None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE,
                                     5000, None).unpack()[0]
            found = []
            for node in Gio.DBusNodeInfo.new_for_xml(xml).nodes:
                child = path.rstrip("/") + "/" + node.path
                found += [child] + walk(child)
            return found
        return walk("/")

    def hide_by_closing(self):
        self.request_close(self.main_window()["window"])
        wait_for(lambda: not self.main_window()["mapped"], "the main window to hide")

    def assert_restored(self):
        wait_for(lambda: self.main_window()["mapped"], "the main window to come back")
        self.assertIsNone(self.shell.poll())

    # The cases.

    def test_one_main_window(self):
        main = self.main_window()
        self.assertEqual(main["title"], "Halvenrod")
        self.assertEqual((main["width"], main["height"]), (1600, 900))
        wait_for(lambda: any(path == "/loaded" for path, _ in self.server.requests), "the page to load")
        root = [agent for path, agent in self.server.requests if path == "/"]
        self.assertEqual(len(root), 1)
        self.assertIn("AppleWebKit", root[0])

    def test_close_hides_and_process_lives(self):
        self.hide_by_closing()
        time.sleep(0.5)
        self.assertIsNone(self.shell.poll(), "closing the main window ended the program")
        self.assertEqual(len(self.windows()), 1, "the main window was destroyed, not hidden")
        self.assertTrue(self.bus_has(self.tray_name()), "the tray icon went away")

    def test_tray_menu_over_dbus(self):
        self.assertEqual([label for _, label in self.menu()], ["Show Halvenrod", "Quit"])
        props = self.bus.call_sync(self.tray_name(), "/StatusNotifierItem", "org.freedesktop.DBus.Properties",
                                   "GetAll", GLib.Variant("(s)", ("org.kde.StatusNotifierItem",)), None,
                                   Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        self.assertEqual(props["Id"], "main-tray")
        self.assertEqual(props["ToolTip"][2], "Halvenrod")
        self.assertFalse(props["ItemIsMenu"])
        self.assertEqual(props["Menu"], "/MenuBar")
        width, height, argb = props["IconPixmap"][0]
        self.assertEqual((width, height, len(argb)), (32, 32, 4096))
        self.assertEqual(argb[0], 0, "the icon's corner should be transparent")

    def test_menu_show_restores(self):
        self.hide_by_closing()
        self.click_menu("Show Halvenrod")
        self.assert_restored()

    def test_tray_activate_restores(self):
        self.hide_by_closing()
        self.call_tray("/StatusNotifierItem", "org.kde.StatusNotifierItem", "ContextMenu",
                       GLib.Variant("(ii)", (0, 0)))
        time.sleep(0.5)
        self.assertFalse(self.main_window()["mapped"], "a right click restored the window")
        self.call_tray("/StatusNotifierItem", "org.kde.StatusNotifierItem", "Activate",
                       GLib.Variant("(ii)", (0, 0)))
        self.assert_restored()

    def test_quit_exits_zero_while_hidden(self):
        self.hide_by_closing()
        self.click_menu("Quit")
        self.assertEqual(self.shell.wait(timeout=10), 0)

    def test_second_launch_restores(self):
        self.hide_by_closing()
        second = subprocess.run([SHELL, "--unknown-option", "x"], timeout=20, capture_output=True, text=True,
                                env=self.env)
        self.assertEqual(second.returncode, 0, second.stderr)
        self.assert_restored()
        self.assertEqual(len(self.windows()), 1)


    @watcher_first
    def test_registers_with_the_watcher(self):
        self.assertEqual(self.watcher.stdout.readline().strip(), f"registered {self.tray_name()}")
        self.assertFalse(any("/org/ayatana" in path for path in self.tray_objects()),
                         "the indicator library was loaded although a watcher was present")

    def test_indicator_stands_in_until_a_watcher_appears(self):
        indicator = "/org/ayatana/NotificationItem/main_tray"
        wait_for(lambda: indicator in self.tray_objects(), "the indicator library's item")
        self.start_watcher()
        self.assertEqual(self.watcher.stdout.readline().strip(), f"registered {self.tray_name()}")
        wait_for(lambda: indicator not in self.tray_objects(), "the indicator library's item to go")

    @notification_server_first
    @serving(NOTICE_PAGE)
    def test_notice_click_restores_and_reaches_the_page(self):
        self.wait_until_ready()
        self.click(800, 450)
        wait_for(lambda: self.reports("permission"), "the page's permission")
        self.assertEqual(self.reports("permission"), ["granted"])
        calls = wait_for(self.notify_calls, "a Notify call")
        self.assertEqual(len(calls), 1, self.notification_server_log())
        app_name, replaces, icon, summary, body, actions, hints, timeout = calls[0]
        self.assertEqual((app_name, replaces, icon, summary), ("Halvenrod", 0, "", "Hello"))
        self.assertEqual(body, "&lt;b&gt;x&lt;/b&gt; &amp; y", "the body must reach a markup server escaped")
        self.assertEqual(actions, ["default", "Open"])
        self.assertEqual(hints, {"desktop-entry": TEST_IDENTIFIER})
        self.assertEqual(timeout, -1)
        notice_id = len(calls)  # the fake server numbers its notices from 1

        self.hide_by_closing()
        # Every client of the server hears of clicks on other programs' notices.
        self.emit_action_invoked(notice_id + 100, "default")
        time.sleep(0.5)
        self.assertFalse(self.main_window()["mapped"], "another program's notice restored the window")
        self.assertEqual(self.reports("clicked"), [])
        self.emit_action_invoked(notice_id, "default")
        self.assert_restored()
        wait_for(lambda: self.reports("clicked"), "the page's click handler")

    @notification_server_first
    @serving(FOREIGN_NOTICE_PAGE)
    def test_notice_permission_is_denied_to_other_origins(self):
        self.wait_until_ready("localhost")
        self.click(800, 450)
        wait_for(lambda: self.reports("permission"), "the page's permission")
        self.assertEqual(self.reports("permission"), ["denied"])
        time.sleep(0.5)
        self.assertEqual(self.notify_calls(), [], self.notification_server_log())

    @fake_default_browser
    @serving(LINKS_PAGE)
    def test_links_leaving_the_window_open_in_the_default_browser(self):
        self.wait_until_ready()
        same_window = f"http://127.0.0.1:{PORT}/next"
        self.click_link("blank")
        self.click_link("open")
        self.click_link("same", "Control_L")
        self.click_link("mail", "Shift_L")
        expected = ["https://links.example/new-window", "https://links.example/opened", same_window,
                    "mailto:someone@links.example"]
        wait_for(lambda: len(self.opened()) >= len(expected), "the fake browser to be started four times")
        self.assertEqual(sorted(self.opened()), sorted(expected))
        self.assertNotIn("/next", [path for path, _ in self.server.requests],
                         "a Ctrl click also navigated the window")
        self.assertEqual(len(self.windows()), 1)

    @fake_default_browser
    @serving(LINKS_PAGE)
    def test_telephone_link_in_a_new_window_opens_nothing(self):
        self.wait_until_ready()
        self.click_link("tel")
        # The next link shows the clicks have been dealt with.
        self.click_link("blank")
        wait_for(self.opened, "the fake browser")
        time.sleep(0.5)
        self.assertEqual(self.opened(), ["https://links.example/new-window"])
        self.assertEqual(len(self.windows()), 1)
        refusals = [line for line in self.stop_shell_for_stderr().splitlines() if '"tel:"' in line]
        self.assertEqual(len(refusals), 1, refusals)

    @fake_default_browser
    @serving(LINKS_PAGE)
    def test_plain_link_navigates_the_window(self):
        self.wait_until_ready()
        self.click_link("same")
        wait_for(lambda: "/next" in [path for path, _ in self.server.requests], "the window to navigate")
        time.sleep(0.5)
        self.assertEqual(self.opened(), [])
        self.assertEqual(len(self.windows()), 1)


if __name__ == "__main__":
    unittest.main()
