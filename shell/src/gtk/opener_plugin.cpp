#include "gtk/opener_plugin.hpp"

#include <gio/gio.h>

#include <iostream>
#include <memory>

#include "core/open_commands.hpp"
#include "gtk/gobject_ptr.hpp"

namespace hv::gtk {

namespace {

using Done = std::function<void(Status)>;

void on_launched(GObject* /*source*/, GAsyncResult* result, gpointer data) {
  const std::unique_ptr<Done> done(static_cast<Done*>(data));
  GError* error = nullptr;
  if (g_app_info_launch_default_for_uri_finish(result, &error)) {
    (*done)(Status::success());
    return;
  }
  std::string message = error != nullptr ? error->message : "the default application did not start";
  g_clear_error(&error);
  (*done)(Status::failure(std::move(message)));
}

std::optional<MouseButton> mouse_button(guint button) {
  switch (button) {
  case 1:
    return MouseButton::Left;
  case 2:
    return MouseButton::Middle;
  case 3:
    return MouseButton::Right;
  default:
    return std::nullopt;
  }
}

std::string scheme_of(const std::string& url) {
  const auto colon = url.find(':');
  return colon == std::string::npos ? std::string() : url.substr(0, colon + 1);
}

// Acts on the decision for one navigation; true when the web view must not go on.
bool act_on_link(WebKitNavigationAction* action, bool opens_new_window) {
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string url = uri != nullptr ? uri : "";
  const guint modifiers = webkit_navigation_action_get_modifiers(action);
  const LinkNavigation navigation{
      opens_new_window,
      webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED,
      mouse_button(webkit_navigation_action_get_mouse_button(action)),
      (modifiers & GDK_CONTROL_MASK) != 0,
      (modifiers & GDK_SHIFT_MASK) != 0,
      webkit_navigation_action_is_user_gesture(action) != FALSE,
      url,
  };
  switch (decide_link(navigation)) {
  case LinkAction::LeaveAlone:
    return false;
  case LinkAction::OpenExternally:
    launch_default_application(url, [url](const Status& launched) {
      if (!launched.ok())
        std::cerr << "Halvenrod: could not open " << url << ": " << launched.message() << "\n";
    });
    return true;
  case LinkAction::Swallow:
    // Only the scheme: the rest may be a phone number or a token.
    std::cerr << "Halvenrod: not opening a \"" << scheme_of(url)
              << "\" link: the shell opens only https, http and mailto addresses\n";
    return true;
  }
  return false;
}

} // namespace

void launch_default_application(const std::string& uri, std::function<void(Status)> done) {
  // A launch context from the display lets the launched program take the focus.
  GdkDisplay* display = gdk_display_get_default();
  GObjectPtr<GdkAppLaunchContext> context(display != nullptr ? gdk_display_get_app_launch_context(display)
                                                             : nullptr);
  g_app_info_launch_default_for_uri_async(uri.c_str(), G_APP_LAUNCH_CONTEXT(context.get()), nullptr,
                                          on_launched, new Done(std::move(done)));
}

void OpenerPlugin::install(BridgeRouter& router, IApp& /*app*/) {
  add_opener_commands(router, launch_default_application);
}

void OpenerPlugin::attach(WebKitWebView* view, const std::string& /*label*/) {
  signals_.connect(view, "decide-policy", G_CALLBACK(on_decide_policy), this);
  // window.open from a click asks for a new view without a policy decision first.
  signals_.connect(view, "create", G_CALLBACK(on_create), this);
}

gboolean OpenerPlugin::on_decide_policy(WebKitWebView* /*view*/, WebKitPolicyDecision* decision,
                                        WebKitPolicyDecisionType type, gpointer /*self*/) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  if (!act_on_link(action, type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)) return FALSE;
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

GtkWidget* OpenerPlugin::on_create(WebKitWebView* view, WebKitNavigationAction* action, gpointer /*self*/) {
  // A handled address must not open in a web view of another handler as well;
  // anything else is left to them.
  if (act_on_link(action, true)) g_signal_stop_emission_by_name(view, "create");
  return nullptr;
}

void ShellPlugin::install(BridgeRouter& router, IApp& /*app*/) {
  add_shell_commands(router, launch_default_application);
}

std::unique_ptr<Plugin> make_opener_plugin(const AppContext& /*context*/) {
  return std::make_unique<OpenerPlugin>();
}

std::unique_ptr<Plugin> make_shell_plugin(const AppContext& /*context*/) {
  return std::make_unique<ShellPlugin>();
}

} // namespace hv::gtk
