/*
 * Checks the search for a perfect hash and the table that looks keys up with it. Generated file
 * names go into find_perfect_hash, its slots are used to fill an array of entries, and an
 * AssetTable over that array has to find each name again. The slot is also worked out a second
 * time by a separate formula, so a mistake shared by search and table would still show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/assets.hpp"

namespace hv {
namespace {

// Keys shaped like a web build's: hashed chunk names, their maps, images.
std::vector<std::string> build_like_keys(std::size_t count) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < count; ++i) {
    // For i = 1 this gives 2654435761 % 100000007 = 54435579. The picture keys carry no index, so
    // this number alone keeps them distinct.
    const std::string hash = std::to_string(i * 2654435761U % 100000007U);
    switch (i % 4) {
    case 0:
      keys.push_back("/assets/Chunk" + std::to_string(i) + "-" + hash + ".js");
      break;
    case 1:
      keys.push_back("/assets/Chunk" + std::to_string(i) + "-" + hash + ".js.map");
      break;
    case 2:
      keys.push_back("/images/basic/picture-" + hash + ".png");
      break;
    default:
      keys.push_back("/p" + std::to_string(i));
      break;
    }
  }
  return keys;
}

// The lookup rule written out on its own, in 64-bit arithmetic, so that a slip
// in the shared helpers (halves swapped, no wrap at 2^32) shows.
std::size_t slot_by_the_rule(std::string_view key, std::uint64_t hash_key, const Displacements& displacements,
                             std::size_t size) {
  const Hash128 hash = SipHash13::hash128(0, hash_key, key);
  const std::uint64_t g = hash.h1 >> 32;
  const std::uint64_t f1 = hash.h1 & 0xffffffffULL;
  const std::uint64_t f2 = hash.h2 & 0xffffffffULL;
  const auto [d1, d2] = displacements[g % 128];
  // The sum is cut to 32 bits before the modulo, and the order matters: for a sum of 2^32 and size
  // 5 the slot is 0, while without the cut it would be 1.
  return static_cast<std::size_t>(((d2 + f1 * d1 + f2) & 0xffffffffULL) % size);
}

TEST(PerfectHash, GivesEveryKeyItsOwnSlot) {
  // The counts surround 128, the number of displacement pairs the rule picks from. With no keys
  // the search must still succeed and the loops below do nothing.
  for (std::size_t count : {0U, 1U, 2U, 5U, 127U, 128U, 129U, 600U}) {
    const std::vector<std::string> names = build_like_keys(count);
    const std::vector<std::string_view> keys(names.begin(), names.end());
    const std::optional<PerfectHash> hash = find_perfect_hash(keys, 42);
    ASSERT_TRUE(hash.has_value()) << count << " keys";
    ASSERT_EQ(hash->slots.size(), count);

    std::vector<AssetEntry> entries(count);
    for (std::size_t i = 0; i < count; ++i) {
      ASSERT_LT(hash->slots[i], count);
      // An empty key marks a free slot, which works because no generated name is empty.
      ASSERT_TRUE(entries[hash->slots[i]].key.empty()) << "two keys in slot " << hash->slots[i];
      entries[hash->slots[i]].key = keys[i];
    }
    const AssetTable table(entries, hash->displacements, hash->hash_key, {});
    for (std::size_t i = 0; i < count; ++i) {
      EXPECT_EQ(table.index_of(keys[i]), hash->slots[i]) << keys[i];
      EXPECT_EQ(slot_by_the_rule(keys[i], hash->hash_key, hash->displacements, count), hash->slots[i])
          << keys[i];
      // An unknown name also hashes to some slot, so the table has to compare the stored key
      // before it answers.
      EXPECT_FALSE(table.index_of(names[i] + "x").has_value()) << keys[i];
    }
  }
}

TEST(PerfectHash, RefusesEqualKeys) {
  // Equal strings hash alike under whatever key the search tries, so no table can separate them.
  const std::vector<std::string_view> keys = {"/a.js", "/b.js", "/a.js"};
  EXPECT_FALSE(find_perfect_hash(keys, 42).has_value());
}

TEST(PerfectHash, SameKeysAndSeedGiveTheSameTable) {
  const std::vector<std::string> names = build_like_keys(200);
  const std::vector<std::string_view> keys(names.begin(), names.end());
  const std::optional<PerfectHash> first = find_perfect_hash(keys, 7);
  const std::optional<PerfectHash> second = find_perfect_hash(keys, 7);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->hash_key, second->hash_key);
  EXPECT_EQ(first->displacements, second->displacements);
  EXPECT_EQ(first->slots, second->slots);
}

} // namespace
} // namespace hv
