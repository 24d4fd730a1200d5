#include "gtk/plugins.hpp"

namespace hv::gtk {

std::unique_ptr<Plugin> make_notification_plugin(const AppContext& /*context*/) {
  return std::make_unique<Plugin>(PluginKind::Notification);
}

} // namespace hv::gtk
