/*
 * Sends page requests to their handlers and keeps track of whether an answer is still owed.
 * Dispatch checks permission before it looks for the command, so a refused request does not reveal
 * whether a handler exists. A Reply's sink is also its state: it is empty once answered or moved
 * away.
 */
#include "core/bridge.hpp"

#include <exception>

namespace hv {

Reply::Reply(Sink sink) : sink_(std::move(sink)) {}

// Moving a std::function leaves its source unspecified; the exchange empties it, so the old
// object's destructor sends nothing.
Reply::Reply(Reply&& other) noexcept : sink_(std::exchange(other.sink_, nullptr)) {}

Reply& Reply::operator=(Reply&& other) noexcept {
  if (this != &other) {
    if (sink_) reject("no answer from the shell");
    sink_ = std::exchange(other.sink_, nullptr);
  }
  return *this;
}

Reply::~Reply() {
  if (sink_) reject("no answer from the shell");
}

void Reply::resolve(const nlohmann::json& value) {
  if (!sink_) return;
  // Emptied before the call, so answering again from within the sink does nothing.
  std::exchange(sink_, nullptr)(true, value);
}

void Reply::reject(std::string_view message) {
  if (!sink_) return;
  std::exchange(sink_, nullptr)(false, nlohmann::json(std::string(message)));
}

void BridgeRouter::add(std::string command, CommandHandler handler) {
  handlers_[std::move(command)] = std::move(handler);
}

void BridgeRouter::add_sync(std::string command, std::function<nlohmann::json(const BridgeRequest&)> answer) {
  add(std::move(command), [answer = std::move(answer)](const BridgeRequest& request, Reply& reply) {
    reply.resolve(answer(request));
  });
}

void BridgeRouter::dispatch(const BridgeRequest& request, Reply reply) const {
  if (!permissions_.allows(request.command, request.window_label, request.page_url)) {
    reply.reject(kNotPermitted);
    return;
  }
  const auto handler = handlers_.find(request.command);
  if (handler == handlers_.end()) {
    reply.reject(kNotSupported);
    return;
  }
  try {
    handler->second(request, reply);
  } catch (const std::exception& error) {
    // Has no effect if the handler already answered or moved the reply out.
    reply.reject(error.what());
  }
}

} // namespace hv
