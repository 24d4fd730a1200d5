/*
 * Takes the program from launch to its exit status. run_startup fills a builder, has the factory
 * make the context on a separate thread with its own stack size, hands both to the platform and
 * enters the event loop. The thread is there for its stack, not for concurrency, since the caller
 * waits for it. On the ready event on_ready creates the windows and then runs the setup step. A
 * failure before the loop returns a status at once; a failure inside it is remembered in a flag,
 * which outranks the loop's own status.
 */
#include "core/startup.hpp"

#include <pthread.h>

#include <exception>
#include <ostream>

#include "core/handlers.hpp"

namespace hv {

std::string_view plugin_name(PluginKind kind) {
  switch (kind) {
  case PluginKind::Updater:
    return "updater";
  case PluginKind::Shell:
    return "shell";
  case PluginKind::Opener:
    return "opener";
  case PluginKind::Notification:
    return "notification";
  }
  return "";
}

// Cuts by bytes, and a shorter name passes unchanged: "generated_context creation" becomes
// "generated_conte".
std::string truncate_thread_name(std::string_view name) {
  constexpr std::size_t kMaxThreadName = 15;
  return std::string(name.substr(0, kMaxThreadName));
}

namespace {

// Borrows the job instead of copying it. Both the struct and the job must outlive the thread,
// which the join in run_on_thread ensures.
struct ThreadJob {
  std::string name;
  const std::function<void()>* job;
};

void* thread_main(void* arg) {
  auto* data = static_cast<ThreadJob*>(arg);
  // Linux refuses a name longer than 15 bytes instead of cutting it, hence the earlier truncation.
  // The result is ignored because the job can run without a name.
  pthread_setname_np(pthread_self(), data->name.c_str());
  (*data->job)();
  return nullptr;
}

} // namespace

ThreadOutcome run_on_thread(std::string_view name, std::size_t stack_bytes,
                            const std::function<void()>& job) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return ThreadOutcome::CouldNotStart;
  ThreadJob data{truncate_thread_name(name), &job};
  pthread_t thread{};
  // A refused stack size short-circuits, so no thread is ever created with the default one.
  const bool started = pthread_attr_setstacksize(&attr, stack_bytes) == 0 &&
                       pthread_create(&thread, &attr, thread_main, &data) == 0;
  pthread_attr_destroy(&attr);
  if (!started) return ThreadOutcome::CouldNotStart;
  // `data` lives in this stack frame and the thread reads it through a pointer, so returning
  // before the join would leave that pointer dangling.
  pthread_join(thread, nullptr);
  return ThreadOutcome::Finished;
}

std::optional<AppContext> build_context_on_startup_thread(const ContextFactory& factory,
                                                          bool& thread_started) {
  std::optional<AppContext> context;
  // An exception that left a thread's start function would end the process, so it is caught here
  // and becomes an absent context.
  const std::function<void()> job = [&] {
    try {
      context = factory();
    } catch (...) {
      // The result stays absent; the caller reports the failed creation.
      context.reset();
    }
  };
  thread_started = run_on_thread(kStartupThreadName, kStartupThreadStack, job) == ThreadOutcome::Finished;
  return context;
}

Status on_ready(IApp& app, const SetupFn& setup) {
  // Stops at the first window that fails; windows created before it are not closed here, and setup
  // does not run.
  for (const WindowConfig& window : app.context().config.windows) {
    if (Status created = app.create_window(window); !created.ok()) {
      return Status::failure("cannot create window \"" + window.label + "\": " + created.message());
    }
  }
  return setup ? setup(app) : Status::success();
}

int run_startup(IPlatform& platform, const ContextFactory& factory, std::ostream& err) {
  AppBuilder builder;
  builder.plugins = {PluginKind::Updater, PluginKind::Shell, PluginKind::Opener, PluginKind::Notification};
  builder.setup = build_tray;
  builder.window_handlers.emplace_back(on_main_window_event);

  bool thread_started = false;
  std::optional<AppContext> context = build_context_on_startup_thread(factory, thread_started);
  if (!thread_started) {
    err << "unable to create thread with 8MiB stack\n";
    return kStartupFailureStatus;
  }
  if (!context) {
    err << "the generated application context panicked during creation\n";
    return kContextPanicStatus;
  }

  Result<std::unique_ptr<IApp>> built = platform.build(builder, std::move(*context));
  if (!built.ok()) {
    err << "error while building the application: " << built.message() << '\n';
    return kStartupFailureStatus;
  }
  IApp& app = *built.value();

  bool setup_failed = false;
  const int status = app.run([&](IApp& running, RunEvent event) {
    if (event == RunEvent::Ready) {
      if (Status ready = on_ready(running, builder.setup); !ready.ok()) {
        err << "Failed to setup app: " << ready.message() << '\n';
        setup_failed = true;
        running.request_exit(kStartupFailureStatus);
        // Skips on_run_event, so the handlers do not see a ready event whose setup failed.
        return;
      }
    }
    on_run_event(running, event);
  });
  return setup_failed ? kStartupFailureStatus : status;
}

} // namespace hv
