/*
 * Drives the tray, window and run-loop handlers against the fake app and judges them by the call
 * log and by whether a close was prevented. A handler that should do nothing must leave the log
 * empty, and one that restores must leave exactly the three calls in kRestore. Inside hv the name
 * testing means hv::testing, so gmock's own names need the leading colons.
 */
#include "core/handlers.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes.hpp"

namespace hv {
namespace {

using testing::CallLog;
using ::testing::ElementsAre;
using testing::FakeApp;
using ::testing::IsEmpty;

// The log of one full restore, in the order the handlers must keep. Both tray paths, the direct
// restore and the Reopen event are measured against it.
const std::vector<std::string> kRestore = {"main.unminimize", "main.show", "main.set_focus"};

struct MenuCase {
  std::string id;
  std::vector<std::string> calls;
};

TEST(TrayMenuEvent, OnlyExactIdsAct) {
  // An empty list means the id is ignored: other case, a trailing space, no text and a longer word
  // are all near misses. Quitting logs the exit alone and leaves the window untouched.
  const std::vector<MenuCase> cases = {
      {"show", kRestore}, {"quit", {"exit 0"}}, {"Show", {}}, {"show ", {}}, {"", {}}, {"quitx", {}},
  };
  for (const MenuCase& c : cases) {
    CallLog log;
    FakeApp app(log);
    app.add_window("main");
    on_tray_menu_event(app, MenuEvent{c.id});
    EXPECT_EQ(log, c.calls) << "menu id '" << c.id << "'";
  }
}

TEST(TrayIconEvent, OnlyLeftReleaseRestores) {
  using Kind = TrayIconEvent::Kind;
  std::vector<std::pair<TrayIconEvent, bool>> cases;
  // Three buttons times two states give six clicks, of which Left with Up is the one that
  // restores.
  for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
    for (ButtonState state : {ButtonState::Up, ButtonState::Down}) {
      const bool restores = button == MouseButton::Left && state == ButtonState::Up;
      cases.emplace_back(TrayIconEvent{Kind::Click, button, state}, restores);
    }
  }
  for (Kind kind : {Kind::DoubleClick, Kind::Enter, Kind::Move, Kind::Leave}) {
    // Even with the fields of a left release, these are not clicks.
    cases.emplace_back(TrayIconEvent{kind, MouseButton::Left, ButtonState::Up}, false);
  }
  for (const auto& [event, restores] : cases) {
    // A new log and app for each case, so calls from one cannot satisfy or spoil the next.
    CallLog log;
    FakeApp app(log);
    app.add_window("main");
    on_tray_icon_event(app, event);
    EXPECT_EQ(log, restores ? kRestore : std::vector<std::string>{})
        << "kind " << static_cast<int>(event.kind) << " button " << static_cast<int>(event.button)
        << " state " << static_cast<int>(event.state);
  }
}

TEST(RestoreMainWindow, EveryCallIsMadeInOrderWhateverFails) {
  // Since the fake logs failing calls too, the full list shows that an error does not cut the
  // sequence short. With "unminimize" failing, "main.show" and "main.set_focus" must still follow.
  for (const std::string failing : {"unminimize", "show", "set_focus"}) {
    CallLog log;
    FakeApp app(log);
    app.add_window("main").failing = {failing};
    restore_main_window(app);
    EXPECT_EQ(log, kRestore) << failing << " failing";
  }
  CallLog log;
  FakeApp app(log);
  app.add_window("main").failing = {"unminimize", "show", "set_focus"};
  restore_main_window(app);
  EXPECT_EQ(log, kRestore);
}

TEST(RestoreMainWindow, NoMainWindowDoesNothing) {
  CallLog log;
  FakeApp app(log);
  // A window exists under another label, so the empty log shows that "main" is looked up by name
  // and no other window takes its place.
  app.add_window("meeting-1");
  on_tray_menu_event(app, MenuEvent{"show"});
  // A default event counts as a left release, as the BuildTray test shows, so only the absent
  // window keeps this from restoring.
  on_tray_icon_event(app, TrayIconEvent{});
  EXPECT_THAT(log, IsEmpty());
}

TEST(MainWindowEvent, CloseIsRefusedOnlyOnMain) {
  struct Case {
    std::string label;
    bool refused;
  };
  // "mainx" guards against a prefix comparison. A refused close hides the window instead, while a
  // close that is let through makes no call at all.
  for (const Case& c : std::vector<Case>{{"main", true}, {"meeting-1", false}, {"mainx", false}}) {
    CallLog log;
    FakeApp app(log);
    IWindow& window = app.add_window(c.label);
    WindowEvent close(WindowEvent::Kind::CloseRequested);
    on_main_window_event(window, close);
    EXPECT_EQ(close.close_prevented(), c.refused) << c.label;
    EXPECT_EQ(log, c.refused ? std::vector<std::string>{c.label + ".hide"} : std::vector<std::string>{})
        << c.label;
  }
}

TEST(MainWindowEvent, FailedHideStillRefusesTheClose) {
  CallLog log;
  FakeApp app(log);
  auto& window = app.add_window("main");
  // The hide answers an error, and the close must be refused all the same. Tying the refusal to a
  // successful hide would let the main window close.
  window.failing = {"hide"};
  WindowEvent close(WindowEvent::Kind::CloseRequested);
  on_main_window_event(window, close);
  EXPECT_TRUE(close.close_prevented());
}

TEST(MainWindowEvent, OtherEventsAreIgnored) {
  CallLog log;
  FakeApp app(log);
  auto& window = app.add_window("main");
  for (auto kind : {WindowEvent::Kind::Focused, WindowEvent::Kind::Destroyed}) {
    WindowEvent event(kind);
    on_main_window_event(window, event);
    EXPECT_FALSE(event.close_prevented());
  }
  EXPECT_THAT(log, IsEmpty());
}

TEST(RunEvent, NeverRefusesExitAndReopenRestores) {
  CallLog log;
  FakeApp app(log);
  app.add_window("main");
  // None of these five may leave a call behind, neither an exit nor a restore. The log is checked
  // before Reopen is sent, so the comparison after it covers that event alone.
  for (RunEvent event : {RunEvent::Ready, RunEvent::ExitRequested, RunEvent::Exit, RunEvent::Resumed,
                         RunEvent::MainEventsCleared}) {
    on_run_event(app, event);
  }
  EXPECT_THAT(log, IsEmpty());
  on_run_event(app, RunEvent::Reopen);
  EXPECT_EQ(log, kRestore);
}

TEST(BuildTray, TwoItemsDefaultIconAndHandlers) {
  CallLog log;
  AppContext context;
  // Two pixels by one, at four bytes each, make the eight bytes. They all differ, so a truncated
  // or reordered copy would fail the comparison.
  context.default_window_icon = Image{2, 1, {1, 2, 3, 4, 5, 6, 7, 8}};
  FakeApp app(log, context);
  app.add_window("main");
  // These checks stop the test at once, because front() and the menu indexes below are undefined
  // on empty lists.
  ASSERT_TRUE(build_tray(app).ok());
  ASSERT_EQ(app.trays.size(), 1U);
  const TraySpec& tray = app.trays.front();
  EXPECT_EQ(tray.id, "main-tray");
  EXPECT_EQ(tray.tooltip, "Halvenrod");
  EXPECT_EQ(tray.title, "");
  EXPECT_FALSE(tray.menu_on_left_click);
  EXPECT_EQ(tray.icon.rgba, context.default_window_icon.rgba);
  ASSERT_EQ(tray.menu.size(), 2U);
  EXPECT_EQ(tray.menu[0].id, "show");
  EXPECT_EQ(tray.menu[0].text, "Show Halvenrod");
  EXPECT_EQ(tray.menu[1].id, "quit");
  EXPECT_EQ(tray.menu[1].text, "Quit");
  for (const MenuItem& item : tray.menu) {
    EXPECT_TRUE(item.enabled);
    EXPECT_EQ(item.accelerator, "");
  }
  // The attached handlers are the tray's own.
  tray.on_menu_event(app, MenuEvent{"quit"});
  // The fake only records the exit, so the icon handler still runs afterwards and its restore
  // lands behind "exit 0" in the log.
  tray.on_icon_event(app, TrayIconEvent{});
  EXPECT_THAT(
      log, ElementsAre("build_tray main-tray", "exit 0", "main.unminimize", "main.show", "main.set_focus"));
}

TEST(BuildTray, ReturnsTheTrayError) {
  CallLog log;
  FakeApp app(log);
  // The fake turns any text here into a failure, and build_tray must hand back both the failure
  // and its message unchanged.
  app.tray_error = "no tray";
  const Status status = build_tray(app);
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(status.message(), "no tray");
}

} // namespace
} // namespace hv
