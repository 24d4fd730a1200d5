"""The harness of the real-window tests: the pages and the servers that serve them,
the fake peers on the session bus (notification server, notifier watcher, default
browser), the X11 and D-Bus views of the shell, and the base class that starts the
shell for each case.

The shell under test embeds a configuration whose main window loads
http://127.0.0.1:$HV_TEST_PORT/, which the harness serves itself.
"""

import http.cookiejar
import http.server
import json
import os
import shutil
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse
import urllib.request

import gi
gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GdkPixbuf, Gio, GLib
import Xlib.error
from Xlib import X, XK, display, protocol
from Xlib.ext import xtest

SHELL = os.environ["HV_SHELL"]
PORT = int(os.environ["HV_TEST_PORT"])
# The test build trusts this certificate for 127.0.0.1 as its development server's,
# whose pages may use the bridge; a second port gives a page of another origin.
TLS_DIR = os.environ["HV_TEST_TLS_DIR"]
SECURE_PORT = PORT + 1
OTHER_ORIGIN_PORT = PORT + 2
SECURE_ORIGIN = f"https://127.0.0.1:{SECURE_PORT}"

# Helpers every secure test page gets: `call` answers {ok, value} for one bridge
# command, `report` hands a result to the test.
PAGE_HELPERS = """
const report = (name, value) => fetch('/report', {method: 'POST', body: JSON.stringify({name, value})});
const call = async (cmd, args) => {
  try { return {ok: true, value: await window.__DESKTOP_SHELL__.invoke(cmd, args)}; }
  catch (e) { return {ok: false, value: String(e && e.message !== undefined ? e.message : e)}; }
};
"""

PAGE = b"""<!doctype html><html><head><title>page</title></head><body>shell test page
<script>addEventListener('load', () => fetch('/loaded'));</script></body></html>"""

# Sends the main window to the embedded build, which reports back here.
TO_LOCAL_SCHEME = b"""<!doctype html><html><body><script>
location.href = 'hvapp://localhost/index.html?report=' + encodeURIComponent(location.origin);
</script></body></html>"""

FIXTURE_DIST = os.environ["HV_FIXTURE_DIST"]
ARTIFACTS = os.environ["HV_ARTIFACTS"]
# The colours of the fixture build: its image, on the left half of the window, and
# its style sheet's page background.
FIXTURE_IMAGE_RGB = (232, 100, 30)
FIXTURE_PAGE_RGB = (42, 122, 176)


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
    """Serves the test's pages; `pages` maps a path to a script run on a secure page."""
    allow_reuse_address = True

    def __init__(self, port, site, tls=False):
        self.site = site
        self.tls = tls
        super().__init__(("127.0.0.1", port), PageHandler)
        if tls:
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(os.path.join(TLS_DIR, "cert.pem"), os.path.join(TLS_DIR, "key.pem"))
            self.socket = context.wrap_socket(self.socket, server_side=True)


class Site:
    """What the servers of one test share: the pages, and what reached them."""

    def __init__(self):
        self.requests = []
        self.reports = []
        self.pages = {}  # path -> the script of a page with the helpers
        self.raw = {}  # path -> a whole page
        self.root = PAGE  # the main window's first page
        self.first_page = None  # where "/" sends the main window instead

    def reported(self, name):
        return [value for key, value in self.reports if key == name]


class PageHandler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        site = self.server.site
        site.requests.append((self.path, self.headers.get("User-Agent", "")))
        path = self.path.split("?", 1)[0]
        if path == "/" and site.first_page and not self.server.tls:
            self.send_response(302)
            self.send_header("Location", site.first_page)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if path in site.pages:
            body = f"<!doctype html><html><body><script>{PAGE_HELPERS}\n(async () => {{ {site.pages[path]} }})();" \
                   f"</script></body></html>".encode()
        elif path in site.raw:
            body = site.raw[path]
        elif path == "/":
            body = site.root
        else:
            body = b""
        known = body or path == "/loaded" or path.startswith("/report/")
        self.send_response(200 if known else 404)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        if self.path == "/report":
            message = json.loads(self.rfile.read(length))
            self.server.site.reports.append((message["name"], message["value"]))
        self.send_response(204)
        self.end_headers()

    def log_message(self, *args):
        pass


def secure_first_page(path, script):
    """Sends the main window to a secure page at `path` that runs `script`."""
    def mark(test):
        test.secure_first_page = (path, script)
        return test
    return mark


def secure_page_first(path, page):
    """Sends the main window to the whole page `page`, served at `path` on the secure origin."""
    def mark(test):
        test.secure_page_first = (path, page)
        return test
    return mark


def watcher_first(test):
    """Runs the case with a notifier watcher on the bus before the shell starts."""
    test.watcher_first = True
    return test


def serves(page):
    """Runs the case with `page` as the main window's first page."""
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


def web_app_first(test):
    """Sends the main window to the web application on the end-to-end run's devserver
    (E2E_DEVSERVER_URL), through a page of that run that signs a new account in."""
    test.web_app_first = True
    return test


def web_app_board_first(tasks):
    """As `web_app_first`, with `tasks` tasks put in the first column of the account's new
    space, whose Tasks board the window then opens; the page reports them as "board"."""
    def mark(test):
        test.web_app_first = True
        test.web_app_tasks = tasks
        return test
    return mark


WEB_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "web"))
_bridge_script = None


def bridge_script():
    """The web application's page side of the bridge as one classic script defining
    `hvBridge`, built from web/ (e2e/bridge-page) once per run of this file."""
    global _bridge_script
    if _bridge_script is None:
        vite = os.path.join(WEB_DIR, "node_modules", ".bin", "vite")
        if not os.path.exists(vite):
            raise AssertionError(f"{vite} is missing: run scripts/npm-deps.sh web first")
        out = os.path.join(ARTIFACTS, "bridge-page")
        subprocess.run([vite, "build", "--config", os.path.join("e2e", "bridge-page", "vite.config.ts"),
                        "--outDir", out, "--emptyOutDir"], cwd=WEB_DIR, check=True, capture_output=True)
        with open(os.path.join(out, "desktop-bridge.js"), "rb") as built:
            _bridge_script = built.read()
        if b"</script" in _bridge_script:
            raise AssertionError("the bridge script cannot be put inline in a page")
    return _bridge_script


def bridge_page_first(path, script):
    """Sends the main window to a secure page at `path` that loads the web
    application's bridge script (the global `hvBridge`) and then runs `script`,
    with the page helpers, `sleep`, `until` and `logged` (what the bridge logged)."""
    def mark(test):
        test.bridge_page_first = (path, script)
        return test
    return mark


BRIDGE_PAGE_HELPERS = """
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const until = async (predicate, ms = 10000) => {
  for (const end = Date.now() + ms; Date.now() < end; await sleep(50)) if (await predicate()) return true;
  return false;
};
const logged = [];
for (const level of ['log', 'warn', 'error']) {
  const original = console[level].bind(console);
  console[level] = (...args) => { logged.push([level, args.map(String).join(' ')]); original(...args); };
}
"""


class ServiceSession:
    """A session of its own with the end-to-end run's devserver, signed in as an account,
    to read what the service holds behind the page's back."""

    def __init__(self, devserver, email, password):
        self.url = devserver + "/"
        self.opener = urllib.request.build_opener(urllib.request.HTTPCookieProcessor(http.cookiejar.CookieJar()))
        self.gql("mutation ($email: String!, $password: String) { login(email: $email, password: $password) "
                 "{ user { id } } }", email=email, password=password)

    def gql(self, query, **variables):
        request = urllib.request.Request(self.url, data=json.dumps({"query": query, "variables": variables}).encode(),
                                         headers={"Content-Type": "application/json"})
        with self.opener.open(request, timeout=10) as response:
            body = json.loads(response.read())
        if body.get("errors"):
            raise AssertionError(f"{query[:40]} failed: {body['errors']}")
        return body["data"]


def wait_for(predicate, what, timeout=15.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


class ShellCase(unittest.TestCase):
    """Starts the shell, the page servers and the case's fake peers before each case,
    as the case's decorators ask, and stops them after it."""

    def setUp(self):
        self.site = Site()
        method = getattr(self, self._testMethodName)
        self.site.root = getattr(method, "page", PAGE)
        if hasattr(method, "secure_first_page"):
            path, script = method.secure_first_page
            self.site.pages[path] = script
            self.site.first_page = SECURE_ORIGIN + path
        if hasattr(method, "secure_page_first"):
            path, page = method.secure_page_first
            self.site.raw[path] = page
            self.site.first_page = SECURE_ORIGIN + path
        if getattr(method, "web_app_first", False):
            devserver = os.environ.get("E2E_DEVSERVER_URL")
            if not devserver:
                raise AssertionError("E2E_DEVSERVER_URL is not set: these cases run from web/e2e/run.sh")
            self.devserver = devserver.rstrip("/")
            query = {"report": f"http://127.0.0.1:{PORT}"}
            if hasattr(method, "web_app_tasks"):
                query["tasks"] = str(method.web_app_tasks)
            self.site.first_page = f"{self.devserver}/shell-sign-in.html?" + urllib.parse.urlencode(query)
        if hasattr(method, "bridge_page_first"):
            path, script = method.bridge_page_first
            self.site.raw[path] = b"<!doctype html><html><body><script>" + bridge_script() + \
                f"</script><script>{PAGE_HELPERS}{BRIDGE_PAGE_HELPERS}\n(async () => {{ {script} }})();" \
                f"</script></body></html>".encode()
            self.site.first_page = SECURE_ORIGIN + path
        self.servers = [PageServer(PORT, self.site), PageServer(SECURE_PORT, self.site, tls=True),
                        PageServer(OTHER_ORIGIN_PORT, self.site, tls=True)]
        for server in self.servers:
            threading.Thread(target=server.serve_forever, daemon=True).start()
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
        # The menu is exported on its own schedule, just after the icon's name.
        wait_for(self.menu_ready, "the tray menu on the bus")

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
        for server in self.servers:
            server.shutdown()
            server.server_close()
        self.x.close()

    # X11 views of the shell's windows.

    def windows(self):
        """The shell's toplevel windows (mapped or not) as the X server sees them."""
        pid_atom = self.x.intern_atom("_NET_WM_PID")
        type_atom = self.x.intern_atom("_NET_WM_WINDOW_TYPE")
        found = []
        for win in self.x.screen().root.query_tree().children:
            try:
                found += self.describe(win, pid_atom, type_atom)
            except (Xlib.error.BadWindow, Xlib.error.BadDrawable):
                pass  # destroyed while we looked
        return found

    def describe(self, win, pid_atom, type_atom):
        pid = win.get_full_property(pid_atom, X.AnyPropertyType)
        if pid is None or pid.value[0] != self.shell.pid:
            return []
        # GDK's own helper windows carry the pid but no window type.
        if win.get_full_property(type_atom, X.AnyPropertyType) is None:
            return []
        geometry = win.get_geometry()
        return [{
            "window": win,
            "title": win.get_wm_name(),
            "width": geometry.width,
            "height": geometry.height,
            "mapped": win.get_attributes().map_state == X.IsViewable,
        }]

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

    def drag(self, start, end, steps=30):
        """A real drag with the left button from `start` to `end` (x, y in the main window):
        press, a first few moves of two pixels each, then the rest of the way in `steps`
        steps a frame apart, a rest over the end, and the release."""
        root = self.x.screen().root
        window = self.main_window()["window"]

        def move(x, y):
            at = root.translate_coords(window, round(x), round(y))
            xtest.fake_input(self.x, X.MotionNotify, x=at.x, y=at.y)
            self.x.sync()
            time.sleep(0.016)

        (x0, y0), (x1, y1) = start, end
        move(x0, y0)
        time.sleep(0.1)
        xtest.fake_input(self.x, X.ButtonPress, 1)
        self.x.sync()
        time.sleep(0.1)
        # Creeping out of the press, so that the page sees moves on both sides of its
        # activation distance rather than one jump past it.
        length = max(1.0, ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5)
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        for i in range(1, 5):
            move(x0 + ux * 2 * i, y0 + uy * 2 * i)
        sx, sy = x0 + ux * 8, y0 + uy * 8
        for i in range(1, steps + 1):
            move(sx + (x1 - sx) * i / steps, sy + (y1 - sy) * i / steps)
        time.sleep(0.3)
        move(x1, y1)
        xtest.fake_input(self.x, X.ButtonRelease, 1)
        self.x.sync()
        time.sleep(0.2)

    def click_link(self, row, modifier=None):
        self.click(100, LINK_ROWS.index(row) * LINK_ROW + LINK_ROW // 2, modifier)

    # What the page reported to the server.

    def reports(self, what):
        """The details of every /report/<what>?<detail> request, in order."""
        prefix = f"/report/{what}"
        return [path.partition("?")[2] for path, _ in self.site.requests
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

    def menu_ready(self):
        try:
            return bool(self.menu())
        except GLib.Error:
            return False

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

    def report(self):
        """The query of the fixture page's report, once it has come."""
        paths = wait_for(lambda: [p for p, _ in self.site.requests if p.startswith("/report?")],
                         "the embedded page's report")
        return dict(urllib.parse.parse_qsl(urllib.parse.urlsplit(paths[0]).query))

    def screen_pixel(self, shot, x, y):
        raw = subprocess.run(["convert", shot, "-crop", f"1x1+{x}+{y}", "-depth", "8", "rgb:-"],
                             check=True, capture_output=True).stdout
        return tuple(raw[:3])

    def changed_share(self, before, after, x, y, width, height):
        """The share of the pixels of the screen's box (x, y, width, height) that differ
        between two screenshots."""
        def raw(shot):
            return subprocess.run(["convert", shot, "-crop", f"{width}x{height}+{x}+{y}", "-depth", "8", "rgb:-"],
                                  check=True, capture_output=True).stdout
        a, b = raw(before), raw(after)
        self.assertEqual(len(a), width * height * 3, "the box is not inside the screenshot")
        changed = sum(a[i:i + 3] != b[i:i + 3] for i in range(0, len(a), 3))
        return changed / (width * height)

    def assert_colour(self, actual, expected, where):
        self.assertTrue(all(abs(a - e) <= 3 for a, e in zip(actual, expected)),
                        f"{where}: {actual} is not {expected}")

    def hide_by_closing(self):
        self.request_close(self.main_window()["window"])
        wait_for(lambda: not self.main_window()["mapped"], "the main window to hide")

    def assert_restored(self):
        wait_for(lambda: self.main_window()["mapped"], "the main window to come back")
        self.assertIsNone(self.shell.poll())

    def wait_report(self, name, count=1):
        return wait_for(lambda: len(self.site.reported(name)) >= count and self.site.reported(name),
                        f"the page to report {name}")

    def main_window_by_title(self):
        return next(w for w in self.windows() if w["title"] == "Halvenrod")

    def save_png(self, rgba, width, height, name, zoom=8):
        """Writes the picture, and a copy `zoom` times larger, under the build directory."""
        pixbuf = GdkPixbuf.Pixbuf.new_from_bytes(GLib.Bytes.new(rgba), GdkPixbuf.Colorspace.RGB, True, 8,
                                                 width, height, width * 4)
        pixbuf.savev(os.path.join(ARTIFACTS, name), "png", [], [])
        larger = pixbuf.scale_simple(width * zoom, height * zoom, GdkPixbuf.InterpType.NEAREST)
        larger.savev(os.path.join(ARTIFACTS, name.replace(".png", f"-x{zoom}.png")), "png", [], [])

    def assert_tray_picture(self, rgba, icon, square, dot):
        """Compares the 32 px tray picture with the window icon drawn into `square`
        (x, y, side) and the red dot (cx, cy, r): pixels well inside the dot must be
        #FF3B30, and every other pixel whose source is one colour around it must have
        that colour. Answers how many pixels were compared."""
        def at(pixels, width, height, x, y):
            if x < 0 or y < 0 or x >= width or y >= height:
                return (0, 0, 0, 0)
            i = (y * width + x) * 4
            return tuple(pixels[i:i + 4])

        def near(a, b, tolerance):
            # Fully transparent pixels have no colour to compare.
            if a[3] == 0 and b[3] == 0:
                return True
            return all(abs(p - q) <= tolerance for p, q in zip(a, b))

        x0, y0, side = square
        cx, cy, r = dot
        compared = 0
        for py in range(32):
            for px in range(32):
                actual = at(rgba, 32, 32, px, py)
                distance = ((px + 0.5 - cx) ** 2 + (py + 0.5 - cy) ** 2) ** 0.5
                if distance < r - 1:
                    self.assertTrue(near(actual, (0xFF, 0x3B, 0x30, 0xFF), 3), f"dot pixel ({px}, {py}): {actual}")
                    compared += 1
                    continue
                if distance < r + 1:
                    continue
                u = (px + 0.5 - x0) / side * icon["width"]
                v = (py + 0.5 - y0) / side * icon["height"]
                around = [at(icon["rgba"], icon["width"], icon["height"], int((u + du) // 1), int((v + dv) // 1))
                          for du in (-1.5, 0, 1.5) for dv in (-1.5, 0, 1.5)]
                if any(not near(p, around[4], 0) for p in around):
                    continue
                # The tray keeps 8 bits per channel of premultiplied pixels: half-transparent
                # ones may move by a step or two.
                self.assertTrue(near(actual, around[4], 3), f"pixel ({px}, {py}): {actual}, not {around[4]}")
                compared += 1
        return compared
