#pragma once

#include <functional>
#include <string>

#include "core/bridge.hpp"
#include "core/status.hpp"

namespace hv {

// Hands an address to the user's default application for it and reports, later,
// whether that application could be started.
using UriLauncher = std::function<void(const std::string& uri, std::function<void(Status)> done)>;

// `plugin:opener|open_url` {url, with?}: only addresses in the opener's scope (https,
// http, mailto) go; others answer "not permitted". `with` names an application; the
// default one is always used.
void add_opener_commands(BridgeRouter& router, UriLauncher launcher);

// `plugin:shell|open` {path, with?}, under the same scope.
void add_shell_commands(BridgeRouter& router, UriLauncher launcher);

} // namespace hv
