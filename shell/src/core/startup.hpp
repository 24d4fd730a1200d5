#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/platform.hpp"

namespace hv {

inline constexpr std::size_t kStartupThreadStack = std::size_t{8} * 1024 * 1024;
inline constexpr std::string_view kStartupThreadName = "generated_context creation";
inline constexpr int kContextPanicStatus = 101;
inline constexpr int kStartupFailureStatus = 1;

using ContextFactory = std::function<AppContext()>;

// Linux keeps at most 15 bytes of a thread's name.
std::string truncate_thread_name(std::string_view name);

enum class ThreadOutcome { Finished, CouldNotStart };

// Runs `job` on a new thread with the given stack size and name and waits for it.
ThreadOutcome run_on_thread(std::string_view name, std::size_t stack_bytes, const std::function<void()>& job);

// Builds the context on the start-up thread; nullopt when the factory stopped.
// `thread_started` is false when no thread could be created.
std::optional<AppContext> build_context_on_startup_thread(const ContextFactory& factory,
                                                          bool& thread_started);

// The ready step: the configured windows first, so the page is loading before the
// setup step (the tray) runs.
Status on_ready(IApp& app, const SetupFn& setup);

// The whole start-up, from the builder to the end of the event loop; answers the
// process exit status. Messages for failed starts go to `err`.
int run_startup(IPlatform& platform, const ContextFactory& factory, std::ostream& err);

} // namespace hv
