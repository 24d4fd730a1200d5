/*
 * Compares SipHash-2-4 with known results in both output widths. For each row a message of
 * counting bytes is built, hashed under one fixed key, and the resulting words are turned into hex
 * in the byte order of the table. The comparison is between strings, so a failure prints both
 * values in readable form.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/siphash.hpp"

namespace hv {
namespace {

// The designers' published vectors for SipHash-2-4: key 00 01 .. 0f, message
// 00 01 .. (length - 1), output as the reference code writes it (each 64-bit word
// little-endian). Lengths 0 to 16 give every tail length with and without a whole
// block before it.
struct Vector {
  std::size_t length;
  const char* sip64;
  const char* sip128;
};
// The row of length 63 goes through seven whole 8-byte blocks and a tail of 7, so the loop over
// blocks is run more than twice.
constexpr Vector kVectors[] = {
    {0, "310e0edd47db6f72", "a3817f04ba25a8e66df67214c7550293"},
    {1, "fd67dc93c539f874", "da87c1d86b99af44347659119b22fc45"},
    {2, "5a4fa9d909806c0d", "8177228da4a45dc7fca38bdef60affe4"},
    {3, "2d7efbd796666785", "9c70b60c5267a94e5f33b6b02985ed51"},
    {4, "b7877127e09427cf", "f88164c12d9c8faf7d0f6e7c7bcd5579"},
    {5, "8da699cd64557618", "1368875980776f8854527a07690e9627"},
    {6, "cee3fe586e46c9cb", "14eeca338b208613485ea0308fd7a15e"},
    {7, "37d1018bf50002ab", "a1f1ebbed8dbc153c0b84aa61ff08239"},
    {8, "6224939a79f5f593", "3b62a9ba6258f5610f83e264f31497b4"},
    {9, "b0e4a90bdf82009e", "264499060ad9baabc47f8b02bb6d71ed"},
    {10, "f3b9dd94c5bb5d7a", "00110dc378146956c95447d3f3d0fbba"},
    {11, "a7ad6b22462fb3f4", "0151c568386b6677a2b4dc6f81e5dc18"},
    {12, "fbe50e86bc8f1e75", "d626b266905ef35882634df68532c125"},
    {13, "903d84c02756ea14", "9869e247e9c08b10d029934fc4b952f7"},
    {14, "eef27a8e90ca23f7", "31fcefac66d7de9c7ec7485fe4494902"},
    {15, "e545be4961ca29a1", "5493e99933b0a8117e08ec0f97cfc3d9"},
    {16, "db9bc2577fcc2a3f", "6ee2a4ca67b054bbfd3315bf85230577"},
    {63, "724506eb4c328a95", "5150d1772f50834a503e069a973fbd7c"},
};

// The key bytes 00 to 07 read as a little-endian word, which puts 00 in the lowest byte; the
// second word holds 08 to 0f in the same way.
constexpr std::uint64_t kK0 = 0x0706050403020100ULL;
constexpr std::uint64_t kK1 = 0x0f0e0d0c0b0a0908ULL;

std::string little_endian_hex(std::uint64_t word) {
  std::string out;
  for (int i = 0; i < 8; ++i) {
    // Two hex digits and the terminating zero.
    char byte[3];
    // Shifting by 8 * i takes the lowest byte first, so 0x0706050403020100 comes out as
    // "0001020304050607".
    std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned>((word >> (8 * i)) & 0xff));
    out += byte;
  }
  return out;
}

std::string message(std::size_t length) {
  // The first byte is zero, so the message has to travel with its length; read as a C string it
  // would be empty.
  std::string bytes;
  for (std::size_t i = 0; i < length; ++i)
    bytes += static_cast<char>(i);
  return bytes;
}

TEST(SipHash24, MatchesThePublishedVectors) {
  for (const Vector& vector : kVectors) {
    const std::string input = message(vector.length);
    EXPECT_EQ(little_endian_hex(SipHash24::hash64(kK0, kK1, input)), vector.sip64) << vector.length;
    const Hash128 wide = SipHash24::hash128(kK0, kK1, input);
    // h1 supplies the first 16 hex digits and h2 the last 16; swapping them would fail each row.
    EXPECT_EQ(little_endian_hex(wide.h1) + little_endian_hex(wide.h2), vector.sip128) << vector.length;
  }
}

} // namespace
} // namespace hv
