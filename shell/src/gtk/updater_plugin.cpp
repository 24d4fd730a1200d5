/*
 * Updates a running AppImage in steps that page commands start: check the feed, fetch and verify a
 * package, write it over the file. A step first asks refusal(), then sets busy_, and reports
 * through a callback made by finishing(), which clears busy_ again. A check leaves its find in
 * update_, a download uses that to fill downloaded_, and an install uses downloaded_, so the steps
 * build on each other in that order. Client state is touched on the main loop; worker threads get
 * copies or shared pointers, and results for a destroyed client are dropped.
 */
#include "gtk/updater_plugin.hpp"

#include <gio/gio.h>

#include <utility>

namespace hv::gtk {

namespace {

// Runs `work` on GLib's worker threads, then `done` on the main loop, so that
// hashing and writing a package of hundreds of megabytes does not stall the windows.
void run_in_worker(std::function<void()> work, std::function<void()> done) {
  // Holds both callables in one heap object, because GTask passes plain pointers between the
  // threads. The completion callback deletes it.
  struct Job {
    std::function<void()> work;
    std::function<void()> done;
  };
  auto* job = new Job{std::move(work), std::move(done)};
  // GLib runs the completion callback in the main context that is current here, so this must be
  // called from the main loop for `done` to arrive there.
  GTask* task = g_task_new(
      nullptr, nullptr,
      [](GObject* /*source*/, GAsyncResult* /*result*/, gpointer data) {
        const std::unique_ptr<Job> owned(static_cast<Job*>(data));
        owned->done();
      },
      job);
  // No destroy function is given, because the completion callback already owns the job; with one,
  // it would be freed twice.
  g_task_set_task_data(task, job, nullptr);
  g_task_run_in_thread(task,
                       [](GTask* running, gpointer /*source*/, gpointer data, GCancellable* /*cancel*/) {
                         static_cast<Job*>(data)->work();
                         // Returning a value is what schedules the completion callback, so it has
                         // to come after the work.
                         g_task_return_boolean(running, TRUE);
                       });
  // GTask holds its own reference while the thread runs, so ours can go at once.
  g_object_unref(task);
}

// The AppImage the program was started from, if it was: the AppImage runtime's
// variables, read when an install is asked for.
std::optional<std::string> running_package_path() {
  // When the link cannot be read there is no path, and the install steps are then asked about with
  // has_package_path false.
  gchar* executable = g_file_read_link("/proc/self/exe", nullptr);
  if (executable == nullptr) return std::nullopt;
  std::optional<std::string> path =
      updater::running_appimage(g_getenv("APPIMAGE"), g_getenv("APPDIR"), executable);
  g_free(executable);
  return path;
}

// Gives JSON null when the configuration has no updater section, so read_settings gets a value
// either way.
nlohmann::json updater_section(const AppContext& context) {
  const nlohmann::json& plugins = context.config.plugins;
  if (!plugins.is_object() || !plugins.contains("updater")) return nullptr;
  return plugins.at("updater");
}

} // namespace

// Bad settings do not stop construction: the message is kept and refusal() passes it on with every
// step. self_ is a liveness token: callbacks hold it weakly, and it expires with the client. As
// the last member declared it is destroyed first, before http_.
UpdaterClient::UpdaterClient(Result<updater::Settings> settings, const std::string& user_agent,
                             std::optional<std::string> extra_trust_anchor_pem)
    : http_(user_agent, std::move(extra_trust_anchor_pem)), self_(std::make_shared<UpdaterClient*>(this)) {
  if (settings.ok())
    settings_ = std::move(settings.value());
  else
    settings_error_ = settings.message();
}

// Only takes a snapshot of the state for the shared rules. Callers must ask before they set busy_,
// or a step would count itself as the one already running.
std::optional<std::string> UpdaterClient::refusal(updater::Step step, bool has_package_path) const {
  updater::StepState state;
  state.settings_error = settings_error_;
  state.active = settings_.active;
  state.busy = busy_;
  state.has_update = update_.has_value();
  state.has_download = downloaded_ != nullptr;
  state.has_package_path = has_package_path;
  return updater::step_refusal(step, state);
}

// The returned callback is the one place that clears busy_, so every path of a started step has to
// end in it; a path that skipped it would leave the client busy.
template <typename T> std::function<void(T)> UpdaterClient::finishing(std::function<void(T)> done) {
  // Worker results come back through the main loop, possibly after the client is
  // gone; then `done` is dropped and the reply it holds answers by itself.
  return [alive = std::weak_ptr<UpdaterClient*>(self_), done = std::move(done)](T value) {
    const std::shared_ptr<UpdaterClient*> self = alive.lock();
    if (!self) return;
    (*self)->busy_ = false;
    done(std::move(value));
  };
}

void UpdaterClient::check(std::function<void(Result<nlohmann::json>)> done) {
  // A refused step answers at once and leaves busy_ alone, since the flag may belong to a step
  // still running.
  if (const auto why = refusal(updater::Step::Check)) {
    done(Result<nlohmann::json>::failure(*why));
    return;
  }
  busy_ = true;
  // Network callbacks never outlive the client: its HTTP client cancels them.
  http_.get(settings_.endpoint, updater::kMaxMetadataBytes,
            [this, finish = finishing(std::move(done))](Result<std::vector<std::uint8_t>> body) {
              if (!body.ok()) {
                finish(Result<nlohmann::json>::failure("cannot check for updates: " + body.message()));
                return;
              }
              const std::string text(body.value().begin(), body.value().end());
              Result<std::optional<updater::Release>> found =
                  updater::find_update(text, settings_.current_version, settings_.key);
              if (!found.ok()) {
                finish(Result<nlohmann::json>::failure(found.message()));
                return;
              }
              // Reached only after a successful check, so a failed one leaves the earlier update
              // and package as they were.
              update_ = std::move(found.value());
              // A kept package must match the announced update. With 1.2.0 downloaded, a check
              // that finds 1.3.0 or nothing drops it, while one that finds 1.2.0 again keeps it
              // and saves a second download.
              if (downloaded_ && (!update_ || downloaded_->version() != update_->version))
                downloaded_.reset();
              finish(updater::check_answer(update_, settings_.current_version));
            });
}

void UpdaterClient::download(std::function<void(Status)> done) {
  if (const auto why = refusal(updater::Step::Download)) {
    done(Status::failure(*why));
    return;
  }
  busy_ = true;
  fetch_package(finishing(std::move(done)));
}

void UpdaterClient::install(std::optional<std::string> package_path, std::function<void(Status)> done) {
  if (const auto why = refusal(updater::Step::Install, package_path.has_value())) {
    done(Status::failure(*why));
    return;
  }
  busy_ = true;
  write_package(std::move(*package_path), finishing(std::move(done)));
}

void UpdaterClient::download_and_install(std::optional<std::string> package_path,
                                         std::function<void(Status)> done) {
  if (const auto why = refusal(updater::Step::DownloadAndInstall, package_path.has_value())) {
    done(Status::failure(*why));
    return;
  }
  busy_ = true;
  // busy_ stays set across both halves, as `finish` runs only after a failed download or after the
  // write. The raw `this` holds because fetch_package calls this callback only while the client
  // lives.
  fetch_package([this, path = std::move(*package_path), finish = finishing(std::move(done))](Status fetched) {
    if (!fetched.ok()) {
      finish(fetched);
      return;
    }
    write_package(path, finish);
  });
}

// Needs update_ to be set. The release is copied into the callback, so the bytes are verified
// against the same release whose address was fetched.
void UpdaterClient::fetch_package(std::function<void(Status)> next) {
  http_.get(update_->url, updater::kMaxPackageBytes,
            [this, release = *update_, next = std::move(next)](Result<std::vector<std::uint8_t>> body) {
              if (!body.ok()) {
                next(Status::failure("cannot download the update: " + body.message()));
                return;
              }
              auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::move(body.value()));
              // Empty until the worker fills it. The shared pointer lets both callables reach the
              // one result, and the completion callback reads it only after the work has returned.
              auto verified = std::make_shared<std::optional<Result<updater::VerifiedPackage>>>();
              // The worker captures copies of the release and key instead of `this`, since the
              // client may be destroyed while it runs.
              run_in_worker(
                  [bytes, verified, release, key = settings_.key] {
                    verified->emplace(updater::VerifiedPackage::verify(std::move(*bytes), release, key));
                  },
                  [alive = std::weak_ptr<UpdaterClient*>(self_), verified, next] {
                    const std::shared_ptr<UpdaterClient*> self = alive.lock();
                    if (!self) return;
                    Result<updater::VerifiedPackage>& result = **verified;
                    // A package that fails verification is never stored; downloaded_ keeps
                    // whatever it held before.
                    if (!result.ok()) {
                      next(Status::failure(result.message()));
                      return;
                    }
                    (*self)->downloaded_ =
                        std::make_shared<const updater::VerifiedPackage>(std::move(result.value()));
                    next(Status::success());
                  });
            });
}

void UpdaterClient::write_package(std::string package_path, std::function<void(Status)> next) {
  auto status = std::make_shared<Status>(Status::success());
  // Sharing downloaded_ keeps the package alive for the worker even if the client goes away; the
  // write then still runs to its end, but nobody is told. After a failed write the client keeps
  // the package, so install can be tried again.
  run_in_worker([package = downloaded_, path = std::move(package_path),
                 status] { *status = updater::install(*package, path); },
                [alive = std::weak_ptr<UpdaterClient*>(self_), status, next = std::move(next)] {
                  const std::shared_ptr<UpdaterClient*> self = alive.lock();
                  if (!self) return;
                  // Installed once, the bytes need not stay in memory.
                  if (status->ok()) (*self)->downloaded_.reset();
                  next(*status);
                });
}

UpdaterPlugin::UpdaterPlugin(const AppContext& context, std::optional<std::string> extra_trust_anchor_pem)
    : Plugin(PluginKind::Updater),
      client_(updater::read_settings(updater_section(context), context.config.version),
              context.config.product_name + "/" + context.config.version, std::move(extra_trust_anchor_pem)) {
}

void UpdaterPlugin::install(BridgeRouter& router, IApp& /*app*/) {
  // The reply outlives the handler call, and std::function needs a copyable callable.
  auto status_answer = [](std::shared_ptr<Reply> reply) {
    // Shared by the three commands that answer with a bare Status; check has its own callback
    // because it resolves with a value.
    return [reply = std::move(reply)](Status status) {
      if (status.ok())
        reply->resolve();
      else
        reply->reject(status.message());
    };
  };
  router.add("plugin:updater|check", [this](const BridgeRequest& /*request*/, Reply& reply) {
    client_.check([answer = std::make_shared<Reply>(std::move(reply))](Result<nlohmann::json> result) {
      if (result.ok())
        answer->resolve(result.value());
      else
        answer->reject(result.message());
    });
  });
  router.add("plugin:updater|download",
             [this, status_answer](const BridgeRequest& /*request*/, Reply& reply) {
               client_.download(status_answer(std::make_shared<Reply>(std::move(reply))));
             });
  // The path is looked up for each request and may be empty, which the client's refusal test takes
  // into account.
  router.add("plugin:updater|install", [this, status_answer](const BridgeRequest& /*request*/, Reply& reply) {
    client_.install(running_package_path(), status_answer(std::make_shared<Reply>(std::move(reply))));
  });
  router.add("plugin:updater|download_and_install",
             [this, status_answer](const BridgeRequest& /*request*/, Reply& reply) {
               client_.download_and_install(running_package_path(),
                                            status_answer(std::make_shared<Reply>(std::move(reply))));
             });
}

std::unique_ptr<Plugin> make_updater_plugin(const AppContext& context) {
  return std::make_unique<UpdaterPlugin>(context);
}

} // namespace hv::gtk
