#pragma once

#include <gio/gio.h>
#include <libdbusmenu-glib/server.h>

#include <functional>
#include <memory>
#include <string>

#include "core/platform.hpp"
#include "gtk/gobject_ptr.hpp"
#include "gtk/indicator_fallback.hpp"

namespace hv::gtk {

// A tray icon published as a StatusNotifierItem on the session bus, with its menu
// exported over dbusmenu. Unlike the indicator libraries, the item reports a
// primary click and carries a tooltip and an in-memory picture. While no notifier
// watcher is on the bus, the indicator library stands in for it.
class SniTray {
 public:
  using MenuSink = std::function<void(const MenuEvent&)>;
  using IconSink = std::function<void(const TrayIconEvent&)>;

  SniTray(TraySpec spec, MenuSink on_menu, IconSink on_icon);
  ~SniTray();
  SniTray(const SniTray&) = delete;
  SniTray& operator=(const SniTray&) = delete;

  // Connects to the session bus and publishes the item and its menu.
  Status start();
  void set_icon(const Image& icon);
  void set_tooltip(const std::string& tooltip);

  [[nodiscard]] const std::string& id() const { return spec_.id; }
  [[nodiscard]] const std::string& bus_name() const { return bus_name_; }

 private:
  static void on_method_call(GDBusConnection* connection, const gchar* sender, const gchar* object_path,
                             const gchar* interface_name, const gchar* method_name, GVariant* parameters,
                             GDBusMethodInvocation* invocation, gpointer self);
  static GVariant* on_get_property(GDBusConnection* connection, const gchar* sender, const gchar* object_path,
                                   const gchar* interface_name, const gchar* property_name, GError** error,
                                   gpointer self);
  static void on_watcher_appeared(GDBusConnection* connection, const gchar* name, const gchar* owner,
                                  gpointer self);
  static void on_watcher_vanished(GDBusConnection* connection, const gchar* name, gpointer self);
  static void on_item_activated(DbusmenuMenuitem* item, guint timestamp, gpointer self);

  void emit(const char* signal, GVariant* args);
  [[nodiscard]] GVariant* pixmap() const;

  TraySpec spec_;
  MenuSink on_menu_;
  IconSink on_icon_;

  std::string bus_name_;
  GObjectPtr<GDBusConnection> bus_;
  GDBusNodeInfo* introspection_ = nullptr;
  guint registration_ = 0;
  guint name_owner_ = 0;
  guint watcher_watch_ = 0;
  GObjectPtr<DbusmenuServer> menu_server_;
  GObjectPtr<DbusmenuMenuitem> menu_root_;
  std::unique_ptr<IndicatorFallback> fallback_;
  bool fallback_tried_ = false;
};

} // namespace hv::gtk
