#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

#include "core/platform.hpp"
#include "gtk/gobject_ptr.hpp"

namespace hv::gtk {

// The tray icon through the system's indicator library, loaded when first needed.
// It serves desktops with no notifier watcher on the bus, where the library falls
// back to an old-style system-tray icon. The library cannot report a left click or
// show a tooltip, so the shell's own item takes over as soon as a watcher appears.
class IndicatorFallback {
 public:
  using MenuSink = std::function<void(const MenuEvent&)>;

  IndicatorFallback(const TraySpec& spec, MenuSink on_menu);
  ~IndicatorFallback();
  IndicatorFallback(const IndicatorFallback&) = delete;
  IndicatorFallback& operator=(const IndicatorFallback&) = delete;

  // False when no indicator library is installed or it could not show the icon.
  Status start();

 private:
  static void on_item_activate(GtkMenuItem* item, gpointer self);

  std::string id_;
  Image icon_;
  std::vector<MenuItem> items_;
  MenuSink on_menu_;
  void* library_ = nullptr;
  std::string icon_dir_;
  GObjectPtr<GtkWidget> menu_;
  GObjectPtr<GObject> indicator_;
};

} // namespace hv::gtk
