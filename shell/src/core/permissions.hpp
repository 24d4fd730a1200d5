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
  // server (https, `dev_host`, `dev_port`) and from the embedded assets.
  static PermissionSet resolved(std::string service_domain, std::string dev_host, int dev_port = 3000);

  [[nodiscard]] bool is_granted(std::string_view command) const;
  [[nodiscard]] static bool label_allowed(std::string_view label);
  [[nodiscard]] bool origin_allowed(std::string_view page_url) const;
  // The scope of opening links in the user's default application.
  [[nodiscard]] static bool url_in_open_scope(std::string_view url);
  // All of the above for one call; `open_url` args are checked by the router.
  [[nodiscard]] bool allows(std::string_view command, std::string_view label,
                            std::string_view page_url) const;

  [[nodiscard]] const std::vector<std::string>& granted_commands() const { return granted_; }
  // Address patterns of the pages that may hold the bridge, in the form web views
  // take for user scripts (which do not tell ports apart; `origin_allowed` does).
  [[nodiscard]] std::vector<std::string> page_patterns() const;

 private:
  std::vector<std::string> granted_;
  std::string service_domain_;
  std::string dev_host_;
  int dev_port_ = 3000;
};

} // namespace hv
