#include "gtk/plugins.hpp"

namespace hv::gtk {

std::unique_ptr<Plugin> make_opener_plugin(const AppContext& /*context*/) {
  return std::make_unique<Plugin>(PluginKind::Opener);
}

std::unique_ptr<Plugin> make_shell_plugin(const AppContext& /*context*/) {
  return std::make_unique<Plugin>(PluginKind::Shell);
}

} // namespace hv::gtk
