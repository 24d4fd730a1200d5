#pragma once

#include <libsoup/soup.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/status.hpp"
#include "gtk/gobject_ptr.hpp"

namespace hv::gtk {

// Fetches https resources on the main loop through libsoup. Certificates are checked
// against the system's trust store (glib-networking); a failed check fails the
// fetch. Redirects are followed only to https addresses.
class HttpsClient {
 public:
  using Done = std::function<void(Result<std::vector<std::uint8_t>>)>;

  // `extra_trust_anchor_pem`, when given, is one more certificate authority to
  // trust besides the system's, for a service with a private authority. TLS
  // sessions are resumed process-wide without a second verification, so all
  // clients of one process should trust the same authorities.
  explicit HttpsClient(std::string user_agent,
                       std::optional<std::string> extra_trust_anchor_pem = std::nullopt);
  // Fetches still running are cancelled; their `done` is dropped uncalled.
  ~HttpsClient();
  HttpsClient(const HttpsClient&) = delete;
  HttpsClient& operator=(const HttpsClient&) = delete;

  // GETs `url` and calls `done` once, on the main loop, with the whole body or the
  // reason there is none: not https, not trusted, not 200, over `max_bytes`, or
  // shorter than announced.
  void get(const std::string& url, std::size_t max_bytes, Done done);

 private:
  struct Fetch;
  static void start(Fetch* fetch, const std::string& url);
  static void on_sent(GObject* source, GAsyncResult* result, gpointer data);
  static void read_next(Fetch* fetch);
  static void on_read(GObject* source, GAsyncResult* result, gpointer data);
  static void finish(Fetch* fetch, Result<std::vector<std::uint8_t>> result);
  static gboolean accept_with_anchor(SoupMessage* message, GTlsCertificate* certificate,
                                     GTlsCertificateFlags errors, gpointer anchor);

  GObjectPtr<SoupSession> session_;
  GObjectPtr<GCancellable> cancellable_;
  GObjectPtr<GTlsCertificate> anchor_;
  std::string anchor_error_;
};

} // namespace hv::gtk
