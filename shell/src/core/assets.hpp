#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/perfect_hash.hpp"

namespace hv {

// One file of the embedded web build: its key ("/index.html"), its bytes
// compressed with Brotli, both in read-only data, and its size once decompressed.
struct AssetEntry {
  std::string_view key;
  std::span<const std::uint8_t> compressed;
  std::size_t size = 0;
};

struct AssetResponse {
  int status = 404;
  std::string content_type;
  std::vector<std::uint8_t> body;
};

// The page a request falls back to when it names no file, so that the web
// application's own routes resolve.
inline constexpr std::string_view kEntryPage = "/index.html";

// The embedded web build, looked up through a perfect hash: one SipHash-1-3 and one
// key comparison per lookup, nothing copied or cached.
class AssetTable {
 public:
  constexpr AssetTable() = default;
  // `entries` sit at the slots the displacements give their keys. The table only
  // refers to the entries, displacements and script hashes, which must outlive it
  // (the generated ones are static data).
  constexpr AssetTable(std::span<const AssetEntry> entries, const Displacements& displacements,
                       std::uint64_t hash_key, std::span<const std::string_view> script_hashes)
      : entries_(entries), displacements_(&displacements), hash_key_(hash_key),
        script_hashes_(script_hashes) {}

  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  [[nodiscard]] std::span<const AssetEntry> entries() const { return entries_; }
  [[nodiscard]] const Displacements& displacements() const { return *displacements_; }
  [[nodiscard]] std::uint64_t hash_key() const { return hash_key_; }
  // The entry's position, or nullopt when no entry has exactly this key.
  [[nodiscard]] std::optional<std::size_t> index_of(std::string_view key) const;
  // The decompressed bytes of the entry, or nullopt (also when they are corrupt).
  [[nodiscard]] std::optional<std::vector<std::uint8_t>> get(std::string_view key) const;
  // What the local origin answers for a request path (query and fragment allowed).
  [[nodiscard]] AssetResponse serve(std::string_view path) const;
  // The content-security-policy source of each script ("'sha256-…'"), in table order.
  [[nodiscard]] std::span<const std::string_view> script_hashes() const { return script_hashes_; }

 private:
  static constexpr Displacements kNoDisplacements{};

  std::span<const AssetEntry> entries_;
  const Displacements* displacements_ = &kNoDisplacements;
  std::uint64_t hash_key_ = 0;
  std::span<const std::string_view> script_hashes_;
};

// The MIME type the local origin sends for a key, chosen by its extension.
[[nodiscard]] std::string_view content_type_for(std::string_view key);

// The table generated from the web build when the program was built.
const AssetTable& embedded_assets();

} // namespace hv
