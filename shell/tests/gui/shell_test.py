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
from Xlib import X, display, protocol

SHELL = os.environ["HV_SHELL"]
PORT = int(os.environ["HV_TEST_PORT"])

PAGE = b"""<!doctype html><html><head><title>page</title></head><body>shell test page
<script>addEventListener('load', () => fetch('/loaded'));</script></body></html>"""


class PageServer(http.server.ThreadingHTTPServer):
    allow_reuse_address = True

    def __init__(self):
        self.requests = []
        super().__init__(("127.0.0.1", PORT), PageHandler)


class PageHandler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.server.requests.append((self.path, self.headers.get("User-Agent", "")))
        body = PAGE if self.path == "/" else b""
        self.send_response(200 if self.path in ("/", "/loaded") else 404)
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
        if getattr(getattr(self, self._testMethodName), "watcher_first", False):
            self.start_watcher()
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


if __name__ == "__main__":
    unittest.main()
