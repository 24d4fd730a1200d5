/*
 * Registers the page-facing commands for windows, web views, the badge and the tray icon on the
 * bridge router. Window getters first resolve a label to a live window and then ask GTK; creating
 * a window checks the page's options before the app sees them. Tray commands go through handles
 * kept per calling window, which are turned back into a tray at each call. Bad arguments leave the
 * synchronous handlers as exceptions, while a null return means done or nothing found.
 */
#include "gtk/window_commands.hpp"

#include <gtk/gtk.h>

#include <regex>
#include <stdexcept>

#include "core/app_commands.hpp"
#include "core/permissions.hpp"
#include "gtk/gtk_platform.hpp"
#include "gtk/web_bridge.hpp"

namespace hv::gtk {

namespace {

// The window a getter asks about: the one named, or the caller's own.
WebWindow& target_window(GtkApp& app, const BridgeRequest& request) {
  // The fallback applies only when the key is absent: a call from "main" without a label is about
  // "main", one with "meeting-1" about that window. A label that is not a string throws.
  const std::string label = request.args.value("label", request.window_label);
  WebWindow* window = app.web_window(label);
  if (window == nullptr) throw std::invalid_argument("no window labelled \"" + label + "\"");
  return *window;
}

nlohmann::json size_json(int width, int height) {
  return {{"width", width}, {"height", height}};
}

// Only web and embedded pages may open in a window of the shell: a file: page
// would read the disk with the bridge at hand.
Result<WindowConfig> window_options(const nlohmann::json& options, const std::string& default_title) {
  using Out = Result<WindowConfig>;
  // The whole label must match, and the plus sign also refuses an empty one, which is what a
  // missing label becomes. "meeting-1" passes; "my window" fails on the space. Static, so the
  // pattern is compiled once.
  static const std::regex kLabel("[A-Za-z0-9_:/-]+");
  WindowConfig config;
  config.label = options.value("label", "");
  if (!std::regex_match(config.label, kLabel))
    return Out::failure("invalid window label \"" + config.label + "\"");
  // A missing address becomes an empty string, which does not parse and so ends in the same
  // failure as a refused scheme.
  std::optional<Url> url = parse_absolute_url(options.value("url", ""));
  if (!url || (url->scheme != "https" && url->scheme != "http" && url->scheme != kAssetScheme)) {
    return Out::failure("windows open only http, https and embedded pages");
  }
  config.url = *url;
  config.title = options.value("title", default_title);
  constexpr int kDefaultWidth = 1280;
  constexpr int kDefaultHeight = 800;
  // Each side has its own default: a width of 900 alone gives 900 by 800. A zero or negative side
  // is refused below rather than replaced.
  config.width = options.value("width", kDefaultWidth);
  config.height = options.value("height", kDefaultHeight);
  if (config.width <= 0 || config.height <= 0) return Out::failure("invalid window size");
  return config;
}

} // namespace

// The handlers keep references to the app and the bridge, so both must live as long as the router
// can still call them.
void add_window_commands(BridgeRouter& router, GtkApp& app, WebBridge& bridge) {
  const auto labels = [&app](const BridgeRequest&) { return app.window_labels(); };
  router.add_sync("plugin:window|get_all_windows", labels);
  router.add_sync("plugin:webview|get_all_webviews", labels);

  router.add_sync("plugin:window|title", [&app](const BridgeRequest& request) {
    // GTK returns null for a window whose title was never set, and a std::string cannot be built
    // from null.
    const char* title = gtk_window_get_title(target_window(app, request).gtk_window());
    return std::string(title != nullptr ? title : "");
  });
  router.add_sync("plugin:window|is_visible", [&app](const BridgeRequest& request) {
    return gtk_widget_get_visible(GTK_WIDGET(target_window(app, request).gtk_window())) == TRUE;
  });
  router.add_sync("plugin:window|is_focused", [&app](const BridgeRequest& request) {
    return gtk_window_is_active(target_window(app, request).gtk_window()) == TRUE;
  });
  router.add_sync("plugin:window|is_maximized", [&app](const BridgeRequest& request) {
    return gtk_window_is_maximized(target_window(app, request).gtk_window()) == TRUE;
  });
  router.add_sync("plugin:window|is_minimized", [&app](const BridgeRequest& request) {
    // There is no native window until the widget is realized; such a window counts as not
    // minimized.
    GdkWindow* native = gtk_widget_get_window(GTK_WIDGET(target_window(app, request).gtk_window()));
    return native != nullptr && (gdk_window_get_state(native) & GDK_WINDOW_STATE_ICONIFIED) != 0;
  });
  router.add_sync("plugin:window|scale_factor", [&app](const BridgeRequest& request) {
    return gtk_widget_get_scale_factor(GTK_WIDGET(target_window(app, request).gtk_window()));
  });
  router.add_sync("plugin:window|inner_size", [&app](const BridgeRequest& request) {
    int width = 0;
    int height = 0;
    gtk_window_get_size(target_window(app, request).gtk_window(), &width, &height);
    return size_json(width, height);
  });
  router.add_sync("plugin:window|outer_size", [&app](const BridgeRequest& request) {
    GdkWindow* native = gtk_widget_get_window(GTK_WIDGET(target_window(app, request).gtk_window()));
    // Without a native window there is no frame to measure, so the answer is 0 by 0. Otherwise the
    // extents include the window manager's decorations, which inner_size leaves out.
    if (native == nullptr) return size_json(0, 0);
    GdkRectangle frame{};
    gdk_window_get_frame_extents(native, &frame);
    return size_json(frame.width, frame.height);
  });

  router.add_sync("plugin:window|set_badge_count", [&app](const BridgeRequest& request) {
    const nlohmann::json count = request.args.value("count", nlohmann::json());
    // Anything but an integer counts as 0: 5 stays 5, while null, 2.5 or an absent count gives 0.
    app.set_badge_count(count.is_number_integer() ? count.get<std::int64_t>() : 0);
    return nullptr;
  });
  // Linux taskbars have no overlay icons; the badge count carries the number.
  router.add_sync("plugin:window|set_overlay_icon", [](const BridgeRequest&) { return nullptr; });

  router.add_sync("plugin:webview|create_webview_window", [&app, &bridge](const BridgeRequest& request) {
    // The options may sit under an "options" key or be the arguments themselves; without that key
    // the whole argument object is read as the options.
    Result<WindowConfig> config =
        window_options(request.args.value("options", request.args), app.context().config.product_name);
    if (!config.ok()) throw std::invalid_argument(config.message());
    const std::string label = config.value().label;
    // A failure is told twice: as an event for listeners on the new label, and as the exception
    // that answers the caller.
    if (Status created = app.create_window(config.value()); !created.ok()) {
      bridge.emit(kWindowErrorEvent, label, created.message());
      throw std::invalid_argument(created.message());
    }
    // Announced after the answer; a page that wants the event listens before it asks.
    auto* pending = new std::pair<WebBridge*, std::string>(&bridge, label);
    // The main loop runs this once, when nothing of higher priority is waiting. The pair holds its
    // own copy of the label because the request is gone by then, and the destroy callback frees it
    // when the source is removed.
    g_idle_add_full(
        G_PRIORITY_LOW,
        [](gpointer data) -> gboolean {
          auto* p = static_cast<std::pair<WebBridge*, std::string>*>(data);
          p->first->emit(kWindowCreatedEvent, p->second, nullptr);
          return G_SOURCE_REMOVE;
        },
        pending, [](gpointer data) { delete static_cast<std::pair<WebBridge*, std::string>*>(data); });
    return nullptr;
  });
  router.add("plugin:webview|internal_toggle_devtools", [&app](const BridgeRequest& request, Reply& reply) {
#ifdef HV_DEVTOOLS
    WebWindow& window = target_window(app, request);
    // WebKit shows the inspector only for a view whose developer extras are on, so the setting
    // comes first.
    webkit_settings_set_enable_developer_extras(webkit_web_view_get_settings(window.web_view()), TRUE);
    webkit_web_inspector_show(webkit_web_view_get_inspector(window.web_view()));
    reply.resolve();
#else
    // Release builds give the page no inspector: it would let anyone at the
    // keyboard drive the bridge by hand.
    (void)app;
    (void)request;
    reply.reject(kNotPermitted);
#endif
  });

  router.add_sync("plugin:tray|get_by_id", [&app, &bridge](const BridgeRequest& request) -> nlohmann::json {
    // A missing id throws, whereas an unknown one is answered with null on the next line. The
    // explicit return type lets null and the handle share one type.
    const std::string id = request.args.at("id").get<std::string>();
    if (app.tray(id) == nullptr) return nullptr;
    return bridge.resources().of(request.window_label).add(ResourceTable::Tray{id});
  });
  // Looks the handle up in the calling window's own table, then finds the tray by its id again. A
  // handle from another window and a handle whose tray has since gone both end in the same error.
  const auto tray_of = [&app, &bridge](const BridgeRequest& request) -> SniTray& {
    const ResourceTable::Tray* handle =
        bridge.resources().of(request.window_label).tray(rid_arg(request.args, "rid"));
    SniTray* tray = handle != nullptr ? app.tray(handle->id) : nullptr;
    if (tray == nullptr) throw std::invalid_argument("no such tray icon");
    return *tray;
  };
  router.add_sync("plugin:tray|set_icon", [&app, &bridge, tray_of](const BridgeRequest& request) {
    SniTray& tray = tray_of(request);
    const nlohmann::json icon = request.args.value("icon", nlohmann::json());
    // Null or no icon at all puts the app's default icon back; any other value must be the handle
    // of an image held by the calling window.
    if (icon.is_null()) {
      tray.set_icon(app.context().default_window_icon);
      return nullptr;
    }
    const Image* image = bridge.resources().of(request.window_label).image(rid_arg(request.args, "icon"));
    if (image == nullptr) throw std::invalid_argument("no such image");
    tray.set_icon(*image);
    return nullptr;
  });
  router.add_sync("plugin:tray|set_tooltip", [tray_of](const BridgeRequest& request) {
    const nlohmann::json tooltip = request.args.value("tooltip", nlohmann::json());
    // A tooltip that is null, absent or not a string clears the text.
    tray_of(request).set_tooltip(tooltip.is_string() ? tooltip.get<std::string>() : "");
    return nullptr;
  });
  // The shell keeps its tray files in a directory of its own choosing; the page
  // never decides where the shell writes.
  router.add_sync("plugin:tray|set_temp_dir_path", [](const BridgeRequest&) { return nullptr; });
}

} // namespace hv::gtk
