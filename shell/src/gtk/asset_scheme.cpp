#include "gtk/asset_scheme.hpp"

#include <libsoup/soup.h>

#include <string>
#include <vector>

#include "core/permissions.hpp"
#include "gtk/gobject_ptr.hpp"

namespace hv::gtk {

namespace {

void on_request(WebKitURISchemeRequest* request, gpointer data) {
  const auto* table = static_cast<const AssetTable*>(data);
  const char* path = webkit_uri_scheme_request_get_path(request);
  AssetResponse answer = table->serve(path != nullptr ? path : "/");

  // The body moves into the stream's bytes, which free it when WebKit is done.
  auto* body = new std::vector<std::uint8_t>(std::move(answer.body));
  GBytes* bytes = g_bytes_new_with_free_func(
      body->data(), body->size(),
      [](gpointer owned) { delete static_cast<std::vector<std::uint8_t>*>(owned); }, body);
  const auto length = static_cast<gint64>(g_bytes_get_size(bytes));
  const GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
  g_bytes_unref(bytes);

  const GObjectPtr<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(stream.get(), length));
  // A miss is a real 404 response, not a load error: WebKit would turn an error
  // into its own error page, and a fetch() would reject instead of seeing the status.
  webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(answer.status), nullptr);
  webkit_uri_scheme_response_set_content_type(response.get(), answer.content_type.c_str());
  // The content type alone does not reach the page's view of the headers.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", answer.content_type.c_str());
  webkit_uri_scheme_response_set_http_headers(response.get(), headers); // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

} // namespace

void register_asset_scheme(WebKitWebContext* context, const AssetTable& table) {
  const std::string scheme(kAssetScheme);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), on_request,
                                         // WebKit only hands the pointer back to on_request.
                                         // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
                                         const_cast<AssetTable*>(&table), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // Secure: https pages may load from it without a mixed-content block, and its
  // pages are secure contexts whatever the host. CORS-enabled: requests to it from
  // other origins go through CORS as for http, instead of being refused outright.
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

} // namespace hv::gtk
