"""Real-window tests of the desktop shell: each case starts the shell under test
and acts on it as a user, a page or a desktop peer would.

Run under Xvfb and a private session bus (see scripts/test.sh). `--list` prints
the cases' names, one a line, for ctest to add each as a test of its own.
"""

import glob
import hashlib
import json
import os
import re
import subprocess
import sys
import time
import unittest

from gi.repository import Gio, GLib

from harness import (
    ARTIFACTS,
    FIXTURE_DIST,
    FIXTURE_IMAGE_RGB,
    FIXTURE_PAGE_RGB,
    FOREIGN_NOTICE_PAGE,
    LINKS_PAGE,
    NOTICE_PAGE,
    OTHER_ORIGIN_PORT,
    PORT,
    SHELL,
    TEST_IDENTIFIER,
    TO_LOCAL_SCHEME,
    ServiceSession,
    ShellCase,
    bridge_page_first,
    fake_default_browser,
    notification_server_first,
    secure_first_page,
    secure_page_first,
    serves,
    wait_for,
    watcher_first,
    web_app_board_first,
    web_app_first,
)


class ShellTest(ShellCase):
    def test_one_main_window(self):
        main = self.main_window()
        self.assertEqual(main["title"], "Halvenrod")
        self.assertEqual((main["width"], main["height"]), (1600, 900))
        wait_for(lambda: any(path == "/loaded" for path, _ in self.site.requests), "the page to load")
        root = [agent for path, agent in self.site.requests if path == "/"]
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

    @serves(TO_LOCAL_SCHEME)
    def test_local_scheme_serves_the_embedded_build(self):
        report = self.report()
        self.assertNotIn("error", report)
        self.assertTrue(report["href"].startswith("hvapp://localhost/index.html?report="), report)
        self.assertEqual(report["secure"], "true", "the local origin is not a secure context")
        # The script exists only in the embedded table: its digest shows the bytes came through whole.
        script, = glob.glob(os.path.join(FIXTURE_DIST, "assets", "*.js"))
        with open(script, "rb") as source:
            self.assertEqual(report["script"], hashlib.sha256(source.read()).hexdigest())
        self.assertEqual(report["scriptType"], "text/javascript")
        self.assertEqual(report["missing"], "404", "a missing script must not get the entry page")
        with open(os.path.join(FIXTURE_DIST, "index.html"), encoding="utf-8") as entry:
            title = re.search(r"<title>(.*)</title>", entry.read()).group(1)
        self.assertEqual((report["route"], report["routeTitle"]), ("200", title))
        self.assertEqual(report["escaped"], "200", "a non-ASCII file name was not found")
        self.assertEqual(report["background"], "rgb({}, {}, {})".format(*FIXTURE_PAGE_RGB))

        time.sleep(1.5)
        shot = os.path.join(ARTIFACTS, "local-scheme.png")
        subprocess.run(["import", "-window", "root", shot], check=True)
        main = self.main_window()
        corner = self.x.screen().root.translate_coords(main["window"], 0, 0)
        middle = corner.y + main["height"] // 2
        self.assert_colour(self.screen_pixel(shot, corner.x + main["width"] // 4, middle), FIXTURE_IMAGE_RGB,
                           "the fixture image")
        self.assert_colour(self.screen_pixel(shot, corner.x + main["width"] * 3 // 4, middle), FIXTURE_PAGE_RGB,
                           "the fixture page")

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

    # The bridge, from pages of a permitted origin.

    @secure_first_page("/bridge", f"""
        const frame = document.createElement('iframe');
        frame.src = 'https://127.0.0.1:{OTHER_ORIGIN_PORT}/frame';
        document.body.appendChild(frame);
        report('main', {{
          version: await call('plugin:app|version'),
          show: await call('plugin:window|show', {{label: 'main'}}),
          menu: await call('plugin:menu|new'),
          windows: await call('plugin:window|get_all_windows'),
          frozen: Object.isFrozen(window.__DESKTOP_SHELL__),
        }});
    """)
    def test_bridge_answers_the_main_window(self):
        # A page of another origin inside the permitted one sees no shell, and
        # a message it forges to the handler is refused.
        self.site.pages["/frame"] = """
            const forged = await window.webkit.messageHandlers.hvshell
                .postMessage({secret: '0'.repeat(64), cmd: 'plugin:app|version', args: {}})
                .then(value => ({ok: true, value}), e => ({ok: false, value: String(e.message ?? e)}));
            report('frame', {hasShell: window.__DESKTOP_SHELL__ !== undefined, forged});
        """
        main = self.wait_report("main")[0]
        self.assertEqual(main["version"], {"ok": True, "value": "3.1.56"})
        self.assertEqual(main["show"], {"ok": False, "value": "not permitted"})
        self.assertEqual(main["menu"], {"ok": False, "value": "not supported on this platform"})
        self.assertEqual(main["windows"], {"ok": True, "value": ["main"]})
        self.assertTrue(main["frozen"])
        frame = self.wait_report("frame")[0]
        self.assertFalse(frame["hasShell"])
        self.assertEqual(frame["forged"], {"ok": False, "value": "not permitted"})

    @secure_first_page("/bridge", """
        const open = (label, url) => call('plugin:webview|create_webview_window',
                                          {options: {label, url, title: 'Meeting'}});
        await window.__DESKTOP_SHELL__.listen('shell://created', e => report('created', e), {target: 'meeting-1'});
        const first = await open('meeting-1', location.origin + '/meeting');
        report('main', {
          first,
          again: await open('meeting-1', location.origin + '/meeting'),
          file: await open('meeting-2', 'file:///etc/passwd'),
          unlabelled: await open('window-1', location.origin + '/meeting'),
        });
    """)
    def test_meeting_window_opens_once_and_other_labels_get_no_bridge(self):
        self.site.pages["/meeting"] = "report('meeting', await call('plugin:app|version'));"
        main = self.wait_report("main")[0]
        self.assertEqual(main["first"], {"ok": True, "value": None})
        self.assertFalse(main["again"]["ok"])
        self.assertIn("already exists", main["again"]["value"])
        self.assertFalse(main["file"]["ok"])
        self.assertEqual(main["unlabelled"], {"ok": True, "value": None})
        self.assertEqual(self.wait_report("created")[0]["event"], "shell://created")
        answers = sorted(json.dumps(r) for r in self.wait_report("meeting", 2))
        self.assertEqual(answers, sorted([json.dumps({"ok": True, "value": "3.1.56"}),
                                          json.dumps({"ok": False, "value": "not permitted"})]))
        wait_for(lambda: len(self.windows()) == 3, "three windows")
        titles = sorted(w["title"] for w in self.windows())
        self.assertEqual(titles, ["Halvenrod", "Meeting", "Meeting"])
        # A meeting window really closes; the main window stays.
        meeting = next(w for w in self.windows() if w["title"] == "Meeting")
        self.request_close(meeting["window"])
        wait_for(lambda: len(self.windows()) == 2, "the meeting window to close")
        self.assertTrue(self.main_window_by_title()["mapped"])
        self.assertIsNone(self.shell.poll())

    @serves(b"""<!doctype html><html><body><script>
        fetch('/report/shell?' + typeof window.__DESKTOP_SHELL__);
        window.webkit.messageHandlers.hvshell.postMessage({secret: '', cmd: 'plugin:app|version', args: {}})
          .then(() => fetch('/report/answer?ok'), e => fetch('/report/answer?' + encodeURIComponent(e.message)));
        </script></body></html>""")
    def test_pages_of_other_origins_get_no_bridge(self):
        # The plain loopback page is no origin of the service: no script, no secret.
        wait_for(lambda: self.reports("answer"), "the page's forged call")
        self.assertEqual(self.reports("shell"), ["undefined"])
        self.assertEqual(self.reports("answer"), ["not%20permitted"])

    @secure_first_page("/bridge", """
        report('five', await call('plugin:window|set_badge_count', {count: 5}));
        await new Promise(resolve => setTimeout(resolve, 300));
        report('zero', await call('plugin:window|set_badge_count', {count: 0}));
    """)
    def test_badge_count_reaches_the_launcher(self):
        updates = []
        self.bus.signal_subscribe(None, "com.canonical.Unity.LauncherEntry", "Update", None, None,
                                  Gio.DBusSignalFlags.NONE,
                                  lambda *args: updates.append(args[5].unpack()), None)

        def two_updates():
            GLib.MainContext.default().iteration(False)
            return len(updates) >= 2
        wait_for(two_updates, "two launcher updates")
        self.assertEqual(self.site.reported("five"), [{"ok": True, "value": None}])
        app_uri = "application://com.halvenrod.desktop.test.desktop"
        self.assertEqual(updates[0], (app_uri, {"count": 5, "count-visible": True}))
        self.assertEqual(updates[1], (app_uri, {"count": 0, "count-visible": False}))

    @secure_first_page("/bridge", """
        const tray = await call('plugin:tray|get_by_id', {id: 'main-tray'});
        const red = Array.from({length: 32 * 32}, () => [255, 0, 0, 255]).flat();
        const image = await call('plugin:image|new', {rgba: red, width: 32, height: 32});
        report('tray', {
          missing: await call('plugin:tray|get_by_id', {id: 'other-tray'}),
          icon: await call('plugin:tray|set_icon', {rid: tray.value, icon: image.value}),
          tooltip: await call('plugin:tray|set_tooltip', {rid: tray.value, tooltip: 'Halvenrod — 3 unread'}),
        });
    """)
    def test_tray_repainted_by_id(self):
        tray = self.wait_report("tray")[0]
        self.assertEqual(tray["missing"], {"ok": True, "value": None})
        self.assertEqual(tray["icon"], {"ok": True, "value": None})
        self.assertEqual(tray["tooltip"], {"ok": True, "value": None})
        props = self.bus.call_sync(self.tray_name(), "/StatusNotifierItem", "org.freedesktop.DBus.Properties",
                                   "GetAll", GLib.Variant("(s)", ("org.kde.StatusNotifierItem",)), None,
                                   Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        width, height, argb = props["IconPixmap"][0]
        self.assertEqual((width, height), (32, 32))
        self.assertEqual(list(argb[:4]), [255, 255, 0, 0])
        self.assertEqual(props["ToolTip"][2], "Halvenrod — 3 unread")

    @notification_server_first
    @secure_page_first("/notice", NOTICE_PAGE)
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
    @serves(FOREIGN_NOTICE_PAGE)
    def test_notice_permission_is_denied_to_other_origins(self):
        self.wait_until_ready("localhost")
        self.click(800, 450)
        wait_for(lambda: self.reports("permission"), "the page's permission")
        self.assertEqual(self.reports("permission"), ["denied"])
        time.sleep(0.5)
        self.assertEqual(self.notify_calls(), [], self.notification_server_log())

    @fake_default_browser
    @serves(LINKS_PAGE)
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
        self.assertNotIn("/next", [path for path, _ in self.site.requests],
                         "a Ctrl click also navigated the window")
        self.assertEqual(len(self.windows()), 1)

    @fake_default_browser
    @serves(LINKS_PAGE)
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
    @serves(LINKS_PAGE)
    def test_plain_link_navigates_the_window(self):
        self.wait_until_ready()
        self.click_link("same")
        wait_for(lambda: "/next" in [path for path, _ in self.site.requests], "the window to navigate")
        time.sleep(0.5)
        self.assertEqual(self.opened(), [])
        self.assertEqual(len(self.windows()), 1)

    # The web application's side of the bridge (web/e2e/bridge-page), in the real shell.

    @bridge_page_first("/bridge-page", """
        const labels = async () => (await call('plugin:window|get_all_windows')).value;
        report('runtime', hvBridge.isDesktopRuntime());
        const first = hvBridge.openWindow(hvBridge.meetingWindowOptions('r1'));
        await until(async () => (await labels()).includes('meeting-r1'));
        await until(() => logged.some(([, text]) => text.startsWith('[openWindow] window created:')));
        const second = hvBridge.openWindow(hvBridge.meetingWindowOptions('r1'));
        await until(() => logged.filter(([level]) => level === 'warn').length >= 2);
        await sleep(300);
        report('main', {first, second, windows: await labels(), logged});
    """)
    def test_page_opens_a_meeting_window_once(self):
        self.site.pages["/meetingroom/r1"] = "report('meeting', await call('plugin:app|version'));"
        self.assertEqual(self.wait_report("runtime"), [True])
        main = self.wait_report("main")[0]
        self.assertEqual((main["first"], main["second"]), (None, None))
        self.assertEqual(main["windows"], ["main", "meeting-r1"])
        self.assertIn(["log", "[openWindow] window created: meeting-r1"], main["logged"])
        self.assertEqual([text for level, text in main["logged"] if level != "log"],
                         ["[openWindow] show failed: Error: not permitted",
                          "[openWindow] setFocus failed: Error: not permitted"])
        # The meeting window has the bridge under its label, and loaded once.
        self.assertEqual(self.wait_report("meeting"), [{"ok": True, "value": "3.1.56"}])
        self.assertEqual(sorted(w["title"] for w in self.windows()), ["Halvenrod", "Meeting"])
        self.assertEqual(len([p for p, _ in self.site.requests if p == "/meetingroom/r1"]), 1)

    @fake_default_browser
    @bridge_page_first("/bridge-page", """
        hvBridge.openWindow({url: 'https://links.example/from-the-page'});
        hvBridge.openWindow({url: 'tel:+15550100'});
        await until(() => logged.filter(([level]) => level !== 'log').length >= 1 &&
                          logged.some(([, text]) => text.startsWith('[openWindow] opened in')));
        report('logged', logged);
    """)
    def test_page_link_reaches_the_default_application(self):
        logged = self.wait_report("logged")[0]
        self.assertIn(["log", "[openWindow] opened in the default application: https://links.example/from-the-page"],
                      logged)
        self.assertIn(["warn", "[openWindow] open_url failed: Error: not permitted"], logged)
        wait_for(self.opened, "the fake browser")
        time.sleep(0.5)
        self.assertEqual(self.opened(), ["https://links.example/from-the-page"])
        self.assertEqual(len(self.windows()), 1)

    @bridge_page_first("/bridge-page", """
        const shell = window.__DESKTOP_SHELL__;
        const rid = await shell.invoke('plugin:app|default_window_icon');
        report('icon', {...await shell.invoke('plugin:image|size', {rid}),
                        rgba: await shell.invoke('plugin:image|rgba', {rid})});
        await hvBridge.setAppBadge(5);
        report('five', true);
    """)
    def test_page_badge_reaches_the_launcher_and_the_tray(self):
        updates = []
        self.bus.signal_subscribe(None, "com.canonical.Unity.LauncherEntry", "Update", None, None,
                                  Gio.DBusSignalFlags.NONE,
                                  lambda *args: updates.append(args[5].unpack()), None)

        def badge_set():
            GLib.MainContext.default().iteration(False)
            return self.site.reported("five") and updates
        wait_for(badge_set, "the page's badge")
        self.assertEqual(updates, [("application://com.halvenrod.desktop.test.desktop",
                                    {"count": 5, "count-visible": True})])
        icon = self.wait_report("icon")[0]
        props = self.bus.call_sync(self.tray_name(), "/StatusNotifierItem", "org.freedesktop.DBus.Properties",
                                   "GetAll", GLib.Variant("(s)", ("org.kde.StatusNotifierItem",)), None,
                                   Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        self.assertEqual(props["ToolTip"][2], "Halvenrod — 5 unread")
        width, height, argb = props["IconPixmap"][0]
        self.assertEqual((width, height), (32, 32))
        argb = bytes(argb)
        rgba = b"".join(argb[i + 1:i + 4] + argb[i:i + 1] for i in range(0, len(argb), 4))
        self.save_png(rgba, 32, 32, "tray-badge-5.png")
        compared = self.assert_tray_picture(rgba, icon, (1, 3, 28), (26, 6, 6))
        self.assertGreater(compared, 300)

    # Run from the end-to-end layer, which has the web build and its devserver.
    @web_app_first
    def test_web_app_frame_in_the_shell(self):
        wait_for(lambda: self.reports("signed-in"), "the sign-in page to sign a new account in", 30)
        self.assertEqual(self.reports("signed-in"), ["ok"])
        shot = os.path.join(ARTIFACTS, "web-app-frame.png")
        main = self.main_window()
        corner = self.x.screen().root.translate_coords(main["window"], 0, 0)
        middle = corner.y + main["height"] // 2

        def drawn():
            # The rail is the default sidebar theme's dark gradient; the screen beside it is light.
            subprocess.run(["import", "-window", "root", shot], check=True)
            rail = self.screen_pixel(shot, corner.x + 4, middle)
            screen = self.screen_pixel(shot, corner.x + main["width"] * 3 // 4, middle)
            return all(60 <= c <= 95 for c in rail) and all(c >= 235 for c in screen)

        wait_for(drawn, "the dashboard frame in the main window", 30)
        # The tree's text and icons settle after the first frame; the kept picture shows them.
        time.sleep(1.5)
        subprocess.run(["import", "-window", "root", shot], check=True)
        self.assertTrue(drawn(), "the frame did not stay on screen")

    @web_app_board_first(3)
    def test_web_app_board_drag_in_the_shell(self):
        wait_for(lambda: self.reports("signed-in"), "the sign-in page to open the board", 30)
        self.assertEqual(self.reports("signed-in"), ["ok"])

        def board(predicate, what, timeout=15):
            return wait_for(lambda: next((view for view in reversed(self.site.reported("board"))
                                          if predicate(view)), None), what, timeout)

        def settled(predicate, what, timeout):
            # The fonts and the pictures move things after the first paint: the view to act
            # on is one that has stayed as it is for half a second.
            board(predicate, what, timeout)

            def quiet():
                count = len(self.site.reported("board"))
                time.sleep(0.5)
                views = self.site.reported("board")
                return len(views) == count and predicate(views[-1]) and views[-1]
            return wait_for(quiet, f"{what} to settle")

        def column_of(view, task):
            return next((card["column"] for card in view["cards"] if card["id"] == task), None)

        view = settled(lambda v: len(v["columns"]) == 3 and len(v["cards"]) == 3,
                       "the board's three columns and three cards", 30)
        todo, doing = view["states"][0]["id"], view["states"][1]["id"]
        moved = view["tasks"][0]
        self.assertEqual([c["id"] for c in view["columns"]], [s["id"] for s in view["states"]])
        self.assertEqual({column_of(view, task) for task in view["tasks"]}, {todo})
        service = ServiceSession(self.devserver, view["email"], view["password"])
        state_query = "query ($id: ID!) { getTask(id: $id) { stateProject { id } } }"

        def state_of(task):
            return service.gql(state_query, id=task)["getTask"]["stateProject"]["id"]
        self.assertEqual(state_of(moved), todo)

        # The picture the menu's place is compared with, taken while nothing is over it.
        before = os.path.join(ARTIFACTS, "web-app-board-drag-before.png")
        subprocess.run(["import", "-window", "root", before], check=True)

        # From the middle of the first card to the middle of the next column's empty area.
        card = next(c["box"] for c in view["cards"] if c["id"] == moved)
        target = next(c["box"] for c in view["columns"] if c["id"] == doing)
        self.drag((card[0] + card[2] / 2, card[1] + card[3] / 2),
                  (target[0] + target[2] / 2, target[1] + target[3] / 2))
        view = board(lambda v: column_of(v, moved) == doing and len(v["cards"]) == 3,
                     "the card shown in the next column", 5)

        # The first click after the drop, as soon as it shows, on the menu button of the last
        # column, whose menu opens beside the columns and leaves the moved card in sight.
        more = view["columns"][2]["more"]
        seen = len(view["events"])
        self.click(more[0] + more[2] // 2, more[1] + more[3] // 2)
        try:
            view = board(lambda v: v["menus"], "the column's menu to open on the first click", 5)
        except AssertionError as error:
            latest = self.site.reported("board")[-1]
            raise AssertionError(f"{error}; the page saw {latest['events'][seen:]}") from None
        self.assertEqual(view["events"][seen:seen + 1], [["pointerdown", "More"]], view["events"][seen:])
        self.assertFalse(view["dialog"], "letting go of the card also opened it")

        wait_for(lambda: state_of(moved) == doing, "the service to hold the card in the next column")
        self.assertEqual([state_of(task) for task in view["tasks"][1:]], [todo, todo],
                         "the drag moved another card too")
        self.assertEqual([column_of(view, task) for task in view["tasks"]], [doing, todo, todo])

        # The menu's entrance animation ends before the kept picture.
        time.sleep(0.5)
        shot = os.path.join(ARTIFACTS, "web-app-board-drag.png")
        subprocess.run(["import", "-window", "root", shot], check=True)
        # The menu is on screen, not only in the page: its place changed.
        main = self.main_window()
        corner = self.x.screen().root.translate_coords(main["window"], 0, 0)
        left, top, width, height = view["menus"][0]
        share = self.changed_share(before, shot, corner.x + left, corner.y + top, width, height)
        self.assertGreater(share, 0.05, "the menu's place looks as it did before the click")


def case_names():
    """The cases as unittest names them, in the order they are written."""
    names = unittest.TestLoader().getTestCaseNames(ShellTest)
    order = list(vars(ShellTest))
    return [f"ShellTest.{name}" for name in sorted(names, key=order.index)]


if __name__ == "__main__":
    if sys.argv[1:] == ["--list"]:
        print("\n".join(case_names()))
    else:
        unittest.main()
