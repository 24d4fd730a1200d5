#pragma once

#include <gtk/gtk.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/platform.hpp"
#include "gtk/gobject_ptr.hpp"
#include "gtk/plugins.hpp"
#include "gtk/sni_tray.hpp"
#include "gtk/web_bridge.hpp"
#include "gtk/web_window.hpp"

namespace hv::gtk {

// The application on GTK 3: one GtkApplication (which also makes the program
// single-instance), its web windows and its tray icons.
class GtkApp : public IApp {
 public:
  GtkApp(const AppBuilder& builder, AppContext context, std::vector<std::unique_ptr<Plugin>> plugins);
  ~GtkApp() override;
  GtkApp(const GtkApp&) = delete;
  GtkApp& operator=(const GtkApp&) = delete;

  [[nodiscard]] const AppContext& context() const override { return context_; }
  IWindow* window(std::string_view label) override;
  Status create_window(const WindowConfig& config) override;
  Status build_tray(const TraySpec& spec) override;
  void request_exit(int status) override;
  int run(const RunHandler& on_event) override;

  [[nodiscard]] std::vector<std::string> window_labels() const;
  WebWindow* web_window(std::string_view label);
  SniTray* tray(std::string_view id);
  // The count on the launcher's icon for this application; 0 hides it.
  void set_badge_count(std::int64_t count);

 private:
  static void on_activate(GApplication* application, gpointer self);
  // Trusts the development server's certificate for its host, and nothing wider.
  void trust_dev_certificate();
  void on_window_event(WebWindow& window, WindowEvent& event);

  AppContext context_;
  BridgeRouter router_{context_.permissions};
  WebBridge bridge_{router_, context_.permissions.page_patterns()};
  std::vector<WindowEventHandler> window_handlers_;
  std::vector<std::unique_ptr<Plugin>> plugins_;
  GObjectPtr<GtkApplication> application_;
  std::map<std::string, std::unique_ptr<WebWindow>, std::less<>> windows_;
  std::vector<std::unique_ptr<SniTray>> trays_;
  const RunHandler* on_event_ = nullptr;
  bool ready_ = false;
  int exit_status_ = 0;
};

class GtkPlatform : public IPlatform {
 public:
  Result<std::unique_ptr<IApp>> build(const AppBuilder& builder, AppContext context) override;
};

} // namespace hv::gtk
