/*
 * Decides whether a page may call a native command, by three independent tests: the command's
 * name, the window's label and the page's origin. The resolved set is filled once from a fixed
 * table plus the configured hosts, and the checks then only read it. Whether an address may be
 * opened in another program is a separate question that depends on its scheme and needs no set.
 */
#include "core/permissions.hpp"

#include "core/context.hpp"

#include <glib.h>

#include <algorithm>
#include <optional>

namespace hv {

namespace {

// One command group; name and commands are joined to "plugin:<name>|<command>" when the set is
// built.
struct Area {
  std::string_view name;
  std::vector<std::string_view> commands;
};

// The granted commands, by area. Window getters are granted and window setters
// are not, except the badge and overlay setters; window creation is granted.
const std::vector<Area>& granted_areas() {
  // Built on first use and shared afterwards; the views refer to string literals, so they stay
  // valid. An entry here only permits a command; a handler has to be added to the router
  // separately.
  static const std::vector<Area> areas = {
      {"app",
       {"bundle_type", "default_window_icon", "identifier", "name", "register_listener", "remove_listener",
        "version", "shell_version"}},
      {"event", {"emit", "emit_to", "listen", "unlisten"}},
      {"image", {"from_bytes", "from_path", "new", "rgba", "size"}},
      {"menu",
       {"append",
        "create_default",
        "get",
        "insert",
        "is_checked",
        "is_enabled",
        "items",
        "new",
        "popup",
        "prepend",
        "remove",
        "remove_at",
        "set_accelerator",
        "set_as_app_menu",
        "set_as_help_menu_for_nsapp",
        "set_as_window_menu",
        "set_as_windows_menu_for_nsapp",
        "set_checked",
        "set_enabled",
        "set_icon",
        "set_text",
        "text"}},
      {"notification",
       {"batch", "cancel", "check_permissions", "create_channel", "delete_channel", "get_active",
        "get_pending", "is_permission_granted", "list_channels", "notify", "permission_state",
        "register_action_types", "register_listener", "remove_active", "request_permission", "show"}},
      {"opener", {"open_url"}},
      {"path",
       {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve",
        "resolve_directory"}},
      {"resources", {"close"}},
      {"shell", {"open"}},
      {"tray",
       {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template", "set_menu",
        "set_show_menu_on_left_click", "set_temp_dir_path", "set_title", "set_tooltip", "set_visible"}},
      {"updater", {"check", "download", "download_and_install", "install"}},
      {"webview",
       {"create_webview", "create_webview_window", "get_all_webviews", "internal_toggle_devtools",
        "webview_position", "webview_size"}},
      {"window",
       {"available_monitors",
        "create",
        "current_monitor",
        "cursor_position",
        "get_all_windows",
        "inner_position",
        "inner_size",
        "internal_toggle_maximize",
        "is_always_on_top",
        "is_closable",
        "is_decorated",
        "is_enabled",
        "is_focused",
        "is_fullscreen",
        "is_maximizable",
        "is_maximized",
        "is_minimizable",
        "is_minimized",
        "is_resizable",
        "is_visible",
        "monitor_from_point",
        "outer_position",
        "outer_size",
        "primary_monitor",
        "scale_factor",
        "set_badge_count",
        "set_badge_label",
        "set_overlay_icon",
        "theme",
        "title"}},
  };
  return areas;
}

// Changes ASCII letters only, independent of the locale; other bytes pass through unchanged.
std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](char c) { return g_ascii_tolower(c); });
  return out;
}

// Hosts compare without regard to case.
std::optional<Url> parse(std::string_view text) {
  std::optional<Url> url = parse_url(std::string(text));
  // Only the host is lowered here, so the port and the other parts come as parse_url gives them.
  if (url) url->host = lower(url->host);
  return url;
}

} // namespace

PermissionSet PermissionSet::resolved(std::string service_domain, std::string dev_host, int dev_port) {
  PermissionSet set;
  set.dev_port_ = dev_port;
  // Both hosts are stored in lower case because they are compared with hosts that `parse` has
  // lowered; a capital left here would never match.
  set.service_domain_ = lower(service_domain);
  set.dev_host_ = lower(dev_host);
  for (const Area& area : granted_areas()) {
    for (std::string_view command : area.commands) {
      // The spelling must equal the one handlers are registered under, such as
      // "plugin:shell|open".
      set.granted_.push_back("plugin:" + std::string(area.name) + "|" + std::string(command));
    }
  }
  return set;
}

bool PermissionSet::is_granted(std::string_view command) const {
  // An exact, case-sensitive match; a default-constructed set has no commands and grants none.
  return std::find(granted_.begin(), granted_.end(), command) != granted_.end();
}

bool PermissionSet::label_allowed(std::string_view label) {
  constexpr std::string_view kMeetingPrefix = "meeting-";
  // "main" must match whole, while anything that begins with "meeting-" passes, the bare prefix
  // included: "meeting-7" is allowed, "main-2" is not. A label shorter than the prefix simply
  // compares unequal.
  return label == "main" || label.substr(0, kMeetingPrefix.size()) == kMeetingPrefix;
}

bool PermissionSet::origin_allowed(std::string_view page_url) const {
  const std::optional<Url> url = parse(page_url);
  if (!url) return false;
  // The scheme alone decides for embedded assets; host and port are not looked at.
  if (url->scheme == kAssetScheme) return true;
  if (url->scheme != "https") return false;
  // The port has to match as well: with port 3000, another https server on the same host is
  // refused unless the sub-domain rule below admits it.
  if (url->host == dev_host_ && url->port == dev_port_) return true;
  // A sub-domain of the service's domain, on the default port; not the domain
  // itself, and not a host that merely ends in the same letters.
  const std::string suffix = "." + service_domain_;
  // For the domain "example.org" the suffix is ".example.org", 12 characters. "a.example.org" has
  // 13 and passes; "example.org" is too short, and "notexample.org" lacks the dot. The size test
  // also keeps the subtraction from wrapping.
  const bool sub_domain = url->host.size() > suffix.size() &&
                          url->host.compare(url->host.size() - suffix.size(), suffix.size(), suffix) == 0;
  return sub_domain && (url->port == -1 || url->port == 443);
}

std::vector<std::string> PermissionSet::page_patterns() const {
  // These cover the same three origins as `origin_allowed`; an origin added to only one of the two
  // either gets no bridge or has its calls refused.
  return {"https://*." + service_domain_ + "/*", "https://" + dev_host_ + "/*",
          std::string(kAssetScheme) + "://*/*"};
}

// Both the link policy and the open commands ask this, so a scheme added here opens up in both. An
// address that does not parse is refused whatever its prefix.
bool PermissionSet::url_in_open_scope(std::string_view url) {
  const std::optional<Url> parsed = parse(url);
  if (!parsed) return false;
  const std::string text = lower(url);
  for (std::string_view prefix : {"https://", "http://", "mailto:"}) {
    if (text.compare(0, prefix.size(), prefix) == 0) return true;
  }
  return false;
}

bool PermissionSet::allows(std::string_view command, std::string_view label,
                           std::string_view page_url) const {
  // All three must hold. The arguments of the command are not seen here, so an address to open
  // still needs its own scope check.
  return is_granted(command) && label_allowed(label) && origin_allowed(page_url);
}

} // namespace hv
