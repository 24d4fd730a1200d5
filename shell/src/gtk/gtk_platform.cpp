/*
 * Runs the GTK application and ties its windows, tray icons and plugins to the bridge that serves
 * the pages. GtkPlatform::build checks the preconditions and makes the plugins; the GtkApp
 * constructor then fills the command router, and run() reports Ready, Reopen and Exit to a single
 * handler. create_window joins a window to the bridge and the plugins before it loads a page. The
 * window map owns each window until its Destroyed event, after which an idle callback erases it.
 */
#include "gtk/gtk_platform.hpp"

#include <sodium.h>

#include <iostream>

#include "core/app_commands.hpp"
#include "gtk/asset_scheme.hpp"
#include "gtk/pixbuf.hpp"
#include "gtk/window_commands.hpp"

namespace hv::gtk {

// Members are built in the order the class declares them, so context_ is already filled when
// application_ reads the identifier from it; the parameter has been moved from by then.
GtkApp::GtkApp(const AppBuilder& builder, AppContext context, std::vector<std::unique_ptr<Plugin>> plugins)
    : context_(std::move(context)), window_handlers_(builder.window_handlers), plugins_(std::move(plugins)),
      application_(gtk_application_new(context_.config.identifier.c_str(), G_APPLICATION_DEFAULT_FLAGS)) {
  g_signal_connect(application_.get(), "activate", G_CALLBACK(on_activate), this);
  trust_dev_certificate();
  if (context_.assets != nullptr) register_asset_scheme(webkit_web_context_get_default(), *context_.assets);
  add_app_commands(router_, context_, bridge_.resources());
  add_window_commands(router_, *this, bridge_);
  for (const auto& plugin : plugins_)
    plugin->install(router_, *this);
}

GtkApp::~GtkApp() {
  // The "activate" handler carries a bare this, and somebody else may still hold a reference to
  // the application object, so the handler is removed first.
  g_signal_handlers_disconnect_by_data(application_.get(), this);
  trays_.clear();
  // The bridge lets go of each web view while the view still exists.
  for (const auto& [label, window] : windows_)
    bridge_.detach(label);
  // Each window's event callback captures this, so the windows go while the other members still
  // exist.
  windows_.clear();
}

IWindow* GtkApp::window(std::string_view label) {
  return web_window(label);
}

Status GtkApp::create_window(const WindowConfig& config) {
  // Checked before anything is built, because the label is the key in the map and for the bridge.
  if (windows_.count(config.label) != 0) {
    return Status::failure("a window labelled \"" + config.label + "\" already exists");
  }
  // True for the first window, and again once all windows have been erased. GTK keeps its own
  // reference, so the temporary pixbuf may go at the end of the statement.
  if (windows_.empty()) {
    gtk_window_set_default_icon(pixbuf_from(context_.default_window_icon).get());
  }
  auto window =
      std::make_unique<WebWindow>(application_.get(), config, [this](WebWindow& source, WindowEvent& event) {
        on_window_event(source, event);
      });
  // The bridge and the plugins attach before load(), so that the first page already finds them in
  // place.
  bridge_.attach(*window);
  for (const auto& plugin : plugins_)
    plugin->attach(window->web_view(), config.label);
  window->load(config.url.text);
  // Stored last: until here window() and window_labels() do not know the new window, not even
  // while the plugins attach.
  windows_.emplace(config.label, std::move(window));
  return Status::success();
}

void GtkApp::on_window_event(WebWindow& window, WindowEvent& event) {
  // The builder's handlers run first, in their given order, before the bridge announces the focus
  // or drops the window.
  for (const WindowEventHandler& handler : window_handlers_)
    handler(window, event);
  if (event.kind() == WindowEvent::Kind::Focused) bridge_.emit(kWindowFocusEvent, window.label(), nullptr);
  if (event.kind() == WindowEvent::Kind::Destroyed) {
    // The window is mid-destruction inside its own signal: forget it once the
    // signal has returned.
    std::string label = window.label();
    // The bridge lets go at once, but the map entry stays until the idle callback runs. Until then
    // the label still counts as taken, and create_window refuses it.
    bridge_.detach(label);
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
          auto* pending = static_cast<std::pair<GtkApp*, std::string>*>(data);
          // Erasing the entry destroys the WebWindow. The label was copied into the pair because
          // the window's own goes with it.
          pending->first->windows_.erase(pending->second);
          return G_SOURCE_REMOVE;
        },
        new std::pair<GtkApp*, std::string>(this, std::move(label)),
        [](gpointer data) { delete static_cast<std::pair<GtkApp*, std::string>*>(data); });
  }
}

void GtkApp::trust_dev_certificate() {
  const std::string& pem = context_.config.dev_certificate_pem;
  if (pem.empty()) return;
  GError* error = nullptr;
  // The length -1 tells GLib that the text ends at its null byte.
  GTlsCertificate* certificate = g_tls_certificate_new_from_pem(pem.c_str(), -1, &error);
  if (certificate == nullptr) {
    // A broken built-in certificate leaves the development server untrusted,
    // which the page shows as a TLS error; the rest of the shell works.
    std::cerr << "the development server's built-in certificate is unreadable: " << error->message << '\n';
    g_error_free(error);
    return;
  }
  webkit_web_context_allow_tls_certificate_for_host(webkit_web_context_get_default(), certificate,
                                                    context_.config.dev_url.host.c_str());
  g_object_unref(certificate);
}

std::vector<std::string> GtkApp::window_labels() const {
  std::vector<std::string> labels;
  for (const auto& [label, window] : windows_)
    labels.push_back(label);
  return labels;
}

WebWindow* GtkApp::web_window(std::string_view label) {
  // The map's std::less<> comparator lets a string_view be looked up without building a
  // std::string.
  auto found = windows_.find(label);
  return found == windows_.end() ? nullptr : found->second.get();
}

SniTray* GtkApp::tray(std::string_view id) {
  for (const auto& tray : trays_) {
    if (tray->id() == id) return tray.get();
  }
  return nullptr;
}

void GtkApp::set_badge_count(std::int64_t count) {
  GDBusConnection* bus = g_application_get_dbus_connection(G_APPLICATION(application_.get()));
  // There is no connection before the application has registered or when no session bus is
  // reachable; the count is then dropped, not kept for later.
  if (bus == nullptr) return;
  // The launcher-entry signal that docks and panels read for the count on an
  // application's icon.
  GVariantBuilder properties;
  g_variant_builder_init(&properties, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&properties, "{sv}", "count", g_variant_new_int64(count));
  // A count of 3 is sent as visible; 0 or a negative count is sent with the flag off, which hides
  // it.
  g_variant_builder_add(&properties, "{sv}", "count-visible",
                        g_variant_new_boolean(count > 0 ? TRUE : FALSE));
  const std::string app_uri = "application://" + context_.config.identifier + ".desktop";
  // No destination is named, so the signal is a broadcast and no answer comes back. g_variant_new
  // ends the builder, and the emit call takes the floating result, so nothing is left to free.
  g_dbus_connection_emit_signal(bus, nullptr, "/com/canonical/unity/launcherentry/1",
                                "com.canonical.Unity.LauncherEntry", "Update",
                                g_variant_new("(sa{sv})", app_uri.c_str(), &properties), nullptr);
}

Status GtkApp::build_tray(const TraySpec& spec) {
  // The handlers are copied into the callbacks, so the tray does not depend on spec after this
  // call.
  auto tray = std::make_unique<SniTray>(
      spec, [this, handler = spec.on_menu_event](const MenuEvent& event) { handler(*this, event); },
      [this, handler = spec.on_icon_event](const TrayIconEvent& event) { handler(*this, event); });
  // A tray that fails to start is destroyed on return and never reaches trays_, so tray() cannot
  // find it.
  if (Status started = tray->start(); !started.ok()) return started;
  trays_.push_back(std::move(tray));
  return Status::success();
}

// Quitting only makes g_application_run return; run() then sends Exit and picks up the status
// stored here.
void GtkApp::request_exit(int status) {
  exit_status_ = status;
  g_application_quit(G_APPLICATION(application_.get()));
}

void GtkApp::on_activate(GApplication* /*application*/, gpointer self) {
  auto* app = static_cast<GtkApp*>(self);
  if (app->on_event_ == nullptr) return;
  // The first activation is Ready. Launching the program again activates the running instance,
  // which sees Reopen; the second process gets no Ready of its own, only Exit when its run() ends.
  const RunEvent event = app->ready_ ? RunEvent::Reopen : RunEvent::Ready;
  app->ready_ = true;
  (*app->on_event_)(*app, event);
}

int GtkApp::run(const RunHandler& on_event) {
  // Points at the caller's handler, which is only sure to exist during this call, so it is cleared
  // before returning.
  on_event_ = &on_event;
  // No arguments: the command line is not the program's to read, and GApplication
  // would reject options it does not know.
  const int loop_status = g_application_run(G_APPLICATION(application_.get()), 0, nullptr);
  on_event(*this, RunEvent::Exit);
  on_event_ = nullptr;
  // A requested status other than 0 wins: request_exit(3) returns 3, while request_exit(0) leaves
  // the loop's own status to stand.
  return exit_status_ != 0 ? exit_status_ : loop_status;
}

Result<std::unique_ptr<IApp>> GtkPlatform::build(const AppBuilder& builder, AppContext context) {
  // Each window's bridge secret comes from here.
  if (sodium_init() < 0) return Result<std::unique_ptr<IApp>>::failure("no source of randomness");
  // Checked here because the constructor has no way to report that GTK refused the identifier.
  if (!g_application_id_is_valid(context.config.identifier.c_str())) {
    return Result<std::unique_ptr<IApp>>::failure("invalid application identifier \"" +
                                                  context.config.identifier + "\"");
  }
  std::vector<std::unique_ptr<Plugin>> plugins;
  // The plugins are made while context is still whole; the return statement moves it into the
  // GtkApp.
  for (PluginKind kind : builder.plugins)
    plugins.push_back(make_plugin(kind, context));
  return {std::make_unique<GtkApp>(builder, std::move(context), std::move(plugins))};
}

} // namespace hv::gtk
