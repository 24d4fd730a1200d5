#pragma once

#include "core/platform.hpp"

namespace hv {

inline constexpr std::string_view kMainWindowLabel = "main";
inline constexpr std::string_view kTrayId = "main-tray";

// The tray as the setup step builds it: two items, the default window icon.
TraySpec tray_spec(const Image& default_icon);

// The setup step: builds the tray icon and its menu once the main window exists.
Status build_tray(IApp& app);

// Brings "main" back from any state: unminimize, show, focus, each failure ignored.
void restore_main_window(IApp& app);

void on_tray_menu_event(IApp& app, const MenuEvent& event);
void on_tray_icon_event(IApp& app, const TrayIconEvent& event);
void on_main_window_event(IWindow& window, WindowEvent& event);
void on_run_event(IApp& app, RunEvent event);

} // namespace hv
