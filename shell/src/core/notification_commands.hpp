#pragma once

#include <functional>

#include "core/bridge.hpp"
#include "core/desktop_notice.hpp"
#include "core/status.hpp"

namespace hv {

// Raises one desktop notice and reports, later, whether the server took it.
using NoticeShower = std::function<void(const Notice& notice, std::function<void(Status)> done)>;

// The notice a bridge call describes: {title, body?}; throws when the title is
// missing or a field is not text.
[[nodiscard]] Notice notice_from_args(const nlohmann::json& args);

// The notification commands the shell answers on Linux. Permission is the router's
// business (only permitted pages get this far), so it is always granted here. The
// other granted notification commands (channels, pending and active lists, action
// types) have no meaning on the freedesktop interface and stay unregistered.
void add_notification_commands(BridgeRouter& router, NoticeShower shower);

} // namespace hv
