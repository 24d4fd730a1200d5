#pragma once

#include <memory>
#include <string_view>

#include "core/platform.hpp"

namespace hv::gtk {

// A native component registered on the application. The bridge commands and
// page scripts of each plugin are installed in registration order.
class Plugin {
 public:
  explicit Plugin(PluginKind kind) : kind_(kind) {}
  virtual ~Plugin() = default;
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;
  [[nodiscard]] PluginKind kind() const { return kind_; }
  [[nodiscard]] std::string_view name() const { return plugin_name(kind_); }

 private:
  PluginKind kind_;
};

std::unique_ptr<Plugin> make_plugin(PluginKind kind);

} // namespace hv::gtk
