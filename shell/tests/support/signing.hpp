/*
 * Gives tests temporary directories, whole-file reads and writes, base64, and keys and signatures
 * made by the external minisign program. generate_key and sign start that program through
 * run_program, which leaves its results as files that are then read back. A KeyPair holds only
 * paths and reads the public key file anew on each call, so the TempDir it was made in must
 * outlive it. Failures to create, read, write or run something are thrown as std::runtime_error.
 */
#pragma once

#include <glib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/minisign.hpp"

// Keys and signatures made at test time by Debian's minisign, an implementation
// independent of ours, so no secret key lives in the repository.
namespace hv::testing {

// Owns the directory and deletes it with everything inside on destruction. Copying is disabled
// because the first copy destroyed would delete the files of the other.
class TempDir {
 public:
  TempDir() {
    GError* error = nullptr;
    char* made = g_dir_make_tmp("hv-test-XXXXXX", &error);
    if (made == nullptr) throw std::runtime_error(error->message);
    path_ = made;
    g_free(made);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    // The overload taking an error code is used because an exception must not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // This also catches a file that could not be opened: the stream is then already failed and the
  // write does nothing.
  if (!out) throw std::runtime_error("cannot write " + path);
}

inline std::vector<std::uint8_t> bytes_of(const std::string& text) {
  return {text.begin(), text.end()};
}

inline std::string base64(const std::string& bytes) {
  gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string out(encoded);
  g_free(encoded);
  return out;
}

inline std::string unbase64(const std::string& text) {
  gsize length = 0;
  guchar* raw = g_base64_decode(text.c_str(), &length);
  // Built with the decoded length because the bytes may contain zeros, at which a plain C string
  // would end.
  std::string out(reinterpret_cast<const char*>(raw), length);
  g_free(raw);
  return out;
}

// Runs a program to completion; throws with its output when it fails.
inline void run_program(const std::vector<std::string>& argv) {
  // The pointers refer to the strings in argv, which outlive the call, and the list ends in a null
  // as g_spawn_sync requires.
  std::vector<char*> args;
  for (const std::string& arg : argv)
    args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  gchar* out = nullptr;
  gchar* err = nullptr;
  gint status = 0;
  GError* error = nullptr;
  // No flag asks for a PATH search, so the first element has to be the path of the program.
  const bool spawned = g_spawn_sync(nullptr, args.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, &out,
                                    &err, &status, &error);
  // Both buffers stay null when the program could not be started, hence the checks before building
  // strings from them.
  const std::string output = std::string(out != nullptr ? out : "") + (err != nullptr ? err : "");
  g_free(out);
  g_free(err);
  if (!spawned) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error("cannot run " + argv.front() + ": " + message);
  }
  // Fails for a nonzero exit status as well as for a program ended by a signal.
  if (!g_spawn_check_wait_status(status, nullptr))
    throw std::runtime_error(argv.front() + " failed: " + output);
}

struct KeyPair {
  std::string public_file;
  std::string secret_file;
  [[nodiscard]] std::string public_text() const { return read_file(public_file); }
  // The public key as the shell reads it.
  [[nodiscard]] minisign::PublicKey public_key() const {
    Result<minisign::PublicKey> key = minisign::parse_public_key(public_text());
    if (!key.ok()) throw std::runtime_error(key.message());
    return key.value();
  }
};

// A key pair without a password, so signing needs no terminal.
inline KeyPair generate_key(const TempDir& dir, const std::string& name) {
  KeyPair pair{dir.file(name + ".pub"), dir.file(name + ".key")};
  run_program({HV_MINISIGN, "-G", "-W", "-p", pair.public_file, "-s", pair.secret_file});
  return pair;
}

// Signs `file` and answers the text of the signature file.
inline std::string sign(const KeyPair& key, const std::string& file, bool legacy,
                        const std::string& trusted_comment = "signed for a test") {
  // The suffix differs by form, so both signatures of one file can lie side by side:
  // "package.minisig" and "package.legacy.minisig".
  const std::string signature_file = file + (legacy ? ".legacy.minisig" : ".minisig");
  std::vector<std::string> argv{HV_MINISIGN, "-S",           "-s", key.secret_file, "-m", file,
                                "-x",        signature_file, "-t", trusted_comment};
  if (legacy) argv.emplace_back("-l");
  run_program(argv);
  return read_file(signature_file);
}

// One signer, one other key and a file signed in both forms, made once per run.
struct SignedSample {
  // Must stay the first member: signer and other are initialized from it in declaration order.
  TempDir dir;
  KeyPair signer = generate_key(dir, "signer");
  KeyPair other = generate_key(dir, "other");
  std::string file = std::string("the package\n\x01\x02 with binary bytes");
  std::string prehashed;
  std::string legacy;

  SignedSample() {
    write_file(dir.file("package"), file);
    prehashed = sign(signer, dir.file("package"), false);
    legacy = sign(signer, dir.file("package"), true);
  }
};

inline const SignedSample& signed_sample() {
  // Made on the first call and shared afterwards, so the slow key generation happens once; the
  // directory is deleted at program exit.
  static const SignedSample made;
  return made;
}

} // namespace hv::testing
