/*
 * Connects pages in web windows to a command router through a WebKit script message handler.
 * attach() gives a window its own secret and a page script holding it; on_message() tests that
 * secret before it hands a page's command to the router, and the answer goes back as the reply to
 * that message. Events travel the other way: pages register through the listen command, and emit()
 * runs a script call in the pages whose listeners match. Listeners are stored under their window's
 * label and dropped when the window commits a new page or is detached.
 */
#include "gtk/web_bridge.hpp"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <iostream>

#include "gtk/gtk_platform.hpp"
#include "gtk/page_address.hpp"
#include "gtk/web_window.hpp"

namespace hv::gtk {

namespace {

// The same name is spelled out in the page script's messageHandlers lookup and in the signal
// detail in attach(); all three must change together.
constexpr const char* kHandlerName = "hvshell";

// Installed at document start in the top frame only. The secret stays in this
// closure: frames of other origins inside the page can post to the same message
// handler, but cannot know it.
constexpr const char* kPageScript = R"js((() => {
  if (window.top !== window || window.__DESKTOP_SHELL__) return;
  const secret = "@SECRET@";
  const handler = window.webkit.messageHandlers.hvshell;
  const send = (cmd, args) => handler.postMessage({ secret, cmd: String(cmd), args: args ?? {} });
  const callbacks = new Map();
  let nextCallback = 1;
  const shell = {
    invoke: (cmd, args) => send(cmd, args),
    async listen(event, callback, options) {
      const handlerId = nextCallback++;
      callbacks.set(handlerId, callback);
      try {
        const eventId = await send("plugin:event|listen", { event, target: options?.target ?? null, handler: handlerId });
        return () => { callbacks.delete(handlerId); return send("plugin:event|unlisten", { event, eventId }); };
      } catch (error) {
        callbacks.delete(handlerId);
        throw error;
      }
    },
    unlisten: (event, eventId) => send("plugin:event|unlisten", { event, eventId }),
    __dispatch(handlerId, message) {
      const callback = callbacks.get(handlerId);
      if (callback) callback(message);
    },
  };
  Object.defineProperty(window, "__DESKTOP_SHELL__", { value: Object.freeze(shell), enumerable: false });
})();)js";

// Text the page can read back; a string that is not UTF-8 (a file name, say) gets
// replacement characters instead of stopping the answer.
std::string to_json_text(const nlohmann::json& value) {
  // The indent of -1 gives compact text on one line, and non-ASCII characters stay unescaped.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// 32 random bytes become 64 hex digits plus a terminating null, hence the 65-character buffer. Hex
// digits need no escaping inside the script's string literal.
std::string random_secret() {
  constexpr std::size_t kSecretBytes = 32;
  std::array<unsigned char, kSecretBytes> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  std::array<char, kSecretBytes * 2 + 1> hex{};
  sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
  return hex.data();
}

// sodium_memcmp reads the same number of bytes from both sides, so the sizes must be compared
// first. Its running time does not depend on where the strings differ.
bool same_secret(const std::string& expected, const std::string& given) {
  return expected.size() == given.size() &&
         sodium_memcmp(expected.data(), given.data(), expected.size()) == 0;
}

// Accepts both "main" and {"label": "main"} and gives "main" for each. Anything else, null
// included, gives the empty label, which stands for any window.
std::string target_label(const nlohmann::json& target) {
  if (target.is_string()) return target.get<std::string>();
  if (target.is_object() && target.contains("label") && target["label"].is_string()) {
    return target["label"].get<std::string>();
  }
  return "";
}

} // namespace

// What one window's connection needs for its teardown. The signal handlers hold raw pointers to
// this object, so it lives on the heap, where growth of the attached_ vector does not move it.
struct WebBridge::Attached {
  WebBridge* bridge = nullptr;
  std::string label;
  std::string secret;
  WebKitWebView* view = nullptr; // owned by its window
  WebKitUserContentManager* manager = nullptr;
  gulong message_handler = 0;
  gulong load_handler = 0;
};

std::string bridge_page_script(const std::string& secret) {
  std::string script = kPageScript;
  // 8 is the length of the placeholder, which occurs once in the script.
  script.replace(script.find("@SECRET@"), 8, secret);
  return script;
}

// The commands registered here capture `this`, so the router must not dispatch them after the
// bridge is gone.
WebBridge::WebBridge(BridgeRouter& router, std::vector<std::string> page_patterns)
    : router_(router), page_patterns_(std::move(page_patterns)) {
  add_commands();
}

// Each detach() removes exactly one entry, so the loop ends even if two entries shared a label.
WebBridge::~WebBridge() {
  while (!attached_.empty())
    detach(attached_.back()->label);
}

void WebBridge::attach(WebWindow& window) {
  auto attached = std::make_unique<Attached>();
  attached->bridge = this;
  attached->label = window.label();
  attached->secret = random_secret();
  attached->view = window.web_view();
  // The extra reference keeps the manager valid until detach() has disconnected from it, and is
  // released there.
  attached->manager =
      WEBKIT_USER_CONTENT_MANAGER(g_object_ref(webkit_web_view_get_user_content_manager(window.web_view())));
  // Only pages that may use the bridge get the script, and with it the secret.
  std::vector<const gchar*> allow;
  for (const std::string& pattern : page_patterns_)
    allow.push_back(pattern.c_str());
  // WebKit expects a null-terminated array. The pointers before it borrow from page_patterns_,
  // which outlives the call.
  allow.push_back(nullptr);
  WebKitUserScript* script = webkit_user_script_new(
      bridge_page_script(attached->secret).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow.data(), nullptr);
  webkit_user_content_manager_add_script(attached->manager, script);
  webkit_user_script_unref(script);
  webkit_user_content_manager_register_script_message_handler_with_reply(attached->manager, kHandlerName,
                                                                         nullptr);
  attached->message_handler =
      g_signal_connect(attached->manager, "script-message-with-reply-received::hvshell",
                       G_CALLBACK(on_message_signal), attached.get());
  // A new page has none of the old page's callbacks: its listeners go with it.
  attached->load_handler = g_signal_connect(
      attached->view, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer data) {
        auto* self = static_cast<Attached*>(data);
        // Until the commit the old page is still in place and may stay if the load fails, so its
        // listeners must keep working up to then.
        if (event != WEBKIT_LOAD_COMMITTED) return;
        self->bridge->forget_page(self->label);
      }),
      attached.get());
  attached_.push_back(std::move(attached));
}

// Must run while the window's view still exists, because a handler is disconnected from it. The
// handlers go before the entry is erased, as they point to it. An unknown label is ignored.
void WebBridge::detach(const std::string& label) {
  const auto found =
      std::find_if(attached_.begin(), attached_.end(), [&](const auto& a) { return a->label == label; });
  if (found == attached_.end()) return;
  Attached& attached = **found;
  g_signal_handler_disconnect(attached.manager, attached.message_handler);
  g_signal_handler_disconnect(attached.view, attached.load_handler);
  webkit_user_content_manager_unregister_script_message_handler(attached.manager, kHandlerName);
  g_object_unref(attached.manager);
  forget_page(label);
  attached_.erase(found);
}

void WebBridge::forget_page(const std::string& label) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [&](const Listener& l) { return l.label == label; }),
                   listeners_.end());
  resources_.forget(label);
}

// `self` is the window's Attached entry, not the bridge. Returning TRUE tells WebKit that the
// message is handled here, even when the reply comes later.
gboolean WebBridge::on_message_signal(WebKitUserContentManager* /*manager*/, JSCValue* message,
                                      WebKitScriptMessageReply* reply, gpointer self) {
  auto* attached = static_cast<Attached*>(self);
  attached->bridge->on_message(*attached, message, reply);
  return TRUE;
}

void WebBridge::on_message(Attached& attached, JSCValue* message, WebKitScriptMessageReply* reply) {
  // A command may answer after this signal handler has returned, so the reply and the script
  // context are both referenced here. The answer callback drops those references, so it must run
  // once for each message.
  webkit_script_message_reply_ref(reply);
  auto* js = JSC_CONTEXT(g_object_ref(jsc_value_get_context(message)));
  Reply answer([reply, js](bool ok, const nlohmann::json& value) {
    if (ok) {
      JSCValue* result = jsc_value_new_from_json(js, to_json_text(value).c_str());
      webkit_script_message_reply_return_value(reply, result);
      g_object_unref(result);
    } else {
      // A rejection has to carry a JSON string; get<std::string>() throws for any other type.
      webkit_script_message_reply_return_error_message(reply, value.get<std::string>().c_str());
    }
    webkit_script_message_reply_unref(reply);
    g_object_unref(js);
  });

  gchar* text = jsc_value_to_json(message, 0);
  // Exceptions are off, so unparsable text gives a discarded value, which is not an object and
  // fails the next test.
  nlohmann::json parsed = nlohmann::json::parse(text != nullptr ? text : "", nullptr, false);
  g_free(text);
  // The order matters: contains() guards each lookup, because operator[] on this non-const value
  // would add a missing key. Malformed messages and wrong secrets get the same answer.
  const bool well_formed = parsed.is_object() && parsed.contains("secret") && parsed["secret"].is_string() &&
                           parsed.contains("cmd") && parsed["cmd"].is_string();
  if (!well_formed || !same_secret(attached.secret, parsed["secret"].get<std::string>())) {
    answer.reject(kNotPermitted);
    return;
  }
  const char* uri = webkit_web_view_get_uri(attached.view);
  // The window label comes from the attached entry and not from the message, so a page cannot
  // speak for another window. Arguments that are not an object become an empty one, which lets
  // commands use at() and value() on them.
  BridgeRequest request{parsed["cmd"].get<std::string>(),
                        parsed.contains("args") && parsed["args"].is_object() ? parsed["args"]
                                                                              : nlohmann::json::object(),
                        attached.label, uri != nullptr ? uri : ""};
  router_.dispatch(request, std::move(answer));
}

void WebBridge::emit(const std::string& event, const std::string& target, const nlohmann::json& payload) {
  // Walks a copy, so changes to listeners_ during the loop cannot invalidate it.
  for (const Listener& listener : std::vector<Listener>(listeners_)) {
    if (listener.event != event) continue;
    // A window's events go to listeners for that window, and to that window's own
    // listeners for any window.
    if (!target.empty() && listener.target != target &&
        !(listener.target.empty() && listener.label == target)) {
      continue;
    }
    const auto page = std::find_if(attached_.begin(), attached_.end(),
                                   [&](const auto& a) { return a->label == listener.label; });
    if (page == attached_.end()) continue;
    const nlohmann::json message = {{"event", event}, {"id", listener.id}, {"payload", payload}};
    // For handler 3 this builds a call to __dispatch(3, {...}), which looks up callback 3 in the
    // page. The leading test makes the call do nothing in a page without the script.
    const std::string call = "window.__DESKTOP_SHELL__ && window.__DESKTOP_SHELL__.__dispatch(" +
                             std::to_string(listener.handler) + ", " + to_json_text(message) + ")";
    webkit_web_view_evaluate_javascript((*page)->view, call.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
                                        nullptr);
  }
}

// Registers the event commands. A required argument that is missing or of the wrong type makes
// at() or get() throw before any state changes.
void WebBridge::add_commands() {
  router_.add("plugin:event|listen", [this](const BridgeRequest& request, Reply& reply) {
    Listener listener;
    listener.label = request.window_label;
    listener.event = request.args.at("event").get<std::string>();
    listener.target = target_label(request.args.value("target", nlohmann::json()));
    listener.handler = request.args.at("handler").get<std::int64_t>();
    // Ids are counted across all windows, while handler numbers start at 1 in each page, so only
    // the id identifies a listener here.
    listener.id = next_listener_++;
    listeners_.push_back(listener);
    reply.resolve(listener.id);
  });
  router_.add("plugin:event|unlisten", [this](const BridgeRequest& request, Reply& reply) {
    const auto id = request.args.at("eventId").get<std::uint64_t>();
    // The label must match too, so a window can remove only its own listeners. An id that matches
    // nothing still resolves.
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(),
                       [&](const Listener& l) { return l.id == id && l.label == request.window_label; }),
        listeners_.end());
    reply.resolve();
  });
  router_.add("plugin:event|emit", [this](const BridgeRequest& request, Reply& reply) {
    emit(request.args.at("event").get<std::string>(), "", request.args.value("payload", nlohmann::json()));
    reply.resolve();
  });
  router_.add("plugin:event|emit_to", [this](const BridgeRequest& request, Reply& reply) {
    const std::string target = target_label(request.args.value("target", nlohmann::json()));
    // An empty target would make emit() send to every window, so it is turned down here.
    if (target.empty()) throw std::invalid_argument("emit_to needs a target window");
    emit(request.args.at("event").get<std::string>(), target,
         request.args.value("payload", nlohmann::json()));
    reply.resolve();
  });
}

} // namespace hv::gtk
