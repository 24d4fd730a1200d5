/*
 * Answers the page's notification calls: permission questions get a fixed yes, and requests to
 * show a notice are read from JSON and handed to the `shower`, whose later result settles the
 * reply.
 */
#include "core/notification_commands.hpp"

#include <memory>
#include <stdexcept>

namespace hv {

Notice notice_from_args(const nlohmann::json& args) {
  Notice notice;
  // Arguments that are not a JSON object also end here, as find() then returns end(). An empty
  // title is accepted.
  const auto title = args.find("title");
  if (title == args.end() || !title->is_string()) {
    throw std::invalid_argument("missing text argument \"title\"");
  }
  notice.title = title->get<std::string>();
  const auto body = args.find("body");
  // A null body counts as absent and leaves the notice's default.
  if (body != args.end() && !body->is_null()) {
    if (!body->is_string()) throw std::invalid_argument("argument \"body\" is not text");
    notice.body = body->get<std::string>();
  }
  return notice;
}

void add_notification_commands(BridgeRouter& router, NoticeShower shower) {
  router.add("plugin:notification|is_permission_granted",
             [](const BridgeRequest&, Reply& reply) { reply.resolve(true); });
  for (const char* command :
       {"plugin:notification|request_permission", "plugin:notification|permission_state"}) {
    router.add(command, [](const BridgeRequest&, Reply& reply) { reply.resolve("granted"); });
  }
  auto show = [shower = std::move(shower)](const BridgeRequest& request, Reply& reply) {
    const Notice notice = notice_from_args(request.args);
    // Reading the arguments can throw, so the reply is moved only afterwards. It lives in a shared
    // pointer because the callback outlasts this call and std::function needs a copyable callable.
    auto pending = std::make_shared<Reply>(std::move(reply));
    shower(notice, [pending](const Status& shown) {
      if (shown.ok()) {
        pending->resolve(nullptr);
      } else {
        pending->reject(shown.message());
      }
    });
  };
  router.add("plugin:notification|notify", show);
  router.add("plugin:notification|show", show);
}

} // namespace hv
