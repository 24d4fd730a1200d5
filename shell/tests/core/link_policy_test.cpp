/*
 * Tables of navigations, each with the one decision expected for it: open outside, swallow, or
 * leave to the web view. Small builders fill in the common kinds, a request for a new window and a
 * click in place, and a case changes single fields from there. The scheme, the mouse button, the
 * modifier keys and the user gesture together settle the result.
 */
#include "core/link_policy.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hv {
namespace {

struct Case {
  std::string what;
  LinkNavigation navigation;
  LinkAction expected;
};

// Fields are given by position and several neighbours are bools, so a reordered LinkNavigation
// would still compile here with another meaning.
LinkNavigation new_window(std::string_view url) {
  return LinkNavigation{true, true, MouseButton::Left, false, false, true, url};
}

// No button stands for a click made without a mouse. The address is taken as a view, so the text
// behind it must outlive the case, as the literals below do.
LinkNavigation click(std::string_view url, std::optional<MouseButton> button, bool ctrl, bool shift) {
  return LinkNavigation{false, true, button, ctrl, shift, true, url};
}

LinkNavigation without_gesture(LinkNavigation navigation) {
  navigation.user_gesture = false;
  return navigation;
}

TEST(LinkPolicy, DecidesEachKindOfNavigation) {
  using enum LinkAction;
  constexpr auto left = MouseButton::Left;
  // Not a link click and without a button, yet it opens outside, because for a new window the
  // gesture is what counts.
  LinkNavigation window_open{true, false, std::nullopt, false, false, true, "https://example.com/w"};
  // Equal to a ctrl left click except that no link was clicked, which alone turns the result into
  // LeaveAlone.
  LinkNavigation ctrl_form = click("https://example.com/form", left, true, false);
  ctrl_form.link_click = false;

  // The missing gesture weighs differently by kind: a new window without one is swallowed, a ctrl
  // click without one is left alone. Schemes are told apart with their punctuation, so "telnet:"
  // does not fall under "tel:", and "https:" without slashes is not taken for a web address.
  const std::vector<Case> cases = {
      {"blank https", new_window("https://example.com/a"), OpenExternally},
      {"blank http", new_window("http://example.com/a"), OpenExternally},
      {"blank mailto", new_window("mailto:someone@example.com"), OpenExternally},
      {"blank upper-case scheme", new_window("HTTPS://EXAMPLE.COM/"), OpenExternally},
      {"blank tel, outside the scope", new_window("tel:+15550100"), Swallow},
      {"blank malformed https", new_window("https://[bad"), Swallow},
      {"blank file", new_window("file:///etc/passwd"), LeaveAlone},
      {"blank about", new_window("about:blank"), LeaveAlone},
      {"blank telnet is not tel:", new_window("telnet://example.com"), LeaveAlone},
      {"blank https: without slashes", new_window("https:example.com"), LeaveAlone},
      {"blank from script alone", without_gesture(new_window("https://example.com/a")), Swallow},
      {"window.open from a click", window_open, OpenExternally},
      {"plain left click", click("https://example.com/a", left, false, false), LeaveAlone},
      {"ctrl left click", click("https://example.com/a", left, true, false), OpenExternally},
      {"shift left click mailto", click("mailto:a@example.com", left, false, true), OpenExternally},
      {"ctrl shift left click", click("http://example.com/a", left, true, true), OpenExternally},
      {"ctrl left click tel", click("tel:+15550100", left, true, false), Swallow},
      {"ctrl left click ftp", click("ftp://example.com/a", left, true, false), LeaveAlone},
      {"ctrl middle click", click("https://example.com/a", MouseButton::Middle, true, false), LeaveAlone},
      {"shift right click", click("https://example.com/a", MouseButton::Right, false, true), LeaveAlone},
      {"ctrl without a mouse", click("https://example.com/a", std::nullopt, true, false), LeaveAlone},
      {"ctrl left form submission", ctrl_form, LeaveAlone},
      {"ctrl left click from script", without_gesture(click("https://example.com/a", left, true, false)),
       LeaveAlone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decide_link(c.navigation), c.expected) << c.what << " (" << c.navigation.url << ")";
  }
}

} // namespace
} // namespace hv
