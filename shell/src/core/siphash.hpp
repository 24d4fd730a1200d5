#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace hv {

struct Hash128 {
  std::uint64_t h1 = 0; // the first output word
  std::uint64_t h2 = 0; // the second output word
};

// SipHash with its round counts as parameters: the asset table uses SipHash-1-3,
// and the 2-4 form is what the designers published test vectors for, so tests of
// it check the rounds themselves.
template <int CompressionRounds, int FinalizationRounds> class SipHash {
 public:
  [[nodiscard]] static constexpr std::uint64_t hash64(std::uint64_t k0, std::uint64_t k1,
                                                      std::string_view bytes) {
    State state(k0, k1);
    state.absorb(bytes);
    state.v2 ^= 0xff;
    return state.squeeze();
  }

  [[nodiscard]] static constexpr Hash128 hash128(std::uint64_t k0, std::uint64_t k1, std::string_view bytes) {
    State state(k0, k1);
    state.v1 ^= 0xee;
    state.absorb(bytes);
    Hash128 out;
    state.v2 ^= 0xee;
    out.h1 = state.squeeze();
    state.v1 ^= 0xdd;
    out.h2 = state.squeeze();
    return out;
  }

 private:
  struct State {
    constexpr State(std::uint64_t k0, std::uint64_t k1)
        : v0(k0 ^ 0x736f6d6570736575ULL), v1(k1 ^ 0x646f72616e646f6dULL), v2(k0 ^ 0x6c7967656e657261ULL),
          v3(k1 ^ 0x7465646279746573ULL) {}

    constexpr void absorb(std::string_view bytes) {
      const std::size_t whole = bytes.size() - bytes.size() % 8;
      for (std::size_t i = 0; i < whole; i += 8)
        compress(load(bytes.substr(i, 8)));
      // The last block carries the message length in its top byte.
      compress(load(bytes.substr(whole)) | (static_cast<std::uint64_t>(bytes.size()) << 56));
    }

    // The finalization rounds and one output word.
    constexpr std::uint64_t squeeze() {
      for (int i = 0; i < FinalizationRounds; ++i)
        round();
      return v0 ^ v1 ^ v2 ^ v3;
    }

    // Up to eight bytes, little-endian.
    static constexpr std::uint64_t load(std::string_view bytes) {
      std::uint64_t word = 0;
      for (std::size_t i = 0; i < bytes.size(); ++i)
        word |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
      return word;
    }

    constexpr void compress(std::uint64_t word) {
      v3 ^= word;
      for (int i = 0; i < CompressionRounds; ++i)
        round();
      v0 ^= word;
    }

    constexpr void round() {
      v0 += v1;
      v1 = std::rotl(v1, 13);
      v1 ^= v0;
      v0 = std::rotl(v0, 32);
      v2 += v3;
      v3 = std::rotl(v3, 16);
      v3 ^= v2;
      v0 += v3;
      v3 = std::rotl(v3, 21);
      v3 ^= v0;
      v2 += v1;
      v1 = std::rotl(v1, 17);
      v1 ^= v2;
      v2 = std::rotl(v2, 32);
    }

    std::uint64_t v0;
    std::uint64_t v1;
    std::uint64_t v2;
    std::uint64_t v3;
  };
};

using SipHash13 = SipHash<1, 3>;
using SipHash24 = SipHash<2, 4>;

} // namespace hv
