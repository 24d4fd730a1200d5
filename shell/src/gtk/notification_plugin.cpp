/*
 * Raises desktop notices through the session bus and carries clicks and closes back to the page. A
 * request passes through show, on_capabilities, notify and on_notified, with one heap-allocated
 * Call holding its notice and callback along the way. A page notice is listed in page_notices_
 * before the request goes out; it is found by serial until the server answers and by the server's
 * id afterwards. A bridge notice leaves just its id in bridge_notices_. install has to run before
 * attach, because it sets the pointers that the signal handlers use.
 */
#include "gtk/notification_plugin.hpp"

#include <algorithm>
#include <iostream>

#include "core/handlers.hpp"
#include "core/notification_commands.hpp"
#include "gtk/page_address.hpp"

namespace hv::gtk {

namespace {

// The bus name and the interface have the same spelling but fill different arguments of a D-Bus
// call.
constexpr const char* kServerName = "org.freedesktop.Notifications";
constexpr const char* kServerPath = "/org/freedesktop/Notifications";
constexpr const char* kServerInterface = "org.freedesktop.Notifications";

// Takes ownership of the error and frees it, so the caller must not read its own pointer
// afterwards. The text is copied before the free, and a null error gives the fallback text.
std::string take_message(GError* error) {
  std::string message = error != nullptr ? error->message : "no answer from the notification server";
  g_clear_error(&error);
  return message;
}

// A null error counts as not cancelled, so this can be asked before looking at the reply.
bool cancelled(const GError* error) {
  return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED) != FALSE;
}

} // namespace

// One Notify in flight: it asks for the server's capabilities first, to know
// whether the body must be escaped.
struct NotificationPlugin::Call {
  // Not owned, and dangling once the plugin is destroyed; the callbacks check for cancellation
  // before they follow it.
  NotificationPlugin* plugin;
  Notice notice;
  // Runs with an id on success or with a failure status, and is dropped without running when the
  // call was cancelled.
  Shown shown;
};

// Everything that holds a raw pointer to this plugin is detached here: calls in flight, the bus
// subscription and the "closed" handlers.
NotificationPlugin::~NotificationPlugin() {
  // Calls still in flight see the cancellation and no longer touch this object.
  g_cancellable_cancel(cancellable_.get());
  if (signal_subscription_ != 0) g_dbus_connection_signal_unsubscribe(bus_.get(), signal_subscription_);
  // The entries still hold their references at this point, so the notifications are alive to
  // disconnect from.
  for (const auto& entry : page_notices_)
    g_signal_handler_disconnect(entry->notification.get(), entry->closed_handler);
}

// A missing session bus does not stop the installation: the commands are added anyway and show
// answers them with bus_error_. The application must outlive the plugin, since pointers into its
// context are kept.
void NotificationPlugin::install(BridgeRouter& router, IApp& app) {
  app_ = &app;
  permissions_ = &app.context().permissions;
  source_ = NoticeSource{app.context().config.product_name, app.context().config.identifier};
  GError* error = nullptr;
  bus_.reset(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error));
  if (!bus_) {
    bus_error_ = "no session bus: " + take_message(error);
  } else {
    // Every client of the server gets these signals; only our own ids are acted on.
    signal_subscription_ = g_dbus_connection_signal_subscribe(
        bus_.get(), kServerName, kServerInterface, nullptr, kServerPath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
        on_server_signal, this, nullptr);
  }
  add_notification_commands(router, [this](const Notice& notice, std::function<void(Status)> done) {
    show(notice, [this, done = std::move(done)](std::optional<guint32> id, const Status& status) {
      // Remembered so that a later click on this id restores the window, although no page object
      // belongs to it.
      if (id) bridge_notices_.insert(*id);
      if (!status.ok()) report_failure(status);
      done(status);
    });
  });
}

void NotificationPlugin::attach(WebKitWebView* view, const std::string& /*label*/) {
  // Without install there is no permission set or application for the handlers to use, so nothing
  // is connected.
  if (app_ == nullptr) return;
  signals_.connect(view, "permission-request", G_CALLBACK(on_permission_request), this);
  signals_.connect(view, "show-notification", G_CALLBACK(on_show_notification), this);
}

// With no bus the callback runs before this returns; otherwise it runs later from the main loop.
// Callers must have their own state ready for both.
void NotificationPlugin::show(const Notice& notice, Shown shown) {
  if (!bus_) {
    shown(std::nullopt, Status::failure(bus_error_));
    return;
  }
  // GLib carries the call as a raw pointer; on_capabilities takes ownership back, so it is freed
  // on each path there.
  auto* call = new Call{this, notice, std::move(shown)};
  g_dbus_connection_call(bus_.get(), kServerName, kServerPath, kServerInterface, "GetCapabilities", nullptr,
                         G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NONE, -1, cancellable_.get(),
                         on_capabilities, call);
}

void NotificationPlugin::on_capabilities(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Call> call(static_cast<Call*>(data));
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  // This must come before any use of call->plugin, because cancellation means that the plugin is
  // being or has been destroyed.
  if (cancelled(error)) {
    g_clear_error(&error);
    return;
  }
  // A server that cannot tell is treated as one that parses markup: escaped text
  // is merely ugly there, unescaped text may be a link the sender chose.
  const bool markup = reply == nullptr || parses_body_markup(reply);
  g_clear_error(&error);
  if (reply != nullptr) g_variant_unref(reply);
  // Read out first, since moving the call into the argument leaves the local pointer empty.
  NotificationPlugin* plugin = call->plugin;
  plugin->notify(std::move(call), markup);
}

// Second step of show. Ownership of the call leaves through release and is taken up again in
// on_notified.
void NotificationPlugin::notify(std::unique_ptr<Call> call, bool server_parses_markup) {
  GVariant* parameters = notify_parameters(call->notice, source_, server_parses_markup);
  g_dbus_connection_call(bus_.get(), kServerName, kServerPath, kServerInterface, "Notify", parameters,
                         G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, cancellable_.get(), on_notified,
                         call.release());
}

void NotificationPlugin::on_notified(GObject* source, GAsyncResult* result, gpointer data) {
  const std::unique_ptr<Call> call(static_cast<Call*>(data));
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
  // A null reply covers both cancellation, where the plugin must stay untouched and the callback
  // does not run, and a real failure, which is reported.
  if (reply == nullptr) {
    if (cancelled(error)) {
      g_clear_error(&error);
      return;
    }
    call->shown(std::nullopt, Status::failure(take_message(error)));
    return;
  }
  guint32 id = 0;
  g_variant_get(reply, "(u)", &id);
  g_variant_unref(reply);
  call->shown(id, Status::success());
}

// Sent without a callback or the shared cancellable, so the request touches no plugin state later
// and is not withdrawn when the plugin goes away.
void NotificationPlugin::close_on_server(guint32 id) {
  if (!bus_) return;
  g_dbus_connection_call(bus_.get(), kServerName, kServerPath, kServerInterface, "CloseNotification",
                         g_variant_new("(u)", id), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr,
                         nullptr);
}

// Page and bridge notices share the flag, so a failure on one path also silences the other.
void NotificationPlugin::report_failure(const Status& status) {
  // Without a server every notice fails the same way: say so once, not per notice.
  if (failure_logged_) return;
  failure_logged_ = true;
  std::cerr << "Halvenrod: desktop notifications are unavailable: " << status.message() << "\n";
}

// An entry still waiting for its id holds an empty optional, which equals no number, so it cannot
// match here.
std::vector<std::unique_ptr<NotificationPlugin::PageNotice>>::iterator
NotificationPlugin::find_page_notice(guint32 id) {
  return std::find_if(page_notices_.begin(), page_notices_.end(),
                      [id](const auto& entry) { return entry->id == id; });
}

// Disconnects before erasing, because the erase drops the entry's reference to the notification.
// The iterator is invalid afterwards.
void NotificationPlugin::forget(std::vector<std::unique_ptr<PageNotice>>::iterator entry) {
  g_signal_handler_disconnect((*entry)->notification.get(), (*entry)->closed_handler);
  page_notices_.erase(entry);
}

gboolean NotificationPlugin::on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request,
                                                   gpointer self) {
  // FALSE leaves other kinds of request to other handlers or to WebKit's default.
  if (!WEBKIT_IS_NOTIFICATION_PERMISSION_REQUEST(request)) return FALSE;
  auto* plugin = static_cast<NotificationPlugin*>(self);
  // Judged by the committed document, since the view's current URI may already name a page that is
  // still loading.
  if (plugin->permissions_->origin_allowed(committed_address(view))) {
    webkit_permission_request_allow(request);
  } else {
    webkit_permission_request_deny(request);
  }
  return TRUE;
}

// Lists the notice first and sends it second, so that an answer of any speed finds its entry.
gboolean NotificationPlugin::on_show_notification(WebKitWebView* /*view*/, WebKitNotification* notification,
                                                  gpointer self) {
  auto* plugin = static_cast<NotificationPlugin*>(self);
  auto entry = std::make_unique<PageNotice>();
  entry->serial = plugin->next_serial_++;
  entry->notification = retain(notification);
  entry->closed_handler = g_signal_connect(notification, "closed", G_CALLBACK(on_page_notice_closed), plugin);
  // The callback gets a number instead of a pointer to the entry, because the page may close the
  // notice, and so destroy the entry, before the server answers.
  const std::uint64_t serial = entry->serial;
  // Must precede show: without a bus the failure comes back inside that call, and
  // on_page_notice_shown has to find the entry to remove it.
  plugin->page_notices_.push_back(std::move(entry));
  const char* title = webkit_notification_get_title(notification);
  const char* body = webkit_notification_get_body(notification);
  plugin->show(Notice{title != nullptr ? title : "", body != nullptr ? body : ""},
               [plugin, serial](std::optional<guint32> id, const Status& status) {
                 if (!status.ok()) plugin->report_failure(status);
                 plugin->on_page_notice_shown(serial, id);
               });
  // Handled here: WebKit must not raise a second notice of its own.
  return TRUE;
}

// Settles a page notice once the server has answered. If the entry with serial 3 is gone and the
// answer is id 41, notice 41 is closed on the server; if the entry is there, it stores 41.
void NotificationPlugin::on_page_notice_shown(std::uint64_t serial, std::optional<guint32> id) {
  const auto entry = std::find_if(page_notices_.begin(), page_notices_.end(),
                                  [serial](const auto& candidate) { return candidate->serial == serial; });
  if (entry == page_notices_.end()) {
    // The page closed it while the server was still taking it.
    if (id) close_on_server(*id);
    return;
  }
  if (id) {
    (*entry)->id = id;
  } else {
    // The server did not take the notice, so no close signal will come for it and the entry is
    // dropped now.
    forget(entry);
  }
}

// The page closed its notice. With no id yet, just the entry goes, and on_page_notice_shown closes
// the server's notice when the id arrives.
void NotificationPlugin::on_page_notice_closed(WebKitNotification* notification, gpointer self) {
  auto* plugin = static_cast<NotificationPlugin*>(self);
  const auto entry = std::find_if(
      plugin->page_notices_.begin(), plugin->page_notices_.end(),
      [notification](const auto& candidate) { return candidate->notification.get() == notification; });
  if (entry == plugin->page_notices_.end()) return;
  if ((*entry)->id) plugin->close_on_server(*(*entry)->id);
  plugin->forget(entry);
}

void NotificationPlugin::on_server_signal(GDBusConnection* /*connection*/, const gchar* /*sender*/,
                                          const gchar* /*path*/, const gchar* /*interface*/,
                                          const gchar* signal, GVariant* parameters, gpointer self) {
  auto* plugin = static_cast<NotificationPlugin*>(self);
  // The type is checked before unpacking, because g_variant_get requires the format to match the
  // value.
  if (g_strcmp0(signal, "ActionInvoked") == 0 && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) {
    guint32 id = 0;
    const char* action = nullptr;
    // The "&s" format borrows the string from parameters, so it must not be freed or kept.
    g_variant_get(parameters, "(u&s)", &id, &action);
    if (action == nullptr || kDefaultAction != action) return;
    const auto entry = plugin->find_page_notice(id);
    // No page entry means either a bridge notice, which just restores the window, or another
    // program's notice, which is ignored.
    if (entry == plugin->page_notices_.end()) {
      if (plugin->bridge_notices_.count(id) != 0) restore_main_window(*plugin->app_);
      return;
    }
    // Held across the calls: the page may close the notice when it hears the click.
    const GObjectPtr<WebKitNotification> clicked = retain((*entry)->notification.get());
    restore_main_window(*plugin->app_);
    webkit_notification_clicked(clicked.get());
  } else if (g_strcmp0(signal, "NotificationClosed") == 0 &&
             g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uu)"))) {
    guint32 id = 0;
    guint32 reason = 0;
    g_variant_get(parameters, "(uu)", &id, &reason);
    // Erasing an id that is not in the set does nothing, so signals about other programs' notices
    // pass through harmlessly.
    plugin->bridge_notices_.erase(id);
    const auto entry = plugin->find_page_notice(id);
    if (entry == plugin->page_notices_.end()) return;
    // Forgotten first, so the page's close does not send the server a close back.
    const GObjectPtr<WebKitNotification> closed = retain((*entry)->notification.get());
    plugin->forget(entry);
    webkit_notification_close(closed.get());
  }
}

std::unique_ptr<Plugin> make_notification_plugin(const AppContext& /*context*/) {
  return std::make_unique<NotificationPlugin>();
}

} // namespace hv::gtk
