#pragma once

#include <webkit2/webkit2.h>

#include "core/assets.hpp"

namespace hv::gtk {

// Serves `table` on the local scheme (kAssetScheme) of every web view of
// `context`, as a secure, CORS-enabled origin. The table must outlive the context;
// the embedded one is static data. Call once per context.
void register_asset_scheme(WebKitWebContext* context, const AssetTable& table);

} // namespace hv::gtk
