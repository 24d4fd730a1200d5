#pragma once

#include <glib-object.h>

#include <map>
#include <vector>

namespace hv::gtk {

// Signal handlers connected to objects owned by someone else (web views). Each is
// disconnected when the scope ends, unless its object was finalized first, so no
// signal reaches an owner that is gone.
class SignalScope {
 public:
  SignalScope() = default;
  ~SignalScope();
  SignalScope(const SignalScope&) = delete;
  SignalScope& operator=(const SignalScope&) = delete;

  void connect(gpointer instance, const char* signal, GCallback callback, gpointer data);

 private:
  static void on_finalized(gpointer scope, GObject* instance);

  std::map<GObject*, std::vector<gulong>> handlers_;
};

} // namespace hv::gtk
