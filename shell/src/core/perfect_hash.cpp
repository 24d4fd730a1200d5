/*
 * Builds a perfect hash by trial: for each candidate hash key the keys are grouped into buckets by
 * hash, and each bucket gets the first displacement pair that sends its members to free slots. A
 * bucket that fits nowhere rejects the hash key, and the search goes on with the next.
 */
#include "core/perfect_hash.hpp"

#include <algorithm>
#include <numeric>

namespace hv {

namespace {

constexpr int kHashKeyAttempts = 64;
constexpr std::size_t kFree = static_cast<std::size_t>(-1);

// SplitMix64: spreads consecutive seeds over the whole key space.
std::uint64_t next_candidate(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::optional<PerfectHash> try_hash_key(std::span<const std::string_view> keys, std::uint64_t hash_key) {
  const std::size_t size = keys.size();
  std::vector<KeyHash> hashes;
  hashes.reserve(size);
  std::array<std::vector<std::size_t>, kDisplacementCount> buckets;
  for (std::size_t i = 0; i < size; ++i) {
    hashes.push_back(hash_asset_key(keys[i], hash_key));
    buckets.at(displacement_index(hashes.back())).push_back(i);
  }
  // The crowded buckets go first, while most slots are still free.
  std::array<std::size_t, kDisplacementCount> order{};
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return buckets.at(a).size() > buckets.at(b).size(); });

  PerfectHash result;
  result.hash_key = hash_key;
  // Maps slot to key index, the reverse of the result's `slots`.
  std::vector<std::size_t> owner(size, kFree);
  // Slots taken by the pair under trial carry that trial's number, so a failed
  // trial needs no clean-up.
  std::vector<std::uint64_t> trial_of(size, 0);
  std::uint64_t trial = 0;
  std::vector<std::size_t> taken;
  const auto range = static_cast<std::uint32_t>(size);
  for (std::size_t bucket : order) {
    const std::vector<std::size_t>& members = buckets.at(bucket);
    // The order is by falling size, so all later buckets are empty too.
    if (members.empty()) break;
    bool placed = false;
    for (std::uint32_t d1 = 0; d1 < range && !placed; ++d1) {
      for (std::uint32_t d2 = 0; d2 < range && !placed; ++d2) {
        // Raised before use, so the initial 0 in `trial_of` matches no trial.
        ++trial;
        taken.clear();
        for (std::size_t member : members) {
          // With size 7, f1 = 5, f2 = 4 and the pair {1, 2}, the slot is (2 + 5 * 1 + 4) % 7 = 4.
          const std::size_t slot = slot_of(hashes[member], {d1, d2}, size);
          // Stops on a slot held by an earlier bucket or by a member of this one; `taken` then
          // stays shorter than `members`.
          if (owner[slot] != kFree || trial_of[slot] == trial) break;
          trial_of[slot] = trial;
          taken.push_back(slot);
        }
        if (taken.size() != members.size()) continue;
        for (std::size_t i = 0; i < members.size(); ++i)
          owner[taken[i]] = members[i];
        result.displacements.at(bucket) = {d1, d2};
        placed = true;
      }
    }
    if (!placed) return std::nullopt;
  }
  result.slots.assign(size, 0);
  // As many keys as slots, each placed once, so no owner is still kFree here.
  for (std::size_t slot = 0; slot < size; ++slot)
    result.slots[owner[slot]] = slot;
  return result;
}

} // namespace

std::optional<PerfectHash> find_perfect_hash(std::span<const std::string_view> keys, std::uint64_t seed) {
  std::vector<std::string_view> sorted(keys.begin(), keys.end());
  std::sort(sorted.begin(), sorted.end());
  // Equal keys hash alike under every hash key and could never be separated.
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return std::nullopt;
  std::uint64_t state = seed;
  for (int attempt = 0; attempt < kHashKeyAttempts; ++attempt) {
    if (std::optional<PerfectHash> found = try_hash_key(keys, next_candidate(state))) return found;
  }
  return std::nullopt;
}

} // namespace hv
