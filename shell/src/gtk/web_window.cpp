/*
 * Wraps one GTK toplevel and the web view inside it, and turns the toolkit's delete, destroy and
 * focus signals into events for the sink given at construction. Once the destroy signal has run, a
 * flag makes the Status methods answer with a failure instead of touching a dead widget. The
 * signal handlers are static and get the object back through their user data, so they must be
 * disconnected before the object goes.
 */
#include "gtk/web_window.hpp"

#include "gtk/page_address.hpp"

namespace hv::gtk {

WebWindow::WebWindow(GtkApplication* app, const WindowConfig& config, EventSink sink)
    : label_(config.label), sink_(std::move(sink)), window_(retain(gtk_application_window_new(app))),
      web_view_(WEBKIT_WEB_VIEW(webkit_web_view_new())) {
  GtkWindow* window = gtk_window();
  gtk_window_set_title(window, config.title.c_str());
  gtk_window_set_default_size(window, config.width, config.height);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(web_view_));
  track_committed_address(web_view_);
  g_signal_connect(window, "delete-event", G_CALLBACK(on_delete), this);
  g_signal_connect(window, "destroy", G_CALLBACK(on_destroy), this);
  g_signal_connect(window, "focus-in-event", G_CALLBACK(on_focus_in), this);
  gtk_widget_show_all(GTK_WIDGET(window));
}

void WebWindow::load(const std::string& url) {
  webkit_web_view_load_uri(web_view_, url.c_str());
}

WebWindow::~WebWindow() {
  // Disconnecting first keeps the destroy call below from reaching on_destroy, so the sink hears
  // no Destroyed event about an object that is half gone.
  g_signal_handlers_disconnect_by_data(window_.get(), this);
  if (!destroyed_) gtk_widget_destroy(window_.get());
}

Status WebWindow::unminimize() {
  if (destroyed_) return Status::failure("window is closed");
  gtk_window_deiconify(gtk_window());
  return Status::success();
}

Status WebWindow::show() {
  if (destroyed_) return Status::failure("window is closed");
  gtk_widget_show(window_.get());
  return Status::success();
}

Status WebWindow::set_focus() {
  if (destroyed_) return Status::failure("window is closed");
  gtk_window_present(gtk_window());
  return Status::success();
}

Status WebWindow::hide() {
  if (destroyed_) return Status::failure("window is closed");
  gtk_widget_hide(window_.get());
  return Status::success();
}

gboolean WebWindow::on_delete(GtkWidget* /*widget*/, GdkEvent* /*event*/, gpointer self) {
  auto* window = static_cast<WebWindow*>(self);
  WindowEvent event(WindowEvent::Kind::CloseRequested);
  window->sink_(*window, event);
  // TRUE stops GTK's default handling, which would destroy the window; FALSE lets it go on to
  // on_destroy.
  return event.close_prevented() ? TRUE : FALSE;
}

void WebWindow::on_destroy(GtkWidget* /*widget*/, gpointer self) {
  auto* window = static_cast<WebWindow*>(self);
  // Set before the sink runs, so a sink that calls back into this window gets a failure.
  window->destroyed_ = true;
  WindowEvent event(WindowEvent::Kind::Destroyed);
  window->sink_(*window, event);
}

gboolean WebWindow::on_focus_in(GtkWidget* /*widget*/, GdkEvent* /*event*/, gpointer self) {
  auto* window = static_cast<WebWindow*>(self);
  WindowEvent event(WindowEvent::Kind::Focused);
  window->sink_(*window, event);
  return FALSE;
}

} // namespace hv::gtk
