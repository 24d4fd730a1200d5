// Lookup cost of the asset table, without decompression, on a generated table of
// 600 keys shaped like a web build's, next to std::unordered_map on the same keys.
// Prints nanoseconds per lookup (the median of several rounds) against the budget,
// and how long the build's search for the perfect hash took.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/assets.hpp"

namespace {

constexpr std::size_t kKeys = 600;
constexpr int kRounds = 9;
constexpr int kPassesPerRound = 2000;
constexpr double kBudgetNs = 1000.0;

// Written after each round so that the lookups cannot be optimised away.
volatile std::size_t g_sink = 0;

std::vector<std::string> build_like_keys(std::mt19937_64& random) {
  static constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
  auto content_hash = [&] {
    std::string hash;
    for (int i = 0; i < 8; ++i)
      hash += kAlphabet[random() % kAlphabet.size()];
    return hash;
  };
  std::vector<std::string> keys;
  for (std::size_t i = 0; keys.size() < kKeys; ++i) {
    const std::string module = "Module" + std::to_string(i);
    switch (i % 5) {
    case 0:
    case 1:
      keys.push_back("/assets/" + module + "-" + content_hash() + ".js");
      break;
    case 2:
      keys.push_back("/assets/" + module + "-" + content_hash() + ".js.map");
      break;
    case 3:
      keys.push_back("/images/onboarding/" + module + ".png");
      break;
    default:
      keys.push_back("/images/basic/" + module + "@2x.svg");
      break;
    }
  }
  return keys;
}

// Median nanoseconds per call of `lookup` over every probe, kRounds times.
template <typename Lookup> double ns_per_lookup(const std::vector<std::string>& probes, Lookup lookup) {
  std::vector<double> rounds;
  std::size_t sink = 0;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (int pass = 0; pass < kPassesPerRound; ++pass) {
      for (const std::string& probe : probes)
        sink += lookup(probe);
    }
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    rounds.push_back(elapsed.count() / static_cast<double>(probes.size() * kPassesPerRound));
  }
  g_sink = sink;
  std::sort(rounds.begin(), rounds.end());
  return rounds[rounds.size() / 2];
}

} // namespace

int main() {
  std::mt19937_64 random(2024);
  const std::vector<std::string> keys = build_like_keys(random);
  const std::vector<std::string_view> views(keys.begin(), keys.end());
  const auto search_start = std::chrono::steady_clock::now();
  const std::optional<hv::PerfectHash> hash = hv::find_perfect_hash(views, 1);
  const std::chrono::duration<double, std::milli> search = std::chrono::steady_clock::now() - search_start;
  if (!hash) {
    std::fprintf(stderr, "no perfect hash found for the generated keys\n");
    return 1;
  }
  std::vector<hv::AssetEntry> entries(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i)
    entries[hash->slots[i]].key = views[i];
  const hv::AssetTable table(entries, hash->displacements, hash->hash_key, {});

  std::unordered_map<std::string_view, std::size_t> baseline;
  for (std::size_t i = 0; i < keys.size(); ++i)
    baseline.emplace(views[i], i);

  // Probes are copies in a shuffled order, so neither pointer equality nor the
  // table's own order helps.
  std::vector<std::string> hits(keys.begin(), keys.end());
  std::shuffle(hits.begin(), hits.end(), random);
  std::vector<std::string> misses;
  for (const std::string& key : hits)
    misses.push_back(key + "x");

  auto in_table = [&](const std::string& key) { return table.index_of(key).value_or(0) + 1; };
  auto in_map = [&](const std::string& key) {
    const auto found = baseline.find(key);
    return found == baseline.end() ? 0 : found->second + 1;
  };
  const struct {
    const char* what;
    double ns;
    bool budgeted;
  } rows[] = {
      {"asset table, hits", ns_per_lookup(hits, in_table), true},
      {"asset table, misses", ns_per_lookup(misses, in_table), true},
      {"unordered_map, hits", ns_per_lookup(hits, in_map), false},
      {"unordered_map, misses", ns_per_lookup(misses, in_map), false},
  };
  std::printf("Asset table lookup, %zu keys, no decompression (median of %d rounds of %zu lookups)\n",
              keys.size(), kRounds, keys.size() * kPassesPerRound);
  std::printf("%-24s %10s %10s  %s\n", "", "ns/lookup", "budget", "verdict");
  for (const auto& row : rows) {
    if (row.budgeted) {
      std::printf("%-24s %10.1f %10.0f  %s\n", row.what, row.ns, kBudgetNs,
                  row.ns <= kBudgetNs ? "within budget" : "OVER BUDGET");
    } else {
      std::printf("%-24s %10.1f %10s  %s\n", row.what, row.ns, "-", "baseline");
    }
  }
  std::printf("asset table / unordered_map (hits): %.2f\n", rows[0].ns / rows[2].ns);
  std::printf("generator's search for the hash key and displacements: %.1f ms\n", search.count());
  return 0;
}
