/*
 * Publishes a tray icon on the session bus as a StatusNotifierItem, with its menu exported through
 * dbusmenu. start exports the item and the menu first and then watches for a watcher; when one
 * appears the item registers with it, and when none is there at start-up the indicator library
 * takes over. The host reads properties from spec_ on demand, so a change updates spec_ and then
 * emits a signal. Clicks and menu choices leave through the two sinks.
 */
#include "gtk/sni_tray.hpp"

#include <libdbusmenu-glib/menuitem.h>
#include <unistd.h>

#include <atomic>

namespace hv::gtk {

namespace {

constexpr const char* kItemPath = "/StatusNotifierItem";
constexpr const char* kMenuPath = "/MenuBar";
constexpr const char* kItemInterface = "org.kde.StatusNotifierItem";
constexpr const char* kWatcherName = "org.kde.StatusNotifierWatcher";
// Key under which each menu entry carries its own copy of the item id.
constexpr const char* kMenuIdKey = "hv-menu-id";

// GDBus dispatches by this description, so a property added here also needs a branch in
// on_get_property.
constexpr const char* kIntrospection = R"xml(
<node>
  <interface name="org.kde.StatusNotifierItem">
    <property name="Category" type="s" access="read"/>
    <property name="Id" type="s" access="read"/>
    <property name="Title" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="WindowId" type="i" access="read"/>
    <property name="IconName" type="s" access="read"/>
    <property name="IconPixmap" type="a(iiay)" access="read"/>
    <property name="OverlayIconName" type="s" access="read"/>
    <property name="OverlayIconPixmap" type="a(iiay)" access="read"/>
    <property name="AttentionIconName" type="s" access="read"/>
    <property name="AttentionIconPixmap" type="a(iiay)" access="read"/>
    <property name="AttentionMovieName" type="s" access="read"/>
    <property name="IconThemePath" type="s" access="read"/>
    <property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
    <property name="ItemIsMenu" type="b" access="read"/>
    <property name="Menu" type="o" access="read"/>
    <method name="ContextMenu"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="Activate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="SecondaryActivate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="Scroll"><arg name="delta" type="i" direction="in"/><arg name="orientation" type="s" direction="in"/></method>
    <signal name="NewTitle"/>
    <signal name="NewIcon"/>
    <signal name="NewAttentionIcon"/>
    <signal name="NewOverlayIcon"/>
    <signal name="NewToolTip"/>
    <signal name="NewStatus"><arg name="status" type="s"/></signal>
  </interface>
</node>)xml";

// Typed explicitly, because an empty array has no element to take its type from.
GVariant* empty_pixmaps() {
  return g_variant_new_array(G_VARIANT_TYPE("(iiay)"), nullptr, 0);
}

} // namespace

SniTray::SniTray(TraySpec spec, MenuSink on_menu, IconSink on_icon)
    : spec_(std::move(spec)), on_menu_(std::move(on_menu)), on_icon_(std::move(on_icon)) {
  // The handlers reach the application through the sinks, not through the spec.
  spec_.on_menu_event = nullptr;
  spec_.on_icon_event = nullptr;
}

// Also cleans up after a start that failed halfway: each handle is released just when it was
// obtained. The watch goes first, so no watcher callback arrives during the teardown.
SniTray::~SniTray() {
  if (watcher_watch_ != 0) g_bus_unwatch_name(watcher_watch_);
  if (name_owner_ != 0) g_bus_unown_name(name_owner_);
  if (registration_ != 0) g_dbus_connection_unregister_object(bus_.get(), registration_);
  // The entries' handlers carry a raw pointer to this tray, so they are disconnected in case an
  // entry outlives it.
  if (menu_root_) {
    for (GList* child = dbusmenu_menuitem_get_children(menu_root_.get()); child != nullptr;
         child = child->next) {
      g_signal_handlers_disconnect_by_data(child->data, this);
    }
  }
  if (introspection_ != nullptr) g_dbus_node_info_unref(introspection_);
}

// Success means that the item is published, not that a panel shows it; whether a watcher exists is
// learned later from the main loop.
Status SniTray::start() {
  GError* error = nullptr;
  bus_.reset(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error));
  if (!bus_) {
    Status failed = Status::failure(std::string("no session bus for the tray icon: ") + error->message);
    g_error_free(error);
    return failed;
  }

  introspection_ = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
  // No setter is needed, as the description declares each property read-only.
  static const GDBusInterfaceVTable vtable = {on_method_call, on_get_property, nullptr, {}};
  registration_ = g_dbus_connection_register_object(
      bus_.get(), kItemPath, g_dbus_node_info_lookup_interface(introspection_, kItemInterface), &vtable, this,
      nullptr, &error);
  if (registration_ == 0) {
    Status failed = Status::failure(std::string("cannot publish the tray icon: ") + error->message);
    g_error_free(error);
    return failed;
  }

  menu_root_.reset(dbusmenu_menuitem_new());
  for (const MenuItem& item : spec_.menu) {
    DbusmenuMenuitem* entry = dbusmenu_menuitem_new();
    dbusmenu_menuitem_property_set(entry, DBUSMENU_MENUITEM_PROP_LABEL, item.text.c_str());
    dbusmenu_menuitem_property_set_bool(entry, DBUSMENU_MENUITEM_PROP_ENABLED, item.enabled ? TRUE : FALSE);
    // The entry owns the copied id, which g_free releases with it.
    g_object_set_data_full(G_OBJECT(entry), kMenuIdKey, g_strdup(item.id.c_str()), g_free);
    g_signal_connect(entry, DBUSMENU_MENUITEM_SIGNAL_ITEM_ACTIVATED, G_CALLBACK(on_item_activated), this);
    dbusmenu_menuitem_child_append(menu_root_.get(), entry);
    // The root keeps its own reference to the child, so the one from creation is given up.
    g_object_unref(entry);
  }
  menu_server_.reset(dbusmenu_server_new(kMenuPath));
  dbusmenu_server_set_root(menu_server_.get(), menu_root_.get());

  static std::atomic<int> instance{0};
  // Process id plus a counter keeps several trays apart: the first one in process 4242 becomes
  // "org.kde.StatusNotifierItem-4242-1".
  bus_name_ = "org.kde.StatusNotifierItem-" + std::to_string(getpid()) + "-" + std::to_string(++instance);
  name_owner_ = g_bus_own_name_on_connection(bus_.get(), bus_name_.c_str(), G_BUS_NAME_OWNER_FLAGS_NONE,
                                             nullptr, nullptr, nullptr, nullptr);
  // Register with every watcher that appears, so the icon comes back after the
  // panel restarts.
  watcher_watch_ = g_bus_watch_name_on_connection(bus_.get(), kWatcherName, G_BUS_NAME_WATCHER_FLAGS_NONE,
                                                  on_watcher_appeared, on_watcher_vanished, this, nullptr);
  return Status::success();
}

// The new picture is stored before the signal, because the signal carries no data and the host
// answers it by reading IconPixmap again.
void SniTray::set_icon(const Image& icon) {
  spec_.icon = icon;
  emit("NewIcon", nullptr);
}

void SniTray::set_tooltip(const std::string& tooltip) {
  spec_.tooltip = tooltip;
  emit("NewToolTip", nullptr);
}

void SniTray::emit(const char* signal, GVariant* args) {
  // Before start there is no bus and no listener; the changed value stays in spec_ and is served
  // once the item is published.
  if (!bus_) return;
  g_dbus_connection_emit_signal(bus_.get(), nullptr, kItemPath, kItemInterface, signal, args, nullptr);
}

// Builds the one-element pixmap list, moving alpha from the last byte of each pixel to the first.
// An RGBA pixel 10, 20, 30, 255 becomes 255, 10, 20, 30. Writing single bytes gives the same order
// on any processor.
GVariant* SniTray::pixmap() const {
  // The item speaks ARGB32 in network byte order.
  const std::size_t pixels = spec_.icon.rgba.size() / 4;
  std::vector<guint8> argb(pixels * 4);
  for (std::size_t i = 0; i < pixels; ++i) {
    argb[i * 4] = spec_.icon.rgba[i * 4 + 3];
    argb[i * 4 + 1] = spec_.icon.rgba[i * 4];
    argb[i * 4 + 2] = spec_.icon.rgba[i * 4 + 1];
    argb[i * 4 + 3] = spec_.icon.rgba[i * 4 + 2];
  }
  // The bytes are copied, so the local vector may end with this function.
  GVariant* bytes = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, argb.data(), argb.size(), 1);
  // The "@ay" form takes over the floating array, and the outer array below takes over this tuple,
  // so nothing here is unreferenced by hand.
  GVariant* entry = g_variant_new("(ii@ay)", spec_.icon.width, spec_.icon.height, bytes);
  return g_variant_new_array(G_VARIANT_TYPE("(iiay)"), &entry, 1);
}

void SniTray::on_method_call(GDBusConnection* /*connection*/, const gchar* /*sender*/,
                             const gchar* /*object_path*/, const gchar* /*interface_name*/,
                             const gchar* method_name, GVariant* /*parameters*/,
                             GDBusMethodInvocation* invocation, gpointer self) {
  auto* tray = static_cast<SniTray*>(self);
  // Answered before the sink runs, so the host does not wait for the application. The invocation
  // is used up by this and must not be touched again.
  g_dbus_method_invocation_return_value(invocation, nullptr);
  const std::string method = method_name;
  // The host reports each finished click as one call, so it arrives as a release.
  TrayIconEvent event{TrayIconEvent::Kind::Click, MouseButton::Left, ButtonState::Up};
  // Activate keeps the left button set above; the other two click methods replace it.
  if (method == "SecondaryActivate") {
    event.button = MouseButton::Middle;
  } else if (method == "ContextMenu") {
    event.button = MouseButton::Right;
  } else if (method != "Activate") {
    return; // scrolling means nothing to this icon
  }
  tray->on_icon_(event);
}

// GDBus takes ownership of the returned value. A null return has to come with the error set, as at
// the end.
GVariant* SniTray::on_get_property(GDBusConnection* /*connection*/, const gchar* /*sender*/,
                                   const gchar* /*object_path*/, const gchar* /*interface_name*/,
                                   const gchar* property_name, GError** error, gpointer self) {
  const auto* tray = static_cast<SniTray*>(self);
  const std::string name = property_name;
  if (name == "Category") return g_variant_new_string("ApplicationStatus");
  if (name == "Id") return g_variant_new_string(tray->spec_.id.c_str());
  if (name == "Title") return g_variant_new_string(tray->spec_.title.c_str());
  if (name == "Status") return g_variant_new_string("Active");
  if (name == "WindowId") return g_variant_new_int32(0);
  if (name == "IconPixmap") return tray->pixmap();
  if (name == "OverlayIconPixmap" || name == "AttentionIconPixmap") return empty_pixmaps();
  // The picture travels as pixels in IconPixmap, so the name and path properties stay empty.
  if (name == "IconName" || name == "OverlayIconName" || name == "AttentionIconName" ||
      name == "AttentionMovieName" || name == "IconThemePath") {
    return g_variant_new_string("");
  }
  if (name == "ToolTip") {
    // The slots are icon name, icon pixmaps, title and text; the tooltip goes in as the title.
    return g_variant_new("(s@a(iiay)ss)", "", empty_pixmaps(), tray->spec_.tooltip.c_str(), "");
  }
  // The menu opens only through the host's secondary action, never on a left click.
  if (name == "ItemIsMenu") return g_variant_new_boolean(FALSE);
  if (name == "Menu") return g_variant_new_object_path(kMenuPath);
  g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_PROPERTY, "no property %s", property_name);
  return nullptr;
}

// Runs for a watcher present at start-up and again for each one that appears later, so
// registration is repeated after a panel restart.
void SniTray::on_watcher_appeared(GDBusConnection* connection, const gchar* /*name*/, const gchar* /*owner*/,
                                  gpointer self) {
  auto* tray = static_cast<SniTray*>(self);
  // Set here too, so that a later disappearance does not start the fallback.
  tray->fallback_tried_ = true;
  // Removed before registering, so that the library's icon and this item do not stand side by
  // side.
  tray->fallback_.reset();
  g_dbus_connection_call(connection, kWatcherName, "/StatusNotifierWatcher", kWatcherName,
                         "RegisterStatusNotifierItem", g_variant_new("(s)", tray->bus_name_.c_str()), nullptr,
                         G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
}

// GDBus also calls this soon after the watch begins when the name has no owner, which is how a
// desktop without a watcher is noticed.
void SniTray::on_watcher_vanished(GDBusConnection* /*connection*/, const gchar* /*name*/, gpointer self) {
  auto* tray = static_cast<SniTray*>(self);
  // Only at start-up: once a watcher has been seen, a vanished one is a panel
  // restarting, and the item registers again when it is back.
  if (tray->fallback_tried_) return;
  tray->fallback_tried_ = true;
  auto fallback = std::make_unique<IndicatorFallback>(tray->spec_, tray->on_menu_);
  // Kept just when it started; otherwise it is destroyed here and not tried again, while the item
  // stays published for a watcher that may still come.
  if (fallback->start().ok()) tray->fallback_ = std::move(fallback);
}

// Turns a menu choice into a MenuEvent with the id that start attached to the entry; a missing id
// becomes an empty one.
void SniTray::on_item_activated(DbusmenuMenuitem* item, guint /*timestamp*/, gpointer self) {
  auto* tray = static_cast<SniTray*>(self);
  const auto* id = static_cast<const char*>(g_object_get_data(G_OBJECT(item), kMenuIdKey));
  tray->on_menu_(MenuEvent{id != nullptr ? id : ""});
}

} // namespace hv::gtk
