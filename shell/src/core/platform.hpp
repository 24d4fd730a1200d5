#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.hpp"
#include "core/status.hpp"

namespace hv {

class IWindow {
 public:
  virtual ~IWindow() = default;
  [[nodiscard]] virtual const std::string& label() const = 0;
  virtual Status unminimize() = 0;
  virtual Status show() = 0;
  virtual Status set_focus() = 0;
  virtual Status hide() = 0;
};

class WindowEvent {
 public:
  enum class Kind { CloseRequested, Focused, Destroyed };
  explicit WindowEvent(Kind kind) : kind_(kind) {}
  [[nodiscard]] Kind kind() const { return kind_; }
  // Only meaningful for a close request: the window stays open.
  void prevent_close() { close_prevented_ = true; }
  [[nodiscard]] bool close_prevented() const { return close_prevented_; }

 private:
  Kind kind_;
  bool close_prevented_ = false;
};

struct MenuEvent {
  std::string id;
};

enum class MouseButton { Left, Right, Middle };
enum class ButtonState { Up, Down };

struct TrayIconEvent {
  enum class Kind { Click, DoubleClick, Enter, Move, Leave };
  Kind kind = Kind::Click;
  MouseButton button = MouseButton::Left;
  ButtonState state = ButtonState::Up;
};

enum class RunEvent {
  Ready,
  // The program was launched again while this instance runs.
  Reopen,
  ExitRequested,
  Exit,
  Resumed,
  MainEventsCleared,
};

class IApp;

using MenuHandler = std::function<void(IApp&, const MenuEvent&)>;
using TrayIconHandler = std::function<void(IApp&, const TrayIconEvent&)>;
using WindowEventHandler = std::function<void(IWindow&, WindowEvent&)>;
using RunHandler = std::function<void(IApp&, RunEvent)>;
using SetupFn = std::function<Status(IApp&)>;

struct MenuItem {
  std::string id;
  std::string text;
  bool enabled = true;
  std::string accelerator; // empty: none
};

struct TraySpec {
  std::string id;
  Image icon;
  std::string tooltip;
  std::string title;
  std::vector<MenuItem> menu;
  bool menu_on_left_click = true;
  MenuHandler on_menu_event;
  TrayIconHandler on_icon_event;
};

class IApp {
 public:
  virtual ~IApp() = default;
  [[nodiscard]] virtual const AppContext& context() const = 0;
  // nullptr when no window has that label.
  virtual IWindow* window(std::string_view label) = 0;
  virtual Status create_window(const WindowConfig& config) = 0;
  virtual Status build_tray(const TraySpec& spec) = 0;
  virtual void request_exit(int status) = 0;
  // Runs the event loop until an exit is requested; answers the exit status.
  virtual int run(const RunHandler& on_event) = 0;
};

// The native components registered on the application, in registration order.
enum class PluginKind { Updater, Shell, Opener, Notification };

[[nodiscard]] std::string_view plugin_name(PluginKind kind);

struct AppBuilder {
  std::vector<PluginKind> plugins;
  SetupFn setup;
  std::vector<WindowEventHandler> window_handlers;
};

// The window toolkit the shell runs on.
class IPlatform {
 public:
  virtual ~IPlatform() = default;
  virtual Result<std::unique_ptr<IApp>> build(const AppBuilder& builder, AppContext context) = 0;
};

} // namespace hv
