#pragma once

#include <nlohmann/json.hpp>

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/minisign.hpp"
#include "core/status.hpp"

// The decisions of the updater, apart from the network: what the feed says, whether
// it is an update, whether a download is whole, and how a package is replaced.
namespace hv::updater {

// The key of this build's package in the feed's "platforms" object.
inline constexpr std::string_view kPlatform = "linux-x86_64";
inline constexpr std::size_t kMaxMetadataBytes = std::size_t{1} << 20U;
inline constexpr std::size_t kMaxPackageBytes = std::size_t{512} << 20U;
inline constexpr std::string_view kUpdatesOff = "updates are turned off in this build";
inline constexpr std::string_view kUnsupportedInstall =
    "unsupported install: only a copy started as an AppImage can replace itself";
inline constexpr std::string_view kBusy = "another update step is still running";
inline constexpr std::string_view kNothingToDownload = "no update to download: the last check found none";
inline constexpr std::string_view kNothingToInstall = "no update to install: download it first";

// Only https addresses are fetched: the feed, the package and every redirect.
bool is_https_url(const std::string& text);

// The updater's section of the embedded configuration, checked.
struct Settings {
  bool active = false;
  std::string endpoint;
  minisign::PublicKey key;
  std::string current_version;
};

// Reads the updater section. An inactive section needs nothing else; an active one
// needs an https endpoint, a public key and a running version that parses.
Result<Settings> read_settings(const nlohmann::json& section, const std::string& current_version);

// A semantic version; build metadata ("+...") is kept out since it has no order.
struct Version {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> prerelease; // dot-separated identifiers, empty for a release

  friend bool operator==(const Version& a, const Version& b) { return std::is_eq(a <=> b); }
  friend std::strong_ordering operator<=>(const Version& a, const Version& b);
};

std::optional<Version> parse_version(std::string_view text);

// One release as the feed announces it for this platform.
struct Release {
  std::string version;
  std::string notes;
  std::optional<std::string> pub_date;
  std::string url;
  minisign::Signature signature;
};

Result<Release> parse_metadata(std::string_view body);

// The feed's release when it is strictly newer than `current_version`, nullopt when
// it is not (equal or older: no downgrades). `key` must be the release's signer.
Result<std::optional<Release>> find_update(std::string_view body, const std::string& current_version,
                                           const minisign::PublicKey& key);

// What the page gets from a check: null, or the update's facts.
nlohmann::json check_answer(const std::optional<Release>& update, const std::string& current_version);

// The steps the page can ask the updater for.
enum class Step { Check, Download, Install, DownloadAndInstall };

// What the updater holds when a step is asked for.
struct StepState {
  std::string settings_error;    // why the settings were refused; empty when they were read
  bool active = false;           // the build turns updates on
  bool busy = false;             // another step has not finished
  bool has_update = false;       // the last check found one
  bool has_download = false;     // a verified package is kept
  bool has_package_path = false; // the program runs from a package it can replace
};

// Why `step` cannot start in `state`, or nullopt when it can. A download and
// install without a package to replace is refused before anything is fetched,
// since what it fetched could never be installed.
std::optional<std::string> step_refusal(Step step, const StepState& state);

// Collects a response body, refusing one over its cap or cut short of the length
// the server declared.
class BoundedBody {
 public:
  explicit BoundedBody(std::size_t max_bytes) : max_bytes_(max_bytes) {}

  // The declared Content-Length, when the response has one.
  Status expect(std::optional<std::uint64_t> content_length);
  Status append(std::span<const std::uint8_t> chunk);
  // At the end of the stream: the whole body.
  Result<std::vector<std::uint8_t>> finish();

 private:
  std::size_t max_bytes_;
  std::optional<std::uint64_t> declared_;
  std::vector<std::uint8_t> bytes_;
};

// Package bytes whose signature has been checked; only these can be installed.
class VerifiedPackage {
 public:
  static Result<VerifiedPackage> verify(std::vector<std::uint8_t> bytes, const Release& release,
                                        const minisign::PublicKey& key);
  [[nodiscard]] std::span<const std::uint8_t> bytes() const { return bytes_; }
  [[nodiscard]] const std::string& version() const { return version_; }

 private:
  VerifiedPackage(std::vector<std::uint8_t> bytes, std::string version)
      : bytes_(std::move(bytes)), version_(std::move(version)) {}
  std::vector<std::uint8_t> bytes_;
  std::string version_;
};

// The AppImage this program runs from, given the AppImage runtime's variables
// (APPIMAGE: the package file; APPDIR: where it is mounted) and the running
// executable's path. A program started by another AppImage inherits that one's
// variables, so the package counts only when the executable lies inside APPDIR.
std::optional<std::string> running_appimage(const char* appimage, const char* appdir,
                                            const std::string& executable);

// Replaces the single-file package at `package_path` (where the AppImage runtime
// says the program was started from) with `package`: a temporary file beside it,
// flushed to disk and made executable, then renamed over it, so the old package
// stays whole until the new one is. Without a path nothing is written.
Status install(const VerifiedPackage& package, const std::optional<std::string>& package_path);

} // namespace hv::updater
