#include "core/open_commands.hpp"

#include <memory>
#include <stdexcept>

namespace hv {

namespace {

CommandHandler launch_command(const char* field, UriLauncher launcher) {
  return [field, launcher = std::move(launcher)](const BridgeRequest& request, Reply& reply) {
    const auto target = request.args.find(field);
    if (target == request.args.end() || !target->is_string()) {
      throw std::invalid_argument(std::string("missing text argument \"") + field + "\"");
    }
    // The address goes to another program: only the link schemes of the scope may go.
    if (!PermissionSet::url_in_open_scope(target->get<std::string>())) {
      reply.reject(kNotPermitted);
      return;
    }
    // The launch finishes on a later turn of the main loop; the reply waits for it.
    auto pending = std::make_shared<Reply>(std::move(reply));
    launcher(target->get<std::string>(), [pending](const Status& launched) {
      if (launched.ok()) {
        pending->resolve(nullptr);
      } else {
        pending->reject(launched.message());
      }
    });
  };
}

} // namespace

void add_opener_commands(BridgeRouter& router, UriLauncher launcher) {
  router.add("plugin:opener|open_url", launch_command("url", std::move(launcher)));
}

void add_shell_commands(BridgeRouter& router, UriLauncher launcher) {
  router.add("plugin:shell|open", launch_command("path", std::move(launcher)));
}

} // namespace hv
