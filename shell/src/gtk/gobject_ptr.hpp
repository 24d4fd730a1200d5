#pragma once

#include <glib-object.h>

#include <utility>

namespace hv::gtk {

// Owns one reference of a GObject.
template <typename T> class GObjectPtr {
 public:
  GObjectPtr() = default;
  // Takes over a reference the caller already owns.
  explicit GObjectPtr(T* owned) : ptr_(owned) {}
  GObjectPtr(const GObjectPtr&) = delete;
  GObjectPtr& operator=(const GObjectPtr&) = delete;
  GObjectPtr(GObjectPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
  GObjectPtr& operator=(GObjectPtr&& other) noexcept {
    if (this != &other) reset(std::exchange(other.ptr_, nullptr));
    return *this;
  }
  ~GObjectPtr() { reset(); }

  void reset(T* owned = nullptr) {
    if (ptr_ != nullptr) g_object_unref(ptr_);
    ptr_ = owned;
  }
  [[nodiscard]] T* get() const { return ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }

 private:
  T* ptr_ = nullptr;
};

// Adds a reference to an object owned elsewhere.
template <typename T> GObjectPtr<T> retain(T* object) {
  return GObjectPtr<T>(static_cast<T*>(g_object_ref(object)));
}

} // namespace hv::gtk
