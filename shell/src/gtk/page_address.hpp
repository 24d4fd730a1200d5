#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace hv::gtk {

// Records the address of the document a web view shows, set when a load commits.
// `webkit_web_view_get_uri` already names the next page while a load is pending,
// so it cannot tell who is asking.
void track_committed_address(WebKitWebView* view);

// The shown document's address; empty before the first page commits.
std::string committed_address(WebKitWebView* view);

} // namespace hv::gtk
