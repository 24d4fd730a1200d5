#pragma once

#include "core/bridge.hpp"
#include "core/context.hpp"
#include "core/resources.hpp"

namespace hv {

// The bridge commands that need no toolkit: the application's identity, images,
// resource handles and path arithmetic. `context` and `resources` outlive the router.
void add_app_commands(BridgeRouter& router, const AppContext& context, ResourceRegistry& resources);

// Reads a handle argument; throws with a clear message when it is missing.
ResourceTable::Rid rid_arg(const nlohmann::json& args, const char* name);

} // namespace hv
