#pragma once

#include <webkit2/webkit2.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/bridge.hpp"
#include "core/platform.hpp"

namespace hv::gtk {

// A native component registered on the application. Plugins are installed in
// registration order: each adds its bridge commands to the router, and is told
// of every web view the shell creates.
class Plugin {
 public:
  explicit Plugin(PluginKind kind) : kind_(kind) {}
  virtual ~Plugin() = default;
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;
  [[nodiscard]] PluginKind kind() const { return kind_; }
  [[nodiscard]] std::string_view name() const { return plugin_name(kind_); }

  // Called once, before any window exists. `app` outlives the plugin.
  virtual void install(BridgeRouter& /*router*/, IApp& /*app*/) {}
  // Called for every new web view, before it loads its first page.
  virtual void attach(WebKitWebView* /*view*/, const std::string& /*label*/) {}

 private:
  PluginKind kind_;
};

// One factory per plugin, each beside its plugin's code.
std::unique_ptr<Plugin> make_updater_plugin(const AppContext& context);
std::unique_ptr<Plugin> make_shell_plugin(const AppContext& context);
std::unique_ptr<Plugin> make_opener_plugin(const AppContext& context);
std::unique_ptr<Plugin> make_notification_plugin(const AppContext& context);

std::unique_ptr<Plugin> make_plugin(PluginKind kind, const AppContext& context);

} // namespace hv::gtk
