#include "core/link_policy.hpp"

#include <glib.h>

#include <array>

#include "core/permissions.hpp"

namespace hv {

namespace {

bool starts_with_ascii_nocase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && g_ascii_strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

// The addresses the shell takes away from the web view. Telephone links are among
// them although the opener's scope refuses them, so they end up opening nothing.
bool is_intercepted_address(std::string_view url) {
  constexpr std::array<std::string_view, 4> kPrefixes = {"http://", "https://", "mailto:", "tel:"};
  for (std::string_view prefix : kPrefixes) {
    if (starts_with_ascii_nocase(url, prefix)) return true;
  }
  return false;
}

} // namespace

LinkAction decide_link(const LinkNavigation& navigation) {
  if (!is_intercepted_address(navigation.url)) return LinkAction::LeaveAlone;
  const bool modified_left_click = navigation.link_click && navigation.button == MouseButton::Left &&
                                   (navigation.ctrl || navigation.shift);
  if (!navigation.opens_new_window && !modified_left_click) return LinkAction::LeaveAlone;
  // A page script alone may not start other programs. A new window it asks for is
  // dropped rather than left to the web view, which would open the address itself.
  if (!navigation.user_gesture) {
    return navigation.opens_new_window ? LinkAction::Swallow : LinkAction::LeaveAlone;
  }
  return PermissionSet::url_in_open_scope(navigation.url) ? LinkAction::OpenExternally : LinkAction::Swallow;
}

} // namespace hv
