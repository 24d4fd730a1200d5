/*
 * Shows a tray icon and its menu through an appindicator library that is loaded at run time, so
 * the program also starts where none is installed. start() loads the library, writes the icon to a
 * private directory, builds a GTK menu and hands both to a new indicator. A chosen item travels
 * through on_item_activate to the sink given to the constructor. When start() fails part way, the
 * destructor removes what had been made.
 */
#include "gtk/indicator_fallback.hpp"

#include <dlfcn.h>
#include <glib/gstdio.h>

#include "gtk/pixbuf.hpp"

namespace hv::gtk {

namespace {

constexpr const char* kMenuIdKey = "hv-menu-id";
constexpr const char* kIconName = "halvenrod-tray";
// These values and the function types below take the place of the library's header. dlsym matches
// names only, so the compiler cannot check them against the library.
constexpr int kCategoryApplicationStatus = 0;
constexpr int kStatusActive = 1;

using NewWithPathFn = GObject* (*)(const char* id, const char* icon_name, int category,
                                   const char* icon_theme_path);
using SetStatusFn = void (*)(GObject* indicator, int status);
using SetMenuFn = void (*)(GObject* indicator, GtkMenu* menu);

template <typename Fn> Fn symbol(void* library, const char* name) {
  // dlsym answers a data pointer; POSIX guarantees it converts to a function pointer.
  return reinterpret_cast<Fn>(dlsym(library, name)); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
}

} // namespace

IndicatorFallback::IndicatorFallback(const TraySpec& spec, MenuSink on_menu)
    : id_(spec.id), icon_(spec.icon), items_(spec.menu), on_menu_(std::move(on_menu)) {}

IndicatorFallback::~IndicatorFallback() {
  // The indicator goes first, since it uses both the menu and the icon file. Destroying the menu
  // then ends the item handlers, which hold a bare this.
  indicator_.reset();
  if (menu_) gtk_widget_destroy(menu_.get());
  menu_.reset();
  // Empty unless start() got as far as making the directory. The file goes first, because g_rmdir
  // removes only an empty directory.
  if (!icon_dir_.empty()) {
    const std::string file = icon_dir_ + "/" + kIconName + ".png";
    g_unlink(file.c_str());
    g_rmdir(icon_dir_.c_str());
  }
  // The library stays loaded: GObject types it registered cannot be unloaded.
}

Status IndicatorFallback::start() {
  for (const char* name : {"libayatana-appindicator3.so.1", "libappindicator3.so.1"}) {
    // The first name that loads wins. RTLD_NOW makes a library with unresolved functions fail here
    // and not at a later call.
    library_ = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (library_ != nullptr) break;
  }
  if (library_ == nullptr) return Status::failure("no indicator library is installed");
  auto new_with_path = symbol<NewWithPathFn>(library_, "app_indicator_new_with_path");
  auto set_status = symbol<SetStatusFn>(library_, "app_indicator_set_status");
  auto set_menu = symbol<SetMenuFn>(library_, "app_indicator_set_menu");
  if (new_with_path == nullptr || set_status == nullptr || set_menu == nullptr) {
    return Status::failure("the indicator library lacks the functions the tray needs");
  }

  // The library takes icons only as files: write ours into a directory of our own
  // under the user's runtime directory, which nobody else can write to and which
  // the session clears.
  gchar* dir = g_build_filename(g_get_user_runtime_dir(), "halvenrod-tray-XXXXXX", nullptr);
  if (g_mkdtemp_full(dir, 0700) == nullptr) {
    g_free(dir);
    return Status::failure("cannot store the tray icon");
  }
  // g_mkdtemp_full has replaced the X's in place, so dir now holds the real name. Storing it
  // before the icon is written lets the destructor clean up after a failed save.
  icon_dir_ = dir;
  g_free(dir);
  const std::string file = icon_dir_ + "/" + kIconName + ".png";
  GError* error = nullptr;
  GObjectPtr<GdkPixbuf> pixbuf = pixbuf_from(icon_);
  if (gdk_pixbuf_save(pixbuf.get(), file.c_str(), "png", &error, nullptr) == FALSE) {
    Status failed = Status::failure(std::string("cannot store the tray icon: ") + error->message);
    g_error_free(error);
    return failed;
  }

  // A new widget has a floating reference; sinking it gives a real one for menu_ to own.
  menu_.reset(GTK_WIDGET(g_object_ref_sink(gtk_menu_new())));
  for (const MenuItem& item : items_) {
    GtkWidget* entry = gtk_menu_item_new_with_label(item.text.c_str());
    gtk_widget_set_sensitive(entry, item.enabled ? TRUE : FALSE);
    // The item owns this copy of the id and frees it with itself.
    g_object_set_data_full(G_OBJECT(entry), kMenuIdKey, g_strdup(item.id.c_str()), g_free);
    g_signal_connect(entry, "activate", G_CALLBACK(on_item_activate), this);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu_.get()), entry);
  }
  gtk_widget_show_all(menu_.get());

  // The icon is given by name without ".png", with the directory as its search path, so kIconName
  // must match the file written above.
  indicator_.reset(new_with_path(id_.c_str(), kIconName, kCategoryApplicationStatus, icon_dir_.c_str()));
  if (!indicator_) return Status::failure("the indicator library refused the icon");
  // A new indicator starts passive, which keeps it hidden until it is set active.
  set_status(indicator_.get(), kStatusActive);
  set_menu(indicator_.get(), GTK_MENU(menu_.get()));
  return Status::success();
}

void IndicatorFallback::on_item_activate(GtkMenuItem* item, gpointer self) {
  auto* fallback = static_cast<IndicatorFallback*>(self);
  const auto* id = static_cast<const char*>(g_object_get_data(G_OBJECT(item), kMenuIdKey));
  fallback->on_menu_(MenuEvent{id != nullptr ? id : ""});
}

} // namespace hv::gtk
