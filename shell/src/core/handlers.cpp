#include "core/handlers.hpp"

namespace hv {

TraySpec tray_spec(const Image& default_icon) {
  TraySpec spec;
  spec.id = std::string(kTrayId);
  spec.icon = default_icon;
  spec.tooltip = "Halvenrod";
  spec.menu = {
      MenuItem{"show", "Show Halvenrod", true, ""},
      MenuItem{"quit", "Quit", true, ""},
  };
  spec.menu_on_left_click = false;
  spec.on_menu_event = on_tray_menu_event;
  spec.on_icon_event = on_tray_icon_event;
  return spec;
}

Status build_tray(IApp& app) {
  return app.build_tray(tray_spec(app.context().default_window_icon));
}

void restore_main_window(IApp& app) {
  IWindow* window = app.window(kMainWindowLabel);
  if (window == nullptr) return;
  // Each step is attempted whatever the previous one answered: the user can retry
  // from the tray, and a half-restored window is better than none.
  (void)window->unminimize();
  (void)window->show();
  (void)window->set_focus();
}

void on_tray_menu_event(IApp& app, const MenuEvent& event) {
  if (event.id == "show") {
    restore_main_window(app);
  } else if (event.id == "quit") {
    app.request_exit(0);
  }
}

void on_tray_icon_event(IApp& app, const TrayIconEvent& event) {
  if (event.kind == TrayIconEvent::Kind::Click && event.button == MouseButton::Left &&
      event.state == ButtonState::Up) {
    restore_main_window(app);
  }
}

void on_main_window_event(IWindow& window, WindowEvent& event) {
  if (event.kind() != WindowEvent::Kind::CloseRequested) return;
  if (window.label() != kMainWindowLabel) return;
  event.prevent_close();
  (void)window.hide();
}

void on_run_event(IApp& app, RunEvent event) {
  // A second launch is the way back to a hidden window on desktops without a
  // tray host, where the tray icon cannot be clicked.
  if (event == RunEvent::Reopen) restore_main_window(app);
}

} // namespace hv
