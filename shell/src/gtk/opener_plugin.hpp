#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "core/link_policy.hpp"
#include "core/status.hpp"
#include "gtk/plugins.hpp"
#include "gtk/signal_scope.hpp"

namespace hv::gtk {

// Starts the user's default application for the address (by its scheme) and
// reports on the main loop whether it could be started. The caller checks scope.
void launch_default_application(const std::string& uri, std::function<void(Status)> done);

// Opens links in the user's default application: the `open_url` command, and the
// links of every page that would leave their window (a new window, or a Ctrl or
// Shift click).
class OpenerPlugin : public Plugin {
 public:
  OpenerPlugin() : Plugin(PluginKind::Opener) {}

  void install(BridgeRouter& router, IApp& app) override;
  void attach(WebKitWebView* view, const std::string& label) override;

 private:
  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);
  static GtkWidget* on_create(WebKitWebView* view, WebKitNavigationAction* action, gpointer self);

  SignalScope signals_;
};

// The shell area: only its "open" command, under the opener's scope.
class ShellPlugin : public Plugin {
 public:
  ShellPlugin() : Plugin(PluginKind::Shell) {}

  void install(BridgeRouter& router, IApp& app) override;
};

} // namespace hv::gtk
