#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hv {

// One file of the embedded web build: its key ("/index.html") and its bytes
// compressed with Brotli, both in read-only data.
struct AssetEntry {
  std::string_view key;
  std::span<const std::uint8_t> compressed;
};

struct AssetResponse {
  int status = 404;
  std::string content_type;
  std::vector<std::uint8_t> body;
};

// The embedded web build, looked up through a perfect hash: one SipHash-1-3 and one
// key comparison per lookup, nothing copied or cached.
class AssetTable {
 public:
  AssetTable() = default;
  AssetTable(std::span<const AssetEntry> entries,
             std::span<const std::pair<std::uint32_t, std::uint32_t>> displacements, std::uint64_t hash_key,
             std::span<const std::string_view> script_hashes);

  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  // The entry's position, or nullopt when no entry has exactly this key.
  [[nodiscard]] std::optional<std::size_t> index_of(std::string_view key) const;
  // The decompressed bytes of the entry, or nullopt.
  [[nodiscard]] std::optional<std::vector<std::uint8_t>> get(std::string_view key) const;
  // What the local origin answers for a request path.
  [[nodiscard]] AssetResponse serve(std::string_view path) const;
  [[nodiscard]] std::span<const std::string_view> script_hashes() const { return script_hashes_; }

 private:
  std::span<const AssetEntry> entries_;
  std::span<const std::pair<std::uint32_t, std::uint32_t>> displacements_;
  std::uint64_t hash_key_ = 0;
  std::span<const std::string_view> script_hashes_;
};

// The table generated from the web build when the program was built.
const AssetTable& embedded_assets();

} // namespace hv
