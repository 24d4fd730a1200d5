/*
 * Keeps the committed address as a string attached to the web view itself, so it is freed with the
 * view and needs no table here.
 */
#include "gtk/page_address.hpp"

namespace hv::gtk {

namespace {

constexpr const char* kAddressKey = "hv-committed-address";

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer /*data*/) {
  if (event != WEBKIT_LOAD_COMMITTED) return;
  const char* uri = webkit_web_view_get_uri(view);
  // Setting the key again frees the previous string through g_free.
  g_object_set_data_full(G_OBJECT(view), kAddressKey, g_strdup(uri != nullptr ? uri : ""), g_free);
}

} // namespace

void track_committed_address(WebKitWebView* view) {
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
}

std::string committed_address(WebKitWebView* view) {
  const auto* address = static_cast<const char*>(g_object_get_data(G_OBJECT(view), kAddressKey));
  return address != nullptr ? address : "";
}

} // namespace hv::gtk
