/*
 * Records handler ids per object, with a weak reference to learn of its end.
 */
#include "gtk/signal_scope.hpp"

namespace hv::gtk {

SignalScope::~SignalScope() {
  for (auto& [instance, ids] : handlers_) {
    for (gulong id : ids)
      g_signal_handler_disconnect(instance, id);
    g_object_weak_unref(instance, on_finalized, this);
  }
}

void SignalScope::connect(gpointer instance, const char* signal, GCallback callback, gpointer data) {
  GObject* object = G_OBJECT(instance);
  auto [slot, added] = handlers_.try_emplace(object);
  // Taken once per object: two signals on one view give one weak reference and two ids.
  if (added) g_object_weak_ref(object, on_finalized, this);
  slot->second.push_back(g_signal_connect(object, signal, callback, data));
}

void SignalScope::on_finalized(gpointer scope, GObject* instance) {
  // The object is going away, so its ids are simply dropped.
  static_cast<SignalScope*>(scope)->handlers_.erase(instance);
}

} // namespace hv::gtk
