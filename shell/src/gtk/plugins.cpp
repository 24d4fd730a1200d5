#include "gtk/plugins.hpp"

namespace hv::gtk {

// Each plugin gets its own class as it grows commands of its own; until then the
// four slots only hold their place in the registration order.
std::unique_ptr<Plugin> make_plugin(PluginKind kind) {
  return std::make_unique<Plugin>(kind);
}

} // namespace hv::gtk
