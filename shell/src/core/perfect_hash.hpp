#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/siphash.hpp"

namespace hv {

// The asset table's perfect hash ("hash and displace"): a key's hash picks one of
// 128 displacement pairs, and the pair moves the key to its own slot. Lookup and
// generation both go through the functions here, so they cannot disagree.
inline constexpr std::size_t kDisplacementCount = 128;
using Displacement = std::pair<std::uint32_t, std::uint32_t>;
using Displacements = std::array<Displacement, kDisplacementCount>;

struct KeyHash {
  std::uint32_t g = 0;  // picks the displacement pair
  std::uint32_t f1 = 0; // scaled by the pair's first number
  std::uint32_t f2 = 0; // added to the pair's second number
};

[[nodiscard]] constexpr KeyHash hash_asset_key(std::string_view key, std::uint64_t hash_key) {
  const Hash128 hash = SipHash13::hash128(0, hash_key, key);
  return {static_cast<std::uint32_t>(hash.h1 >> 32), static_cast<std::uint32_t>(hash.h1),
          static_cast<std::uint32_t>(hash.h2)};
}

[[nodiscard]] constexpr std::size_t displacement_index(const KeyHash& hash) {
  return hash.g % kDisplacementCount;
}

// The slot of a key among `size` entries; the sum wraps at 2^32 on purpose.
[[nodiscard]] constexpr std::size_t slot_of(const KeyHash& hash, const Displacement& displacement,
                                            std::size_t size) {
  const std::uint32_t mixed = displacement.second + hash.f1 * displacement.first + hash.f2;
  return mixed % size;
}

struct PerfectHash {
  std::uint64_t hash_key = 0;
  Displacements displacements{};
  std::vector<std::size_t> slots; // slots[i]: the slot of keys[i]
};

// Searches a hash key and displacements that give every key a slot of its own,
// trying hash keys in a sequence fixed by `seed` so that a build is reproducible.
// nullopt when two keys are equal or no tried hash key works.
[[nodiscard]] std::optional<PerfectHash> find_perfect_hash(std::span<const std::string_view> keys,
                                                           std::uint64_t seed);

} // namespace hv
