/*
 * In-memory windows and an application that record calls instead of touching a desktop. The app
 * and the windows it makes append to one log owned by the test, windows as "label.call", so a
 * sequence across them compares as a single list. The log is held by reference and must outlive
 * the app. Calls succeed unless a test sets an error first, and the fake loop plays its scripted
 * events before it runs the user's part.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/platform.hpp"

namespace hv::testing {

// Shared call log, so the order across windows, tray and app can be asserted.
using CallLog = std::vector<std::string>;

class FakeWindow : public IWindow {
 public:
  FakeWindow(std::string label, CallLog& log) : label_(std::move(label)), log_(log) {}
  [[nodiscard]] const std::string& label() const override { return label_; }
  Status unminimize() override { return record("unminimize"); }
  Status show() override { return record("show"); }
  Status set_focus() override { return record("set_focus"); }
  Status hide() override { return record("hide"); }

  // Holds bare call names such as "show", without the window label that the log puts in front.
  std::set<std::string> failing; // calls that answer an error

 private:
  // Logs before it decides the result, so a failing call still shows up in the log.
  Status record(const std::string& call) {
    log_.push_back(label_ + "." + call);
    return failing.count(call) != 0 ? Status::failure(call + " failed") : Status::success();
  }
  std::string label_;
  CallLog& log_;
};

class FakeApp : public IApp {
 public:
  explicit FakeApp(CallLog& log, AppContext context = {}) : log_(log), context_(std::move(context)) {}

  [[nodiscard]] const AppContext& context() const override { return context_; }
  IWindow* window(std::string_view label) override {
    auto found = windows_.find(std::string(label));
    return found == windows_.end() ? nullptr : found->second.get();
  }
  // The window lives on the heap, so the reference survives the adding of other labels. Adding the
  // same label again destroys the earlier window and leaves references to it dangling.
  FakeWindow& add_window(const std::string& label) {
    auto& slot = windows_[label];
    slot = std::make_unique<FakeWindow>(label, log_);
    return *slot;
  }
  Status create_window(const WindowConfig& config) override {
    log_.push_back("create_window " + config.label);
    add_window(config.label);
    return Status::success();
  }
  // The spec is logged and kept even when an error is answered.
  Status build_tray(const TraySpec& spec) override {
    log_.push_back("build_tray " + spec.id);
    trays.push_back(spec);
    return tray_error.empty() ? Status::success() : Status::failure(tray_error);
  }
  void request_exit(int status) override {
    log_.push_back("exit " + std::to_string(status));
    exit_status = status;
  }
  // An exit requested by the handler drops the remaining events and skips during_run. The result
  // is the requested status, or 0 when no exit was asked for.
  int run(const RunHandler& on_event) override {
    log_.push_back("run");
    for (RunEvent event : events) {
      on_event(*this, event);
      if (exit_status) break;
    }
    if (during_run && !exit_status) during_run(*this);
    return exit_status.value_or(0);
  }

  std::vector<RunEvent> events{RunEvent::Ready}; // what the fake loop delivers
  std::function<void(FakeApp&)> during_run;      // then, what the user does
  std::vector<TraySpec> trays;
  std::string tray_error;
  // Unset means no exit was requested, which keeps a requested status of 0 distinct: it too ends
  // the loop.
  std::optional<int> exit_status;

 private:
  CallLog& log_;
  AppContext context_;
  std::map<std::string, std::unique_ptr<FakeWindow>> windows_;
};

} // namespace hv::testing
