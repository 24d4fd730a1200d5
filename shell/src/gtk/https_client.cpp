/*
 * Downloads an https resource into memory, one asynchronous step at a time on the main loop. get()
 * allocates a Fetch that travels as the callback data through start, on_sent and then read_next
 * and on_read in turn; a redirect leads back to start. The Fetch holds its own references to the
 * session, the cancellable and the anchor, so it can outlast the client. Each path ends in finish,
 * which frees the Fetch, so nothing may touch it afterwards.
 */
#include "gtk/https_client.hpp"

#include <memory>

#include "core/updater.hpp"

namespace hv::gtk {

namespace {

// Limits how long a socket may stay silent, not how long the whole download takes.
constexpr guint kIoTimeoutSeconds = 30;
constexpr int kMaxRedirects = 5;
constexpr gsize kReadChunk = gsize{64} * 1024;

// Takes ownership of the error, which must not be null, and frees it once the message is copied.
std::string take_error(GError* error) {
  std::string message = error->message;
  if (g_error_matches(error, G_TLS_ERROR, G_TLS_ERROR_BAD_CERTIFICATE))
    message = "the server's certificate is not trusted (" + message + ")";
  g_error_free(error);
  return message;
}

// Gives g_object_unref the signature of a closure notifier; it runs when the signal handler goes
// and returns the reference taken for it.
void unref_closure_data(gpointer data, GClosure* /*closure*/) {
  g_object_unref(data);
}

} // namespace

// The state of one download over all its redirects. The url is that of the current hop and serves
// the error messages; the body is first used once a 200 arrives.
struct HttpsClient::Fetch {
  Fetch(const HttpsClient& client, std::size_t max_bytes, Done on_done)
      : session(retain(client.session_.get())), cancellable(retain(client.cancellable_.get())),
        body(max_bytes), done(std::move(on_done)) {
    // retain() calls g_object_ref, which needs a real object, so a missing anchor is left empty.
    if (client.anchor_) anchor = retain(client.anchor_.get());
  }

  GObjectPtr<SoupSession> session;
  GObjectPtr<GCancellable> cancellable;
  GObjectPtr<GTlsCertificate> anchor;
  GObjectPtr<SoupMessage> message;
  GObjectPtr<GInputStream> stream;
  updater::BoundedBody body;
  std::string url;
  int redirects_left = kMaxRedirects;
  Done done;
};

HttpsClient::HttpsClient(std::string user_agent, std::optional<std::string> extra_trust_anchor_pem)
    : session_(soup_session_new()), cancellable_(g_cancellable_new()) {
  soup_session_set_timeout(session_.get(), kIoTimeoutSeconds);
  soup_session_set_user_agent(session_.get(), user_agent.c_str());
  // Bodies are counted as they arrive against the length the server announced,
  // so they must come as sent, not decompressed on the way.
  soup_session_remove_feature_by_type(session_.get(), SOUP_TYPE_CONTENT_DECODER);
  if (extra_trust_anchor_pem) {
    GError* error = nullptr;
    GTlsCertificate* anchor = g_tls_certificate_new_from_pem(extra_trust_anchor_pem->c_str(), -1, &error);
    // A constructor cannot return a failure, so the message is kept and every later get() fails
    // with it instead of running without the anchor.
    if (anchor == nullptr)
      anchor_error_ = "the extra trust anchor is not a PEM certificate: " + take_error(error);
    else
      anchor_.reset(anchor);
  }
}

HttpsClient::~HttpsClient() {
  // Does not wait: pending operations come back later on the main loop with a cancelled error and
  // end in finish, which drops their done.
  g_cancellable_cancel(cancellable_.get());
}

void HttpsClient::get(const std::string& url, std::size_t max_bytes, Done done) {
  auto* fetch = new Fetch(*this, max_bytes, std::move(done));
  // This failure, like those in start() for a bad address, calls done before get() returns, so
  // callers must be ready for that.
  if (!anchor_error_.empty()) {
    finish(fetch, Result<std::vector<std::uint8_t>>::failure(anchor_error_));
    return;
  }
  start(fetch, url);
}

void HttpsClient::start(Fetch* fetch, const std::string& url) {
  using R = Result<std::vector<std::uint8_t>>;
  fetch->url = url;
  // Tested here and not in get(), so that every redirect target passes through the same check.
  if (!updater::is_https_url(url)) {
    finish(fetch, R::failure("refusing a non-https address: " + url));
    return;
  }
  SoupMessage* message = soup_message_new(SOUP_METHOD_GET, url.c_str());
  if (message == nullptr) {
    finish(fetch, R::failure("not a valid address: " + url));
    return;
  }
  fetch->message.reset(message);
  // Redirects are followed here, so that each target is checked to be https first.
  soup_message_add_flags(message, SOUP_MESSAGE_NO_REDIRECT);
  // Each hop has a new message, so the handler is connected anew, with its own reference to the
  // anchor.
  if (fetch->anchor)
    g_signal_connect_data(message, "accept-certificate", G_CALLBACK(accept_with_anchor),
                          g_object_ref(fetch->anchor.get()), unref_closure_data, GConnectFlags{});
  soup_session_send_async(fetch->session.get(), message, G_PRIORITY_DEFAULT, fetch->cancellable.get(),
                          on_sent, fetch);
}

gboolean HttpsClient::accept_with_anchor(SoupMessage* message, GTlsCertificate* certificate,
                                         GTlsCertificateFlags /*errors*/, gpointer anchor) {
  // The system's store refused the certificate; it may still be issued by the extra
  // anchor, for this very host.
  GUri* uri = soup_message_get_uri(message);
  // A GUri without a port answers -1, for which the https default 443 is used.
  const int port = g_uri_get_port(uri);
  const GObjectPtr<GSocketConnectable> identity(
      g_network_address_new(g_uri_get_host(uri), static_cast<guint16>(port > 0 ? port : 443)));
  // Zero means no error flag at all: a certificate from the anchor that has expired or names
  // another host is still refused.
  return g_tls_certificate_verify(certificate, identity.get(), static_cast<GTlsCertificate*>(anchor)) == 0;
}

void HttpsClient::on_sent(GObject* source, GAsyncResult* result, gpointer data) {
  using R = Result<std::vector<std::uint8_t>>;
  auto* fetch = static_cast<Fetch*>(data);
  GError* error = nullptr;
  GInputStream* stream = soup_session_send_finish(SOUP_SESSION(source), result, &error);
  // Null means that no HTTP answer came; an answer such as 404 still yields a stream and is sorted
  // out by its status below.
  if (stream == nullptr) {
    finish(fetch, R::failure("cannot fetch " + fetch->url + ": " + take_error(error)));
    return;
  }
  fetch->stream.reset(stream);
  SoupMessage* message = fetch->message.get();
  const guint status = soup_message_get_status(message);
  SoupMessageHeaders* headers = soup_message_get_response_headers(message);
  if (SOUP_STATUS_IS_REDIRECTION(status)) {
    const char* location = soup_message_headers_get_one(headers, "Location");
    // The counter is tested before it drops: starting at 5, five redirects are followed and the
    // sixth finds 0 and fails.
    if (location == nullptr || fetch->redirects_left-- == 0) {
      finish(fetch, R::failure("cannot fetch " + fetch->url + ": too many or broken redirects"));
      return;
    }
    GUri* target = g_uri_parse_relative(soup_message_get_uri(message), location, G_URI_FLAGS_NONE, nullptr);
    if (target == nullptr) {
      finish(fetch, R::failure("cannot fetch " + fetch->url + ": broken redirect to " + location));
      return;
    }
    gchar* text = g_uri_to_string(target);
    const std::string next = text;
    g_free(text);
    g_uri_unref(target);
    // The redirect's own body is not read; its stream is released before start() replaces the
    // message.
    fetch->stream.reset();
    start(fetch, next);
    return;
  }
  // Other success codes, such as 204 or 206, count as failures too.
  if (status != SOUP_STATUS_OK) {
    const char* reason = soup_message_get_reason_phrase(message);
    finish(fetch, R::failure("cannot fetch " + fetch->url + ": the server answered " +
                             std::to_string(status) + " " + (reason != nullptr ? reason : "")));
    return;
  }
  // Stays empty when the server announces no length, as with a chunked answer.
  std::optional<std::uint64_t> declared;
  if (soup_message_headers_get_encoding(headers) == SOUP_ENCODING_CONTENT_LENGTH)
    declared = static_cast<std::uint64_t>(soup_message_headers_get_content_length(headers));
  // The body can refuse an announced length here, before any of it is read.
  const Status expected = fetch->body.expect(declared);
  if (!expected.ok()) {
    finish(fetch, R::failure(expected.message()));
    return;
  }
  read_next(fetch);
}

// Starts a read of at most 64 * 1024 = 65536 bytes. The next one starts only after on_read has
// dealt with this one, so chunks are appended in order.
void HttpsClient::read_next(Fetch* fetch) {
  g_input_stream_read_bytes_async(fetch->stream.get(), kReadChunk, G_PRIORITY_DEFAULT,
                                  fetch->cancellable.get(), on_read, fetch);
}

void HttpsClient::on_read(GObject* source, GAsyncResult* result, gpointer data) {
  using R = Result<std::vector<std::uint8_t>>;
  auto* fetch = static_cast<Fetch*>(data);
  GError* error = nullptr;
  GBytes* bytes = g_input_stream_read_bytes_finish(G_INPUT_STREAM(source), result, &error);
  if (bytes == nullptr) {
    finish(fetch, R::failure("the download of " + fetch->url + " broke off: " + take_error(error)));
    return;
  }
  gsize size = 0;
  const auto* chunk = static_cast<const std::uint8_t*>(g_bytes_get_data(bytes, &size));
  // An empty chunk is the end of the stream, unlike the null of a failed read; the body now
  // decides whether it is complete.
  if (size == 0) {
    g_bytes_unref(bytes);
    finish(fetch, fetch->body.finish());
    return;
  }
  // The span points into bytes, which is therefore released only after append() has returned.
  const Status appended = fetch->body.append({chunk, size});
  g_bytes_unref(bytes);
  if (!appended.ok()) {
    finish(fetch, R::failure(appended.message()));
    return;
  }
  read_next(fetch);
}

// Takes over the Fetch and frees it on return, after done has run. It uses nothing of the client,
// so done may destroy the client.
void HttpsClient::finish(Fetch* fetch, Result<std::vector<std::uint8_t>> result) {
  const std::unique_ptr<Fetch> owned(fetch);
  // Cancelled only when the client went away: nobody is left to tell.
  if (g_cancellable_is_cancelled(owned->cancellable.get())) return;
  owned->done(std::move(result));
}

} // namespace hv::gtk
