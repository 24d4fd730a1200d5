#pragma once

#include "core/bridge.hpp"

namespace hv::gtk {

class GtkApp;
class WebBridge;

inline constexpr const char* kWindowCreatedEvent = "shell://created";
inline constexpr const char* kWindowErrorEvent = "shell://error";
inline constexpr const char* kWindowFocusEvent = "shell://focus";

// The bridge commands on windows, web views, the badge and the tray icon.
void add_window_commands(BridgeRouter& router, GtkApp& app, WebBridge& bridge);

} // namespace hv::gtk
