#pragma once

#include <webkit2/webkit2.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/bridge.hpp"
#include "core/resources.hpp"

namespace hv::gtk {

class WebWindow;

// The page side's entry to the shell: installs `__DESKTOP_SHELL__` in the top
// frame of every window, carries each request to the router with the caller's
// identity taken from the shell's own records, and delivers shell events.
class WebBridge {
 public:
  // `page_patterns`: the addresses of pages that may get the bridge.
  WebBridge(BridgeRouter& router, std::vector<std::string> page_patterns);
  ~WebBridge();
  WebBridge(const WebBridge&) = delete;
  WebBridge& operator=(const WebBridge&) = delete;

  // Installs the page script and the message handler on the window's web view.
  void attach(WebWindow& window);
  // Call while the window's web view still exists.
  void detach(const std::string& label);

  // Delivers an event to the listeners of every page (`target` empty) or to those
  // listening for that window's events.
  void emit(const std::string& event, const std::string& target, const nlohmann::json& payload);

  ResourceRegistry& resources() { return resources_; }

 private:
  struct Listener {
    std::string label; // the listening page's window
    std::string event;
    std::string target;
    std::uint64_t id = 0;
    std::int64_t handler = 0;
  };
  struct Attached;

  void add_commands();
  // A new document has none of the old one's callbacks and handles.
  void forget_page(const std::string& label);
  void on_message(Attached& attached, JSCValue* message, WebKitScriptMessageReply* reply);
  static gboolean on_message_signal(WebKitUserContentManager* manager, JSCValue* message,
                                    WebKitScriptMessageReply* reply, gpointer self);

  BridgeRouter& router_;
  std::vector<std::string> page_patterns_;
  ResourceRegistry resources_;
  std::vector<Listener> listeners_;
  std::uint64_t next_listener_ = 1;
  std::vector<std::unique_ptr<Attached>> attached_;
};

// The script the shell installs in every page, with that window's secret.
std::string bridge_page_script(const std::string& secret);

} // namespace hv::gtk
