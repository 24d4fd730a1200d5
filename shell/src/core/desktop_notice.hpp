#pragma once

#include <glib.h>

#include <string>
#include <string_view>

namespace hv {

// One notice for the desktop, in the page's words: plain text, never markup.
struct Notice {
  std::string title;
  std::string body;
};

// How the notification server names the sender of our notices.
struct NoticeSource {
  std::string app_name;
  std::string desktop_entry; // the application identifier, without ".desktop"
};

// The action key servers send when the user clicks the notice itself.
inline constexpr std::string_view kDefaultAction = "default";

// The body as the server must receive it. Servers with body markup parse tags and
// entities, and the text may be another user's chat message: escape it for them.
[[nodiscard]] std::string body_for_server(std::string_view body, bool server_parses_markup);

// Whether an answer of org.freedesktop.Notifications.GetCapabilities ("(as)")
// lists body markup.
[[nodiscard]] bool parses_body_markup(GVariant* capabilities);

// The arguments of org.freedesktop.Notifications.Notify for a new notice, as a
// floating "(susssasa{sv}i)" value.
[[nodiscard]] GVariant* notify_parameters(const Notice& notice, const NoticeSource& source,
                                          bool server_parses_markup);

} // namespace hv
