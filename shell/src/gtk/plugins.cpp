/*
 * Maps a plugin kind to its factory.
 */
#include "gtk/plugins.hpp"

namespace hv::gtk {

std::unique_ptr<Plugin> make_plugin(PluginKind kind, const AppContext& context) {
  switch (kind) {
  case PluginKind::Updater:
    return make_updater_plugin(context);
  case PluginKind::Shell:
    return make_shell_plugin(context);
  case PluginKind::Opener:
    return make_opener_plugin(context);
  case PluginKind::Notification:
    return make_notification_plugin(context);
  }
  // Reached just for a value outside the named kinds; callers get an empty pointer.
  return nullptr;
}

} // namespace hv::gtk
