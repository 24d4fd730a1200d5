/*
 * Checks the reading of minisign keys and signatures and the verification of a file against them.
 * A shared signed sample supplies good material in the prehashed and the legacy form, and each
 * case spoils one thing in a copy of it. Malformed text must fail in parsing, while well-formed
 * text with wrong content must parse and then fail in verify, so the two groups are kept in
 * separate tables. Errors are matched by a fragment of their message, which ties each refusal to
 * its own reason.
 */
#include "core/minisign.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/signing.hpp"

namespace hv::minisign {
namespace {

using hv::testing::base64;
using hv::testing::bytes_of;
using hv::testing::unbase64;

// The final newline adds no empty entry, so a signature file gives four lines, indexed 0 to 3.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// Ends each line with a newline, the last one too, so text that ends in a newline comes back
// unchanged from lines_of and joined.
std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines)
    out += line + "\n";
  return out;
}

// Rewrites the bytes of one base64 line of a signature file.
std::string edit_line_bytes(const std::string& signature_text, std::size_t line,
                            const std::function<void(std::string&)>& edit) {
  // Editing the decoded bytes keeps the line valid base64, so a flipped byte gets past the decoder
  // and has to be caught by a later check. The at() call throws on a bad index, which also covers
  // the plain index further down.
  std::vector<std::string> lines = lines_of(signature_text);
  std::string bytes = unbase64(lines.at(line));
  edit(bytes);
  lines[line] = base64(bytes);
  return joined(lines);
}

TEST(Minisign, ReadsTheKeyFileAndTheBase64SettingAlike) {
  // The setting holds the whole key file in base64, comment line included, so the key inside it is
  // encoded twice.
  const std::string text = hv::testing::signed_sample().signer.public_text();
  Result<PublicKey> from_file = parse_public_key(text);
  Result<PublicKey> from_setting = parse_public_key_base64(base64(text));
  ASSERT_TRUE(from_file.ok()) << from_file.message();
  ASSERT_TRUE(from_setting.ok()) << from_setting.message();
  EXPECT_EQ(from_file.value().key, from_setting.value().key);
  EXPECT_EQ(from_file.value().key_id, from_setting.value().key_id);
  // minisign names the key in the comment line; our rendering of the id must agree.
  EXPECT_NE(text.find("minisign public key " + key_id_text(from_file.value().key_id)), std::string::npos)
      << text;
}

// Both samples come from one signer and differ in whether the file was hashed before signing. The
// parser must tell them apart, because verify has to check the signature over different input for
// each.
TEST(Minisign, ReadsBothSignatureForms) {
  Result<Signature> current = parse_signature(hv::testing::signed_sample().prehashed);
  Result<Signature> old = parse_signature(hv::testing::signed_sample().legacy);
  ASSERT_TRUE(current.ok()) << current.message();
  ASSERT_TRUE(old.ok()) << old.message();
  EXPECT_TRUE(current.value().prehashed);
  EXPECT_FALSE(old.value().prehashed);
  EXPECT_EQ(current.value().trusted_comment, "signed for a test");
  EXPECT_EQ(current.value().key_id, hv::testing::signed_sample().signer.public_key().key_id);
}

struct VerifyCase {
  // Becomes part of the test name, so it may hold only letters, digits and underscores and must be
  // unique in its table.
  const char* name;
  // Builds the key, signature text and file the check sees from the good ones.
  std::function<void(PublicKey& key, std::string& signature, std::string& file)> change;
  const char* error; // nullptr: the check passes
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// VerifyCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const VerifyCase& test, std::ostream* out) {
  *out << test.name;
}

class MinisignVerify : public ::testing::TestWithParam<std::tuple<bool, VerifyCase>> {};

// The change works on local copies and leaves the shared sample as it was for later tests. Parsing
// is asserted first, so each refusal expected here must come from verify and not from the parser.
TEST_P(MinisignVerify, AcceptsOnlyTheUntouchedSignedFile) {
  const auto& [legacy_form, test] = GetParam();
  PublicKey key = hv::testing::signed_sample().signer.public_key();
  std::string signature_text =
      legacy_form ? hv::testing::signed_sample().legacy : hv::testing::signed_sample().prehashed;
  std::string data = hv::testing::signed_sample().file;
  test.change(key, signature_text, data);
  Result<Signature> signature = parse_signature(signature_text);
  ASSERT_TRUE(signature.ok()) << signature.message();
  const Status status = verify(key, signature.value(), bytes_of(data));
  if (test.error == nullptr) {
    EXPECT_TRUE(status.ok()) << status.message();
  } else {
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.message().find(test.error), std::string::npos) << status.message();
  }
}

const VerifyCase kVerifyCases[] = {
    {"valid", [](PublicKey&, std::string&, std::string&) {}, nullptr},
    {"crlf_line_ends",
     [](PublicKey&, std::string& signature, std::string&) {
       // Each newline becomes two characters and the signature must still pass. The carriage
       // return must not end up in the trusted comment, since that text is signed and one more
       // character would break it.
       std::string crlf;
       for (char c : signature)
         crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
       signature = crlf;
     },
     nullptr},
    {"tampered_file", [](PublicKey&, std::string&, std::string& data) { data[3] ^= 0x01; },
     "does not match the file"},
    {"appended_byte", [](PublicKey&, std::string&, std::string& data) { data += '\n'; },
     "does not match the file"},
    {"wrong_key",
     [](PublicKey& key, std::string&, std::string&) {
       // Replaces the id together with the key bytes, so the refusal already comes from the id
       // comparison.
       key = hv::testing::signed_sample().other.public_key();
     },
     "expected key"},
    // The right key bytes under another id: refused on the id alone.
    {"wrong_key_id", [](PublicKey& key, std::string&, std::string&) { key.key_id[0] ^= 0x01; },
     "expected key"},
    // Another key's bytes claiming the signer's id: refused by the signature.
    {"other_key_under_signer_id",
     [](PublicKey& key, std::string&, std::string&) {
       key.key = hv::testing::signed_sample().other.public_key().key;
     },
     "does not match the file"},
    {"algorithm_swapped",
     [](PublicKey&, std::string& signature, std::string&) {
       // Byte 1 is the second letter of the algorithm tag, "ED" for prehashed and "Ed" for legacy.
       // The swapped tag is still a known one, so parsing succeeds, but verify then checks the
       // signature against the wrong input, the file in place of its hash or the reverse.
       signature =
           edit_line_bytes(signature, 1, [](std::string& bytes) { bytes[1] = bytes[1] == 'D' ? 'd' : 'D'; });
     },
     "does not match the file"},
    {"tampered_signature",
     [](PublicKey&, std::string& signature, std::string&) {
       // The 74 bytes are 2 of tag, 8 of key id and 64 of signature, so byte 20 lies in the
       // signature, past the id that starts at byte 2.
       signature = edit_line_bytes(signature, 1, [](std::string& bytes) { bytes[20] ^= 0x01; });
     },
     "does not match the file"},
    {"tampered_trusted_comment",
     [](PublicKey&, std::string& signature, std::string&) {
       std::vector<std::string> lines = lines_of(signature);
       // The prefix stays, so the line still parses, and the file signature still holds. Only the
       // global signature, which covers this comment, can notice the change.
       lines[2] = "trusted comment: signed for another test";
       signature = joined(lines);
     },
     "trusted comment is not signed"},
    {"tampered_global_signature",
     [](PublicKey&, std::string& signature, std::string&) {
       signature = edit_line_bytes(signature, 3, [](std::string& bytes) { bytes[0] ^= 0x01; });
     },
     "trusted comment is not signed"},
};

// Runs the eleven cases in both forms, 22 tests in all. The order of the two generators must match
// the tuple: the form first, then the case.
INSTANTIATE_TEST_SUITE_P(Forms, MinisignVerify,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kVerifyCases)),
                         [](const auto& param_info) {
                           // Gives names such as "legacy_valid" and "prehashed_wrong_key"; the
                           // prefix keeps the two runs of a case apart.
                           return std::string(std::get<0>(param_info.param) ? "legacy_" : "prehashed_") +
                                  std::get<1>(param_info.param).name;
                         });

struct MalformedCase {
  const char* name;
  // Gets the good prehashed signature text and returns the broken text to parse.
  std::function<std::string(const std::string& good)> text;
  const char* error;
};
void PrintTo(const MalformedCase& test, std::ostream* out) {
  *out << test.name;
}

class MinisignMalformedSignature : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MinisignMalformedSignature, IsRefusedWithItsReason) {
  const Result<Signature> parsed = parse_signature(GetParam().text(hv::testing::signed_sample().prehashed));
  ASSERT_FALSE(parsed.ok());
  EXPECT_NE(parsed.message().find(GetParam().error), std::string::npos) << parsed.message();
}

// Puts the line in as given, without encoding it, so it can also make lines that are not base64 at
// all.
std::string with_line(const std::string& text, std::size_t index, const std::string& line) {
  std::vector<std::string> lines = lines_of(text);
  lines.at(index) = line;
  return joined(lines);
}

// To drop the last line, the search starts before the final newline and finds the one that ends
// line three: in "a\nb\nc\nd\n" it begins at 6 and stops at 5, leaving six characters. The short
// signature carries a known tag but only 10 bytes of the 74, so its length is the one thing wrong.
const MalformedCase kMalformedSignatures[] = {
    {"empty", [](const std::string&) { return std::string(); }, "expected four lines"},
    {"three_lines",
     [](const std::string& good) { return good.substr(0, good.rfind('\n', good.size() - 2) + 1); },
     "expected four lines"},
    {"trailing_text", [](const std::string& good) { return good + "more\n"; }, "expected four lines"},
    {"no_untrusted_comment", [](const std::string& good) { return with_line(good, 0, "comment: x"); },
     "untrusted comment"},
    {"no_trusted_comment", [](const std::string& good) { return with_line(good, 2, "trusted: x"); },
     "trusted comment"},
    {"signature_not_base64", [](const std::string& good) { return with_line(good, 1, "RU!!"); },
     "not valid base64"},
    {"signature_with_space",
     [](const std::string& good) { return with_line(good, 1, " " + lines_of(good)[1]); }, "not valid base64"},
    {"signature_short", [](const std::string& good) { return with_line(good, 1, base64("ED12345678")); },
     "expected 74"},
    {"unknown_algorithm",
     [](const std::string& good) {
       // The length stays at 74, so the text passes that check and is refused for its tag.
       return edit_line_bytes(good, 1, [](std::string& bytes) { bytes[0] = 'X'; });
     },
     "unknown algorithm"},
    {"global_signature_short", [](const std::string& good) { return with_line(good, 3, base64("short")); },
     "expected 64"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MinisignMalformedSignature, ::testing::ValuesIn(kMalformedSignatures),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(MinisignKey, MalformedKeysAreRefusedWithTheirReason) {
  const std::string comment = "untrusted comment: minisign public key 0\n";
  // The layout of a key: 2 bytes of tag, 8 of id and 32 of key, 42 in all. Cutting the first byte
  // leaves 41, while the "Eb" variant keeps 42 and differs in the tag alone.
  const std::string good_bytes = "Ed" + std::string(8, 'i') + std::string(32, 'k');
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {base64(good_bytes) + "\n", "untrusted comment"},
      {comment, "untrusted comment"},
      {comment + base64(good_bytes.substr(1)) + "\n", "expected 42"},
      {comment + base64("Eb" + good_bytes.substr(2)) + "\n", "not an Ed25519"},
      {comment + "RW@@\n", "not valid base64"},
      {comment + base64(good_bytes) + "\nextra\n", "untrusted comment"},
  };
  for (const auto& test : cases) {
    const Result<PublicKey> key = parse_public_key(test.text);
    ASSERT_FALSE(key.ok()) << test.text;
    EXPECT_NE(key.message().find(test.error), std::string::npos) << key.message();
  }
  EXPECT_TRUE(parse_public_key(comment + base64(good_bytes)).ok()) << "a missing final newline is fine";
  // The text fails in the outer base64, before any key file is seen, and the message has to point
  // at the setting.
  const Result<PublicKey> setting = parse_public_key_base64("not base64!");
  ASSERT_FALSE(setting.ok());
  EXPECT_NE(setting.message().find("setting"), std::string::npos) << setting.message();
}

// Key ids are stored least significant byte first and printed as minisign prints them.
TEST(Minisign, PrintsKeyIdsAsMinisignDoes) {
  // In the first case the top byte 0x01 comes last and prints as "1", since leading zeros are
  // dropped, while the next 0x01 keeps its zero: "1", "01", "78" and so on, 15 digits. A top byte
  // of 0x11 gives the full 16, and an id of zeros must print "0" and not an empty text.
  const std::vector<std::pair<KeyId, std::string>> cases = {
      {{0xA3, 0xBE, 0xC6, 0x8B, 0x31, 0x78, 0x01, 0x01}, "10178318BC6BEA3"},
      {{0xA3, 0xBE, 0xC6, 0x8B, 0x31, 0x78, 0x01, 0x11}, "110178318BC6BEA3"},
      {{0xAB, 0, 0, 0, 0, 0, 0, 0}, "AB"},
      {{0x0F, 0, 0, 0, 0, 0, 0, 0}, "F"},
      {{0, 0, 0, 0, 0, 0, 0, 0}, "0"},
  };
  for (const auto& [id, text] : cases)
    EXPECT_EQ(key_id_text(id), text);
}

} // namespace
} // namespace hv::minisign
