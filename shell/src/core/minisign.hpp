#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/status.hpp"

// Reading and checking minisign keys and signatures, as made by the minisign tool.
namespace hv::minisign {

using KeyId = std::array<std::uint8_t, 8>;

struct PublicKey {
  KeyId key_id{};
  std::array<std::uint8_t, 32> key{};
};

struct Signature {
  // "ED" signs the file's BLAKE2b-512 digest (what minisign makes by default);
  // the legacy "Ed" signs the file itself.
  bool prehashed = true;
  KeyId key_id{};
  std::array<std::uint8_t, 64> signature{};
  std::string trusted_comment;
  std::array<std::uint8_t, 64> global_signature{}; // over signature || trusted comment
};

// The key id as minisign prints it: the id read as a little-endian number, in hex.
std::string key_id_text(const KeyId& id);

// Parses the text of a public key file ("untrusted comment: ..." and the key line).
Result<PublicKey> parse_public_key(std::string_view file_text);
// Parses the base64 of a whole public key file, the form the build settings hold.
Result<PublicKey> parse_public_key_base64(std::string_view base64);
// Parses the text of a .minisig file.
Result<Signature> parse_signature(std::string_view file_text);

// Checks that `key` made `signature` over `file`, and that the trusted comment
// is the one it signed.
Status verify(const PublicKey& key, const Signature& signature, std::span<const std::uint8_t> file);

// Decodes standard base64 strictly: padding required, nothing else allowed, so a
// damaged line is refused rather than read as different bytes.
Result<std::string> decode_base64(std::string_view text);

} // namespace hv::minisign
