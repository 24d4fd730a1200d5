/*
 * Splits URL text into parts with GLib's GUri, keeping the original text beside them, and joins
 * scheme, host and port back into an origin.
 */
#include <glib.h>

#include <memory>

#include "core/context.hpp"

namespace hv {

std::string Url::origin() const {
  // Appended piecewise: GCC 12 at -O3 misreads the chained operator+ as an
  // overlapping copy (a false -Wrestrict).
  std::string out = scheme;
  out.append("://").append(host);
  if (port >= 0) out.append(":").append(std::to_string(port));
  return out;
}

std::optional<Url> parse_url(const std::string& text) {
  GError* error = nullptr;
  GUri* raw = g_uri_parse(text.c_str(), G_URI_FLAGS_NONE, &error);
  if (raw == nullptr) {
    g_clear_error(&error);
    return std::nullopt;
  }
  const std::unique_ptr<GUri, decltype(&g_uri_unref)> uri(raw, g_uri_unref);
  Url url;
  url.text = text;
  url.scheme = g_uri_get_scheme(uri.get());
  const char* host = g_uri_get_host(uri.get());
  if (host != nullptr) url.host = host;
  url.port = g_uri_get_port(uri.get());
  url.path = g_uri_get_path(uri.get());
  return url;
}

std::optional<Url> parse_absolute_url(const std::string& text) {
  std::optional<Url> url = parse_url(text);
  // Text such as "mailto:someone" parses well but has no host, so it is turned away here.
  if (!url || url->host.empty()) return std::nullopt;
  return url;
}

} // namespace hv
