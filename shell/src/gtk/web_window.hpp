#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "core/platform.hpp"
#include "gtk/gobject_ptr.hpp"

namespace hv::gtk {

// One toplevel window holding one web view.
class WebWindow : public IWindow {
 public:
  // Called for every window event; a close request is refused when the event says so.
  using EventSink = std::function<void(WebWindow&, WindowEvent&)>;

  WebWindow(GtkApplication* app, const WindowConfig& config, EventSink sink);
  ~WebWindow() override;
  WebWindow(const WebWindow&) = delete;
  WebWindow& operator=(const WebWindow&) = delete;

  void load(const std::string& url);

  [[nodiscard]] const std::string& label() const override { return label_; }
  Status unminimize() override;
  Status show() override;
  Status set_focus() override;
  Status hide() override;

  [[nodiscard]] GtkWindow* gtk_window() const { return GTK_WINDOW(window_.get()); }
  [[nodiscard]] WebKitWebView* web_view() const { return web_view_; }

 private:
  static gboolean on_delete(GtkWidget* widget, GdkEvent* event, gpointer self);
  static void on_destroy(GtkWidget* widget, gpointer self);
  static gboolean on_focus_in(GtkWidget* widget, GdkEvent* event, gpointer self);

  std::string label_;
  EventSink sink_;
  GObjectPtr<GtkWidget> window_;
  WebKitWebView* web_view_ = nullptr; // owned by the window
  bool destroyed_ = false;
};

} // namespace hv::gtk
