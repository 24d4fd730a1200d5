#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "core/icon.hpp"

namespace hv {

// Handles the page holds on native objects (images, tray icons), one table per web
// view, so a page can only reach the objects it was handed.
class ResourceTable {
 public:
  using Rid = std::uint32_t;
  struct Tray {
    std::string id;
  };

  Rid add(Image image) { return insert(std::move(image)); }
  Rid add(Tray tray) { return insert(std::move(tray)); }
  // nullptr when the handle is unknown or of another kind.
  [[nodiscard]] const Image* image(Rid rid) const { return find<Image>(rid); }
  [[nodiscard]] const Tray* tray(Rid rid) const { return find<Tray>(rid); }
  bool close(Rid rid) { return entries_.erase(rid) != 0; }

 private:
  using Entry = std::variant<Image, Tray>;
  Rid insert(Entry entry) {
    const Rid rid = next_++;
    entries_.emplace(rid, std::move(entry));
    return rid;
  }
  template <typename T> [[nodiscard]] const T* find(Rid rid) const {
    const auto found = entries_.find(rid);
    return found == entries_.end() ? nullptr : std::get_if<T>(&found->second);
  }

  std::map<Rid, Entry> entries_;
  Rid next_ = 1;
};

// The tables of every web view, by window label.
class ResourceRegistry {
 public:
  ResourceTable& of(const std::string& label) { return tables_[label]; }
  void forget(const std::string& label) { tables_.erase(label); }

 private:
  std::map<std::string, ResourceTable> tables_;
};

} // namespace hv
