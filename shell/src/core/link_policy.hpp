#pragma once

#include <optional>
#include <string_view>

#include "core/platform.hpp"

namespace hv {

// What the shell does with one navigation of a page, before the web view acts on it.
enum class LinkAction {
  LeaveAlone,     // the web view handles it as usual
  OpenExternally, // hand the address to the user's default application instead
  Swallow,        // do nothing at all: neither a web view nor another program opens it
};

// The facts of a navigation the decision needs, as the web view reports them.
struct LinkNavigation {
  bool opens_new_window = false;     // target "_blank", or window.open
  bool link_click = false;           // the navigation comes from clicking a link
  std::optional<MouseButton> button; // none when no mouse started it
  bool ctrl = false;
  bool shift = false;
  bool user_gesture = false; // started by the user, not by page script alone
  std::string_view url;
};

// Links that would leave the window (a new window, or a Ctrl or Shift click) go to
// the default application when the opener's scope allows their address.
[[nodiscard]] LinkAction decide_link(const LinkNavigation& navigation);

} // namespace hv
