/*
 * Runs the whole start-up against a fake platform and checks the order of its steps, its messages
 * and its exit status. run_startup gets the platform, a function that makes the context, and a
 * stream for errors; the fake builds a FakeApp that writes to the same CallLog as the platform.
 * One log therefore shows the build, the run, the window and the tray in sequence. The remaining
 * tests look at the thread on which the context is made: its name, its stack, and what happens
 * when it cannot start.
 */
#include "core/startup.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pthread.h>

#include <sstream>
#include <stdexcept>
#include <thread>

#include "core/handlers.hpp"
#include "fakes.hpp"

namespace hv {
namespace {

using testing::CallLog;
using ::testing::ElementsAre;
using testing::FakeApp;

AppContext small_context() {
  AppContext context;
  WindowConfig main_window;
  main_window.label = "main";
  main_window.title = "Halvenrod";
  main_window.width = 1600;
  main_window.height = 900;
  context.config.windows.push_back(std::move(main_window));
  context.default_window_icon = Image{1, 1, {0, 0, 0, 255}};
  return context;
}

class FakePlatform : public IPlatform {
 public:
  // The log is held by reference and passed on to the app, so it must be declared before the
  // platform and outlive both.
  explicit FakePlatform(CallLog& log) : log_(log) {}
  Result<std::unique_ptr<IApp>> build(const AppBuilder& b, AppContext context) override {
    log_.push_back("build");
    // Copied before the failure check and kept here, so a test can inspect the registrations after
    // run_startup has returned.
    builder = b;
    // An empty text means success. The "build" entry is already in the log by now, which is why a
    // failed build still shows that one line.
    if (!build_error.empty()) return Result<std::unique_ptr<IApp>>::failure(build_error);
    auto made = std::make_unique<FakeApp>(log_, std::move(context));
    // The settings are copied into the app at this point, so a test has to set them before it
    // calls run_startup.
    made->events = events;
    made->tray_error = tray_error;
    made->during_run = during_run;
    return Result<std::unique_ptr<IApp>>(std::move(made));
  }

  AppBuilder builder;
  std::string build_error;
  std::string tray_error;
  std::vector<RunEvent> events{RunEvent::Ready};
  // Called with the fake app while it runs, which lets a test act as the user, for instance by
  // choosing tray entries.
  std::function<void(FakeApp&)> during_run;

 private:
  CallLog& log_;
};

TEST(Startup, RegistersPluginsInOrderAndTheWindowHandler) {
  CallLog log;
  FakePlatform platform(log);
  std::ostringstream err;
  run_startup(platform, small_context, err);
  EXPECT_THAT(platform.builder.plugins, ElementsAre(PluginKind::Updater, PluginKind::Shell,
                                                    PluginKind::Opener, PluginKind::Notification));
  std::vector<std::string_view> names;
  for (PluginKind kind : platform.builder.plugins)
    names.push_back(plugin_name(kind));
  EXPECT_THAT(names, ElementsAre("updater", "shell", "opener", "notification"));

  ASSERT_EQ(platform.builder.window_handlers.size(), 1U);
  CallLog window_log;
  testing::FakeWindow main("main", window_log);
  WindowEvent close(WindowEvent::Kind::CloseRequested);
  // The handler is called by hand with a close request for the main window. It must prevent the
  // close, so that the window survives for the tray to show again.
  platform.builder.window_handlers.front()(main, close);
  EXPECT_TRUE(close.close_prevented());
}

TEST(Startup, MainWindowExistsBeforeTheTray) {
  CallLog log;
  FakePlatform platform(log);
  std::ostringstream err;
  EXPECT_EQ(run_startup(platform, small_context, err), 0);
  // The exact list also proves that nothing else happened, such as a second window or an exit
  // call.
  EXPECT_THAT(log, ElementsAre("build", "run", "create_window main", "build_tray main-tray"));
  EXPECT_EQ(err.str(), "");
}

TEST(Startup, QuitFromTheTrayEndsWithZero) {
  CallLog log;
  FakePlatform platform(log);
  platform.during_run = [](FakeApp& app) {
    app.trays.front().on_menu_event(app, MenuEvent{"show"});
    app.trays.front().on_menu_event(app, MenuEvent{"quit"});
  };
  std::ostringstream err;
  EXPECT_EQ(run_startup(platform, small_context, err), 0);
  // Just the last entry is compared, since "show" may log window calls of its own before "quit"
  // ends the app.
  EXPECT_EQ(log.back(), "exit 0");
}

TEST(Startup, ContextPanicExits101WithOneLineAndNoWindow) {
  CallLog log;
  FakePlatform platform(log);
  std::ostringstream err;
  // The context is made before the platform is asked to build, so a throw here leaves the log
  // empty. The exception's own text, "bad url", does not appear in the output.
  const int status = run_startup(
      platform, []() -> AppContext { throw std::runtime_error("bad url"); }, err);
  EXPECT_EQ(status, 101);
  EXPECT_EQ(err.str(), "the generated application context panicked during creation\n");
  EXPECT_THAT(log, ::testing::IsEmpty()); // nothing built, no window
}

TEST(Startup, SetupFailureStopsWithItsMessage) {
  CallLog log;
  FakePlatform platform(log);
  platform.tray_error = "the tray host refused the icon";
  std::ostringstream err;
  const int status = run_startup(platform, small_context, err);
  EXPECT_NE(status, 0);
  EXPECT_EQ(err.str(), "Failed to setup app: the tray host refused the icon\n");
  // The status passed to exit must be the one run_startup returns. Its value is left open apart
  // from not being 0.
  EXPECT_THAT(log, ElementsAre("build", "run", "create_window main", "build_tray main-tray",
                               "exit " + std::to_string(status)));
}

TEST(Startup, BuildFailureStopsWithOneLine) {
  CallLog log;
  FakePlatform platform(log);
  platform.build_error = "no display";
  std::ostringstream err;
  EXPECT_NE(run_startup(platform, small_context, err), 0);
  EXPECT_EQ(err.str(), "error while building the application: no display\n");
  EXPECT_THAT(log, ElementsAre("build"));
}

TEST(Startup, ReopenAfterReadyRestoresMain) {
  CallLog log;
  FakePlatform platform(log);
  // The window already exists when Reopen arrives, so it is restored and no second "create_window"
  // may appear.
  platform.events = {RunEvent::Ready, RunEvent::Reopen};
  std::ostringstream err;
  run_startup(platform, small_context, err);
  EXPECT_THAT(log, ElementsAre("build", "run", "create_window main", "build_tray main-tray",
                               "main.unminimize", "main.show", "main.set_focus"));
}

TEST(StartupThread, ContextIsBuiltOnANamedThreadWithABigStack) {
  // These are filled in on the other thread and read after the call has returned the context. A
  // default id stands for no thread, so it differs from the caller's as well; the name and stack
  // checks show that the function really ran.
  std::thread::id builder_thread;
  char name[32] = {};
  std::size_t stack = 0;
  bool started = false;
  auto context = build_context_on_startup_thread(
      [&] {
        builder_thread = std::this_thread::get_id();
        pthread_getname_np(pthread_self(), name, sizeof name);
        pthread_attr_t attr;
        // Reads the attributes of the running thread, not the defaults for new ones; the result
        // must be destroyed after use.
        pthread_getattr_np(pthread_self(), &attr);
        pthread_attr_getstacksize(&attr, &stack);
        pthread_attr_destroy(&attr);
        return small_context();
      },
      started);
  EXPECT_TRUE(started);
  ASSERT_TRUE(context.has_value());
  EXPECT_EQ(context->config.windows.size(), 1U);
  EXPECT_NE(builder_thread, std::this_thread::get_id());
  // The first 15 bytes of the full name, the most that Linux keeps for a thread.
  EXPECT_STREQ(name, "generated_conte");
  // 8 MiB, or 8388608 bytes. A lower bound is used because the system may round the size up.
  EXPECT_GE(stack, 8U * 1024U * 1024U);
}

TEST(StartupThread, NamesAreCutTo15Bytes) {
  // Linux refuses a longer name outright and sets none, so the cut has to happen beforehand. The
  // 15-byte name stays whole and the 16-byte one loses its last character.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"short", "short"},
      {"exactly15bytes!", "exactly15bytes!"},
      {"sixteen-bytes-xx", "sixteen-bytes-x"},
      {std::string(kStartupThreadName), "generated_conte"},
  };
  for (const auto& [name, expected] : cases)
    EXPECT_EQ(truncate_thread_name(name), expected) << name;
}

TEST(StartupThread, UnstartableThreadIsReported) {
  // No stack size can be this large, so the thread cannot be created.
  bool ran = false;
  EXPECT_EQ(run_on_thread("x", static_cast<std::size_t>(-1) / 2, [&] { ran = true; }),
            ThreadOutcome::CouldNotStart);
  // The work must not be run on the calling thread as a substitute.
  EXPECT_FALSE(ran);
}

} // namespace
} // namespace hv
