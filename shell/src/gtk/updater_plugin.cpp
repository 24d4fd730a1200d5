#include "gtk/plugins.hpp"

namespace hv::gtk {

std::unique_ptr<Plugin> make_updater_plugin(const AppContext& /*context*/) {
  return std::make_unique<Plugin>(PluginKind::Updater);
}

} // namespace hv::gtk
