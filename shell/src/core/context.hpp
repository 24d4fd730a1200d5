#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "core/assets.hpp"
#include "core/icon.hpp"
#include "core/permissions.hpp"

namespace hv {

// An absolute URL split into the parts the shell compares.
struct Url {
  std::string text;
  std::string scheme;
  std::string host;
  int port = -1; // -1: the scheme's default
  std::string path;

  // The scheme, host and explicit port, as origins are compared.
  [[nodiscard]] std::string origin() const;
};

// Any URL GLib accepts, with or without a host (mailto: has none).
std::optional<Url> parse_url(const std::string& text);
// Parses an absolute URL, one with a host; nullopt when the text is not one.
std::optional<Url> parse_absolute_url(const std::string& text);

struct WindowConfig {
  std::string label;
  Url url;
  std::string title;
  int width = 0;
  int height = 0;
};

struct Config {
  std::string product_name;
  std::string version;
  std::string identifier;
  std::vector<WindowConfig> windows;
  Url dev_url;
  // A certificate the development server presents, trusted for its host only;
  // empty when the build trusts no certificate beyond the system's.
  std::string dev_certificate_pem;
  std::string frontend_dist;
  std::vector<std::string> bundle_icons;
  nlohmann::json plugins; // one settings object per plugin name
  std::optional<std::string> content_security_policy;
  bool asset_protocol = false;
};

struct PackageInfo {
  std::string name;
  std::string version;
  std::string authors;
  std::string description;
  std::string crate_name;
};

struct AppContext {
  Config config;
  const AssetTable* assets = nullptr; // static data of the executable
  PackageInfo package;
  PermissionSet permissions;
  Image default_window_icon;
};

// Builds the complete context from constants fixed when the program was built.
// Throws only when a built-in constant is malformed.
AppContext generated_context();

} // namespace hv
