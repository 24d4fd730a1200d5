#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/permissions.hpp"

namespace hv {

inline constexpr std::string_view kNotPermitted = "not permitted";
inline constexpr std::string_view kNotSupported = "not supported on this platform";

// The one answer to one page request. Only the first answer is sent; a reply that
// is dropped unanswered sends an error, so the page's promise always settles.
class Reply {
 public:
  using Sink = std::function<void(bool ok, const nlohmann::json& value)>;

  explicit Reply(Sink sink);
  Reply(const Reply&) = delete;
  Reply& operator=(const Reply&) = delete;
  Reply(Reply&& other) noexcept;
  Reply& operator=(Reply&& other) noexcept;
  ~Reply();

  void resolve(const nlohmann::json& value = nullptr);
  void reject(std::string_view message);
  [[nodiscard]] bool answered() const { return !sink_; }

 private:
  Sink sink_;
};

struct BridgeRequest {
  std::string command;      // "plugin:<area>|<command>"
  nlohmann::json args;      // an object, possibly empty
  std::string window_label; // from the shell's own record of its web views
  std::string page_url;     // the web view's committed address
};

// A command handler answers through the reply now, or moves it out to answer
// later; an exception it throws before answering becomes an error answer.
using CommandHandler = std::function<void(const BridgeRequest&, Reply&)>;

// Checks every request against the permission set, then runs its handler.
class BridgeRouter {
 public:
  explicit BridgeRouter(const PermissionSet& permissions) : permissions_(permissions) {}

  void add(std::string command, CommandHandler handler);
  // For a command that answers at once with a value.
  void add_sync(std::string command, std::function<nlohmann::json(const BridgeRequest&)> answer);
  void dispatch(const BridgeRequest& request, Reply reply) const;
  [[nodiscard]] bool handles(std::string_view command) const {
    return handlers_.find(command) != handlers_.end();
  }

 private:
  const PermissionSet& permissions_;
  std::map<std::string, CommandHandler, std::less<>> handlers_;
};

} // namespace hv
