/*
 * Reads minisign key and signature files and checks a file against them with libsodium. Text is
 * cut into lines, the base64 lines are decoded, and the bytes are split by fixed offsets into
 * algorithm, key id and payload. Each parser checks line count, prefixes and exact byte lengths
 * before it copies, and reports the first mismatch as a failure. The check itself takes the parsed
 * key and signature, compares key ids, then tests the signature over the file and last the one
 * over the trusted comment.
 */
#include "core/minisign.hpp"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace hv::minisign {

namespace {

constexpr std::string_view kUntrustedPrefix = "untrusted comment:";
// Ends in a space, unlike the untrusted prefix, because what follows it is kept and checked byte
// for byte; a space left in the comment would break the global signature.
constexpr std::string_view kTrustedPrefix = "trusted comment: ";
constexpr std::size_t kAlgorithmBytes = 2;

// Splits into lines, accepting files written with CRLF line ends and a missing
// final newline.
std::vector<std::string_view> split_lines(std::string_view text) {
  // The views point into `text`, so they are valid only as long as the caller's buffer. "a\r\nb\n"
  // gives "a" and "b": a final newline adds no empty line, and empty text gives no lines.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// True when nothing but blank lines follows the first `used` lines.
bool only_blank_after(const std::vector<std::string_view>& lines, std::size_t used) {
  // The clamp keeps the start iterator within the vector when there are fewer than `used` lines;
  // the answer is then true, so callers check the line count themselves.
  return std::all_of(lines.begin() + static_cast<std::ptrdiff_t>(std::min(used, lines.size())), lines.end(),
                     [](std::string_view line) { return line.empty(); });
}

// Copies exactly N bytes with no length check of its own: callers must have verified the total
// size first. A longer view is fine, the rest is ignored.
template <std::size_t N> void copy_into(std::array<std::uint8_t, N>& out, std::string_view bytes) {
  std::memcpy(out.data(), bytes.data(), N);
}

bool sodium_ready() {
  // Initialised once, on first use, and the outcome is kept: after a failed start every later call
  // answers false too.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

} // namespace

// Printed as minisign prints it ("%" PRIX64: no leading zeros), so that the id in a
// message matches the one in the key file's comment.
std::string key_id_text(const KeyId& id) {
  static constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string out;
  // Walks from the last byte to the first, since the id is little-endian: bytes 34 12 00 00 00 00
  // 00 00 become "0000000000001234", then "1234".
  for (std::size_t i = id.size(); i-- > 0;) {
    out.push_back(kHex[id[i] >> 4U]);
    out.push_back(kHex[id[i] & 0x0FU]);
  }
  const std::size_t first = out.find_first_not_of('0');
  // An id of all zeros has no other digit to start from and prints as a single "0".
  return first == std::string::npos ? "0" : out.substr(first);
}

Result<std::string> decode_base64(std::string_view text) {
  // Room for every full group of four characters plus one spare group: the 56 characters of a key
  // line get 45 bytes, of which 42 are used.
  std::vector<unsigned char> out(text.size() / 4 * 3 + 3);
  std::size_t length = 0;
  // No characters to ignore and no end pointer are passed, so libsodium fails on any stray or
  // trailing character instead of stopping there.
  if (!sodium_ready() || sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &length,
                                           nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
    return Result<std::string>::failure("not valid base64");
  return std::string(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(length));
}

Result<PublicKey> parse_public_key(std::string_view file_text) {
  using R = Result<PublicKey>;
  const std::vector<std::string_view> lines = split_lines(file_text);
  if (lines.size() < 2 || !lines[0].starts_with(kUntrustedPrefix) || !only_blank_after(lines, 2))
    return R::failure("public key: expected an \"untrusted comment:\" line and a key line");
  Result<std::string> raw = decode_base64(lines[1]);
  if (!raw.ok()) return R::failure("public key: the key line is " + raw.message());
  const std::string& bytes = raw.value();
  PublicKey key;
  // 2 + 8 + 32 = 42 bytes. The exact match is what makes the copies below stay inside `bytes`.
  if (bytes.size() != kAlgorithmBytes + key.key_id.size() + key.key.size())
    return R::failure("public key: the key line has " + std::to_string(bytes.size()) + " bytes, expected 42");
  if (bytes.compare(0, kAlgorithmBytes, "Ed") != 0)
    return R::failure("public key: not an Ed25519 minisign key");
  copy_into(key.key_id, std::string_view(bytes).substr(kAlgorithmBytes));
  copy_into(key.key, std::string_view(bytes).substr(kAlgorithmBytes + key.key_id.size()));
  return key;
}

// Two layers of base64: the outer one yields the file's text, whose second line is base64 again.
Result<PublicKey> parse_public_key_base64(std::string_view base64) {
  Result<std::string> file = decode_base64(base64);
  if (!file.ok()) return Result<PublicKey>::failure("public key setting is " + file.message());
  return parse_public_key(file.value());
}

Result<Signature> parse_signature(std::string_view file_text) {
  using R = Result<Signature>;
  const std::vector<std::string_view> lines = split_lines(file_text);
  // The count is tested first, so that lines[0] to lines[3] exist for everything below.
  if (lines.size() < 4 || !only_blank_after(lines, 4))
    return R::failure(
        "signature: expected four lines (comment, signature, trusted comment, global signature)");
  if (!lines[0].starts_with(kUntrustedPrefix))
    return R::failure("signature: the first line is not an \"untrusted comment:\"");
  if (!lines[2].starts_with(kTrustedPrefix))
    return R::failure("signature: the third line is not a \"trusted comment:\"");

  Signature signature;
  Result<std::string> main = decode_base64(lines[1]);
  if (!main.ok()) return R::failure("signature: the signature line is " + main.message());
  // A view into `main`, which has to stay alive and unchanged until the copies are done.
  const std::string_view bytes = main.value();
  // 2 + 8 + 64 = 74 bytes, checked before any part is cut out.
  if (bytes.size() != kAlgorithmBytes + signature.key_id.size() + signature.signature.size())
    return R::failure("signature: the signature line has " + std::to_string(bytes.size()) +
                      " bytes, expected 74");
  const std::string_view algorithm = bytes.substr(0, kAlgorithmBytes);
  // The two names differ only in the case of the second letter, so the comparison must stay
  // case-sensitive.
  if (algorithm == "ED")
    signature.prehashed = true;
  else if (algorithm == "Ed")
    signature.prehashed = false;
  else
    return R::failure("signature: unknown algorithm \"" + std::string(algorithm) + "\"");
  copy_into(signature.key_id, bytes.substr(kAlgorithmBytes));
  copy_into(signature.signature, bytes.substr(kAlgorithmBytes + signature.key_id.size()));

  // Stored without its prefix, because the global signature covers only the comment's own text.
  signature.trusted_comment = lines[2].substr(kTrustedPrefix.size());
  Result<std::string> global = decode_base64(lines[3]);
  if (!global.ok()) return R::failure("signature: the global signature line is " + global.message());
  if (global.value().size() != signature.global_signature.size())
    return R::failure("signature: the global signature has " + std::to_string(global.value().size()) +
                      " bytes, expected 64");
  copy_into(signature.global_signature, global.value());
  return signature;
}

Status verify(const PublicKey& key, const Signature& signature, std::span<const std::uint8_t> file) {
  if (!sodium_ready()) return Status::failure("signature check unavailable: libsodium did not start");
  // Comparing ids first gives a message that names both keys; a matching id proves nothing by
  // itself, the signature checks below do.
  if (signature.key_id != key.key_id)
    return Status::failure("signature was made by key " + key_id_text(signature.key_id) + ", expected key " +
                           key_id_text(key.key_id));

  std::array<std::uint8_t, crypto_generichash_BYTES_MAX> digest{};
  const std::uint8_t* message = file.data();
  std::size_t message_length = file.size();
  if (signature.prehashed) {
    // Unkeyed and at the maximum length of 64 bytes, which is the BLAKE2b-512 digest. `message`
    // then points into `digest`, so the array is declared outside this block.
    crypto_generichash(digest.data(), digest.size(), file.data(), file.size(), nullptr, 0);
    message = digest.data();
    message_length = digest.size();
  }
  if (crypto_sign_verify_detached(signature.signature.data(), message, message_length, key.key.data()) != 0)
    return Status::failure("signature does not match the file");

  // Rebuilds the signed bytes in their fixed order: the 64 signature bytes, then the comment. This
  // ties the comment to this one signature, so it can't be moved to another.
  std::vector<std::uint8_t> signed_comment(signature.signature.begin(), signature.signature.end());
  signed_comment.insert(signed_comment.end(), signature.trusted_comment.begin(),
                        signature.trusted_comment.end());
  if (crypto_sign_verify_detached(signature.global_signature.data(), signed_comment.data(),
                                  signed_comment.size(), key.key.data()) != 0)
    return Status::failure("the trusted comment is not signed by the key");
  return Status::success();
}

} // namespace hv::minisign
