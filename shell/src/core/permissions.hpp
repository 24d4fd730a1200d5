#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hv {

// The scheme of the embedded web build's local origin.
inline constexpr std::string_view kAssetScheme = "hvapp";

// Which window labels and page origins may call which native commands.
class PermissionSet {
 public:
  PermissionSet() = default;
  // The shell's resolved set: every granted command for the labels "main" and
  // "meeting-*", from https sub-domains of `service_domain`, from the development
  // server (https, `dev_host`, port 3000) and from the embedded assets.
  static PermissionSet resolved(std::string service_domain, std::string dev_host);

  [[nodiscard]] bool is_granted(std::string_view command) const;
  [[nodiscard]] static bool label_allowed(std::string_view label);
  [[nodiscard]] bool origin_allowed(std::string_view page_url) const;
  // Lets pages of exactly this origin (scheme, host and port) through as well. Only
  // the real-window tests' configuration sets one, for the loopback page they serve;
  // false when `origin` is not an absolute URL with a host.
  bool add_test_origin(std::string_view origin);
  // The scope of opening links in the user's default application.
  [[nodiscard]] static bool url_in_open_scope(std::string_view url);
  // All of the above for one call; `open_url` args are checked by the router.
  [[nodiscard]] bool allows(std::string_view command, std::string_view label,
                            std::string_view page_url) const;

  [[nodiscard]] const std::vector<std::string>& granted_commands() const { return granted_; }

 private:
  std::vector<std::string> granted_;
  std::string service_domain_;
  std::string dev_host_;
  std::string test_origin_; // "scheme://host:port" as compared, empty when none
};

} // namespace hv
