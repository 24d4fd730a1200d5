/*
 * Declares the plugin that links WebKit notifications and bridge commands to the desktop's
 * notification server. Its static functions are C callbacks that receive the plugin as their last
 * argument and work on its members. Two collections keep the sources apart: page notices need
 * their WebKit object for click and close events, while bridge notices need just an id.
 */
#pragma once

#include <gio/gio.h>
#include <webkit2/webkit2.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/desktop_notice.hpp"
#include "core/status.hpp"
#include "gtk/gobject_ptr.hpp"
#include "gtk/plugins.hpp"
#include "gtk/signal_scope.hpp"

namespace hv::gtk {

// Desktop notices over org.freedesktop.Notifications: the page's own Notification
// interface and the bridge's notification commands both raise them, and a click on
// a notice brings the main window back.
class NotificationPlugin : public Plugin {
 public:
  NotificationPlugin() : Plugin(PluginKind::Notification) {}
  ~NotificationPlugin() override;
  NotificationPlugin(const NotificationPlugin&) = delete;
  NotificationPlugin& operator=(const NotificationPlugin&) = delete;

  void install(BridgeRouter& router, IApp& app) override;
  void attach(WebKitWebView* view, const std::string& label) override;

 private:
  using Shown = std::function<void(std::optional<guint32> id, const Status& status)>;
  struct Call;

  // A notice the page created, until the page or the server closes it.
  struct PageNotice {
    // Local key taken from next_serial_, usable before the server has assigned an id.
    std::uint64_t serial = 0;
    GObjectPtr<WebKitNotification> notification;
    // Must be disconnected before the entry goes, as the handler's data is a raw plugin pointer.
    gulong closed_handler = 0;
    std::optional<guint32> id; // the server's, once Notify has answered
  };

  void show(const Notice& notice, Shown shown);
  void notify(std::unique_ptr<Call> call, bool server_parses_markup);
  void close_on_server(guint32 id);
  void report_failure(const Status& status);
  std::vector<std::unique_ptr<PageNotice>>::iterator find_page_notice(guint32 id);
  void forget(std::vector<std::unique_ptr<PageNotice>>::iterator entry);
  void on_page_notice_shown(std::uint64_t serial, std::optional<guint32> id);

  static gboolean on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request, gpointer self);
  static gboolean on_show_notification(WebKitWebView* view, WebKitNotification* notification, gpointer self);
  static void on_page_notice_closed(WebKitNotification* notification, gpointer self);
  static void on_capabilities(GObject* source, GAsyncResult* result, gpointer data);
  static void on_notified(GObject* source, GAsyncResult* result, gpointer data);
  static void on_server_signal(GDBusConnection* connection, const gchar* sender, const gchar* path,
                               const gchar* interface, const gchar* signal, GVariant* parameters,
                               gpointer self);

  IApp* app_ = nullptr;
  // Points into the application's context; null until install.
  const PermissionSet* permissions_ = nullptr;
  NoticeSource source_;
  GObjectPtr<GDBusConnection> bus_;
  // Why bus_ is null; handed to each show that fails for that reason.
  std::string bus_error_;
  // Shared by GetCapabilities and Notify calls, and cancelled once, in the destructor.
  GObjectPtr<GCancellable> cancellable_{g_cancellable_new()};
  guint signal_subscription_ = 0;
  bool failure_logged_ = false;
  std::uint64_t next_serial_ = 1;
  // Holds a reference to each listed notification, so lookups can compare pointers without meeting
  // a freed object.
  std::vector<std::unique_ptr<PageNotice>> page_notices_;
  // Ids are added when Notify succeeds and removed by the server's NotificationClosed signal.
  std::set<guint32> bridge_notices_;
  SignalScope signals_;
};

} // namespace hv::gtk
