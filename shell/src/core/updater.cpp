/*
 * Decides whether a feed announces a newer release and replaces the running AppImage with a
 * verified one, with no network access of its own. read_settings yields the endpoint, the signing
 * key and the running version; find_update parses a feed body and compares versions; BoundedBody
 * gathers a download, VerifiedPackage::verify checks it against the release's signature, and
 * install puts it on disk. step_refusal tells whether a step may start in a given state. Failures
 * travel as Status or Result values that carry the message.
 */
#include "core/updater.hpp"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "core/context.hpp"

namespace hv::updater {

namespace {

constexpr std::string_view kUntrustedPrefix = "untrusted comment:";
// Longer numbers could overflow 64 bits; no real version needs them.
constexpr std::size_t kMaxNumberDigits = 18;

bool is_digits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool is_identifier(std::string_view text) {
  return !text.empty() &&
         text.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-") ==
             std::string_view::npos;
}

// Accepts "0" and "10" but refuses "", "07" and anything over 18 digits. The largest accepted
// value, 18 nines, is below 2^63, so the loop cannot overflow.
std::optional<std::uint64_t> parse_number(std::string_view text) {
  if (!is_digits(text) || text.size() > kMaxNumberDigits || (text.size() > 1 && text[0] == '0'))
    return std::nullopt;
  std::uint64_t value = 0;
  for (char digit : text)
    value = value * 10 + static_cast<std::uint64_t>(digit - '0');
  return value;
}

// Keeps empty parts, so "1..2" gives "1", "" and "2", and an empty text gives one empty part;
// callers rely on this to refuse stray dots. The parts are views into the caller's text and must
// not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

// Orders two pre-release identifiers. Numbers compare by value, a number comes before a word, and
// words compare by their bytes, so "2" < "10" < "alpha" < "beta".
std::strong_ordering compare_identifiers(const std::string& a, const std::string& b) {
  const bool a_numeric = is_digits(a);
  const bool b_numeric = is_digits(b);
  // Comparing as text avoids a conversion: "9" is shorter than "10" and so smaller, although it
  // would sort after it byte by byte. This holds because parse_version refuses numeric identifiers
  // with leading zeros.
  if (a_numeric && b_numeric) {
    // Equal-length digit strings without leading zeros order like their numbers.
    if (a.size() != b.size()) return a.size() <=> b.size();
    return a.compare(b) <=> 0;
  }
  if (a_numeric != b_numeric) return a_numeric ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.compare(b) <=> 0;
}

// Reads an optional string member; a member of another type is an error.
Result<std::optional<std::string>> optional_string(const nlohmann::json& object, const char* name) {
  using R = Result<std::optional<std::string>>;
  const auto found = object.find(name);
  // An explicit null counts as an absent member, not as a wrong type.
  if (found == object.end() || found->is_null()) return std::optional<std::string>{};
  if (!found->is_string()) return R::failure(std::string("update feed: \"") + name + "\" must be a string");
  return std::optional<std::string>{found->get<std::string>()};
}

bool is_iso8601(const std::string& text) {
  // Without a default time zone, a date that names none is refused.
  GDateTime* date = g_date_time_new_from_iso8601(text.c_str(), nullptr);
  if (date == nullptr) return false;
  g_date_time_unref(date);
  return true;
}

// Owns a file descriptor and, until released, the temporary file it was made for.
class TemporaryFile {
 public:
  // mkostemp replaces the X's at the end of the template in place, so path_ then holds the real
  // name. When it fails there is no file of ours, and clearing the path stops the destructor from
  // unlinking one.
  explicit TemporaryFile(std::string path_template)
      : path_(std::move(path_template)), fd_(mkostemp(path_.data(), O_CLOEXEC)) {
    if (fd_ < 0) path_.clear();
  }
  // A copy would close the same descriptor and unlink the same file a second time.
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  [[nodiscard]] int fd() const { return fd_; }
  [[nodiscard]] const std::string& path() const { return path_; }
  // The descriptor is given up before the result is known, so the destructor does not close it
  // again even when close reports an error; by then the number could belong to another file.
  bool close() { return ::close(std::exchange(fd_, -1)) == 0; }
  // After a successful rename the file is no longer ours to remove.
  void keep() { path_.clear(); }

 private:
  // Must stay declared before fd_: members are initialized in declaration order, and mkostemp
  // writes into this string while fd_ is being initialized.
  std::string path_;
  int fd_;
};

// write may take fewer bytes than it is offered, so the loop goes on with the remainder until
// nothing is left. An empty span succeeds without a write.
bool write_all(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    // Interrupted by a signal before anything was written, so the same bytes are offered again.
    if (written < 0 && errno == EINTR) continue;
    // Zero counts as a failure too; otherwise a descriptor that takes nothing would keep the loop
    // running forever.
    if (written <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// Reads errno, so call it directly after the failing call. In install the message is built before
// the TemporaryFile destructor runs, so its close and unlink cannot change the reported error.
Status system_failure(const std::string& what) {
  return Status::failure(what + ": " + std::strerror(errno));
}

} // namespace

bool is_https_url(const std::string& text) {
  // GUri gives the scheme in lower case, however it was written.
  const std::optional<Url> url = parse_absolute_url(text);
  return url && url->scheme == "https";
}

Result<Settings> read_settings(const nlohmann::json& section, const std::string& current_version) {
  using R = Result<Settings>;
  if (!section.is_object()) return R::failure("updater settings are missing");
  const auto active = section.find("active");
  if (active == section.end() || !active->is_boolean())
    return R::failure("updater settings: \"active\" must be true or false");
  Settings settings;
  settings.active = active->get<bool>();
  // The other fields keep their defaults here, so callers must look at `active` before using the
  // endpoint or the key.
  if (!settings.active) return settings;

  const auto endpoints = section.find("endpoints");
  if (endpoints == section.end() || !endpoints->is_array() || endpoints->empty() ||
      !endpoints->front().is_string())
    return R::failure("updater settings: \"endpoints\" must list the update feed's URL");
  // Just the first endpoint is used; further entries are neither checked nor tried.
  settings.endpoint = endpoints->front().get<std::string>();
  if (!is_https_url(settings.endpoint))
    return R::failure("updater settings: the update feed must be an https URL, got " + settings.endpoint);

  const auto pubkey = section.find("pubkey");
  if (pubkey == section.end() || !pubkey->is_string())
    return R::failure("updater settings: \"pubkey\" must hold the signing key");
  Result<minisign::PublicKey> key = minisign::parse_public_key_base64(pubkey->get<std::string>());
  if (!key.ok()) return R::failure("updater settings: " + key.message());
  settings.key = key.value();

  // Checked here so that a bad running version shows up as a settings error, before a feed is
  // fetched. The text is stored, not the parsed form, and find_update parses it again.
  if (!parse_version(current_version))
    return R::failure("updater settings: the running version \"" + current_version +
                      "\" is not a semantic version");
  settings.current_version = current_version;
  return settings;
}

// Compares major, minor and patch first, then the pre-release parts. When either side has no
// pre-release, the sizes are compared in reverse: for 1.0.0 against 1.0.0-rc.1 that is 2 <=> 0, so
// the plain release is greater. Two plain releases give 0 <=> 0 and are equal.
std::strong_ordering operator<=>(const Version& a, const Version& b) {
  if (auto order = a.major <=> b.major; std::is_neq(order)) return order;
  if (auto order = a.minor <=> b.minor; std::is_neq(order)) return order;
  if (auto order = a.patch <=> b.patch; std::is_neq(order)) return order;
  // A pre-release comes before the release it leads to.
  if (a.prerelease.empty() || b.prerelease.empty()) return b.prerelease.size() <=> a.prerelease.size();
  const std::size_t common = std::min(a.prerelease.size(), b.prerelease.size());
  for (std::size_t i = 0; i < common; ++i)
    if (auto order = compare_identifiers(a.prerelease[i], b.prerelease[i]); std::is_neq(order)) return order;
  // With the shared identifiers equal, the longer list is newer: 1.0.0-alpha < 1.0.0-alpha.1.
  return a.prerelease.size() <=> b.prerelease.size();
}

// Cuts the text from the right: "1.2.3-rc.1+b-5" loses "b-5", then "rc.1", and leaves "1.2.3".
// Build metadata is checked for form and then dropped, so versions that differ only there are
// equal.
std::optional<Version> parse_version(std::string_view text) {
  // The plus has to be found before the dash, because build metadata may contain dashes: in
  // "1.2.3+b-5" the dash does not start a pre-release.
  const std::size_t plus = text.find('+');
  if (plus != std::string_view::npos) {
    for (std::string_view part : split(text.substr(plus + 1), '.'))
      if (!is_identifier(part)) return std::nullopt;
    text = text.substr(0, plus);
  }
  std::string_view prerelease;
  // The first dash is the separator; later ones belong to the identifiers, as in "1.0.0-x-y".
  const std::size_t dash = text.find('-');
  if (dash != std::string_view::npos) {
    prerelease = text.substr(dash + 1);
    // Refused here because an empty pre-release means "none" further down, and "1.2.3-" would
    // otherwise pass as 1.2.3.
    if (prerelease.empty()) return std::nullopt;
    text = text.substr(0, dash);
  }
  const std::vector<std::string_view> core = split(text, '.');
  if (core.size() != 3) return std::nullopt;
  const auto major = parse_number(core[0]);
  const auto minor = parse_number(core[1]);
  const auto patch = parse_number(core[2]);
  if (!major || !minor || !patch) return std::nullopt;
  Version version{*major, *minor, *patch, {}};
  if (!prerelease.empty()) {
    for (std::string_view part : split(prerelease, '.')) {
      // A numeric identifier must also pass parse_number, which rules out leading zeros such as
      // "01"; compare_identifiers depends on that. The text is kept, not the number.
      if (!is_identifier(part) || (is_digits(part) && !parse_number(part))) return std::nullopt;
      version.prerelease.emplace_back(part);
    }
  }
  return version;
}

// Checks the whole entry for this platform, down to the form of its signature, so a Release it
// returns has a version that parses and an https URL. The first problem found ends the parse.
Result<Release> parse_metadata(std::string_view body) {
  using R = Result<Release>;
  if (body.size() > kMaxMetadataBytes) return R::failure("update feed is larger than 1 MiB");
  // With exceptions turned off, malformed input comes back as a discarded value, which the next
  // line tests.
  const nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
  if (document.is_discarded()) return R::failure("update feed is not valid JSON");
  if (!document.is_object()) return R::failure("update feed must be a JSON object");

  Release release;
  const auto version = document.find("version");
  if (version == document.end() || !version->is_string())
    return R::failure("update feed: \"version\" must be a string");
  release.version = version->get<std::string>();
  if (!parse_version(release.version))
    return R::failure("update feed: version \"" + release.version + "\" is not a semantic version");

  Result<std::optional<std::string>> notes = optional_string(document, "notes");
  if (!notes.ok()) return R::failure(notes.message());
  release.notes = notes.value().value_or("");
  Result<std::optional<std::string>> date = optional_string(document, "pub_date");
  if (!date.ok()) return R::failure(date.message());
  release.pub_date = date.value();
  if (release.pub_date && !is_iso8601(*release.pub_date))
    return R::failure("update feed: pub_date \"" + *release.pub_date +
                      "\" is not an ISO-8601 date with a time zone");

  const auto platforms = document.find("platforms");
  if (platforms == document.end() || !platforms->is_object())
    return R::failure("update feed: \"platforms\" must be an object");
  const auto platform = platforms->find(kPlatform);
  if (platform == platforms->end() || !platform->is_object())
    return R::failure("update feed has no package for " + std::string(kPlatform));

  const auto url = platform->find("url");
  if (url == platform->end() || !url->is_string())
    return R::failure("update feed: the package \"url\" must be a string");
  release.url = url->get<std::string>();
  if (!is_https_url(release.url))
    return R::failure("update feed: the package URL must be https, got " + release.url);

  const auto signature = platform->find("signature");
  if (signature == platform->end() || !signature->is_string())
    return R::failure("update feed: the package \"signature\" must be a string");
  std::string signature_text = signature->get<std::string>();
  // The feed may hold the signature file's text or the base64 of that text. The file's fixed
  // opening words tell them apart; they contain a space and a colon, which are not in the base64
  // alphabet.
  if (!signature_text.starts_with(kUntrustedPrefix)) {
    Result<std::string> decoded = minisign::decode_base64(signature_text);
    if (!decoded.ok())
      return R::failure("update feed: the package signature is neither a minisign file nor its base64");
    signature_text = std::move(decoded.value());
  }
  Result<minisign::Signature> parsed = minisign::parse_signature(signature_text);
  if (!parsed.ok()) return R::failure("update feed: " + parsed.message());
  release.signature = std::move(parsed.value());
  return release;
}

// A feed that cannot be read is a failure, while a readable feed without a newer release is a
// success holding nullopt; callers must tell the two apart.
Result<std::optional<Release>> find_update(std::string_view body, const std::string& current_version,
                                           const minisign::PublicKey& key) {
  using R = Result<std::optional<Release>>;
  Result<Release> release = parse_metadata(body);
  if (!release.ok()) return R::failure(release.message());
  const std::optional<Version> current = parse_version(current_version);
  if (!current)
    return R::failure("the running version \"" + current_version + "\" is not a semantic version");
  // The dereference relies on parse_metadata having refused versions that do not parse. With 1.2.0
  // running, a feed offering 1.2.0+7 compares equal and is no update.
  if (*parse_version(release.value().version) <= *current) return std::optional<Release>{};
  // Refused now rather than after the download that could never verify.
  if (release.value().signature.key_id != key.key_id)
    return R::failure("update feed: the package is signed by key " +
                      minisign::key_id_text(release.value().signature.key_id) + ", expected key " +
                      minisign::key_id_text(key.key_id));
  return std::optional<Release>{std::move(release.value())};
}

// A missing date is sent as null and missing notes as an empty string, so the four members are
// present whenever there is an update.
nlohmann::json check_answer(const std::optional<Release>& update, const std::string& current_version) {
  if (!update) return nullptr;
  return {
      {"version", update->version},
      {"currentVersion", current_version},
      {"notes", update->notes},
      {"date", update->pub_date ? nlohmann::json(*update->pub_date) : nlohmann::json(nullptr)},
  };
}

// Call this before the first append. The cap is tested before the reserve, so an announced length
// over the limit cannot cause a large allocation. A response without a length passes, and then the
// cap alone bounds it.
Status BoundedBody::expect(std::optional<std::uint64_t> content_length) {
  if (content_length && *content_length > max_bytes_)
    return Status::failure("the download is " + std::to_string(*content_length) +
                           " bytes, over the limit of " + std::to_string(max_bytes_));
  declared_ = content_length;
  if (declared_) bytes_.reserve(static_cast<std::size_t>(*declared_));
  return Status::success();
}

Status BoundedBody::append(std::span<const std::uint8_t> chunk) {
  // Subtracting avoids the overflow that adding could bring, and it cannot wrap because the stored
  // size never passes the cap. With a cap of 10 and 8 bytes held, a chunk of 3 is refused since 3
  // > 2.
  if (chunk.size() > max_bytes_ - bytes_.size())
    return Status::failure("the download is over the limit of " + std::to_string(max_bytes_) + " bytes");
  if (declared_ && bytes_.size() + chunk.size() > *declared_)
    return Status::failure("the download is longer than the " + std::to_string(*declared_) +
                           " bytes the server announced");
  bytes_.insert(bytes_.end(), chunk.begin(), chunk.end());
  return Status::success();
}

// Too many bytes are caught in append, so a mismatch here means too few. Without a declared length
// a body that was cut short cannot be noticed here; for a package the signature check then has to
// catch it. The buffer is moved out, so call this once.
Result<std::vector<std::uint8_t>> BoundedBody::finish() {
  if (declared_ && bytes_.size() != *declared_)
    return Result<std::vector<std::uint8_t>>::failure("the download ended after " +
                                                      std::to_string(bytes_.size()) + " of " +
                                                      std::to_string(*declared_) + " bytes");
  return std::move(bytes_);
}

// The constructor is private, which makes this the one way to turn raw bytes into a package that
// install accepts. It takes the bytes by value and moves them on, so what was checked is what gets
// installed.
Result<VerifiedPackage> VerifiedPackage::verify(std::vector<std::uint8_t> bytes, const Release& release,
                                                const minisign::PublicKey& key) {
  const Status checked = minisign::verify(key, release.signature, bytes);
  if (!checked.ok())
    return Result<VerifiedPackage>::failure("the package's signature does not verify: " + checked.message());
  return VerifiedPackage(std::move(bytes), release.version);
}

// The order decides which message the page sees: settings, updates turned off and a running step
// come before reasons that belong to one step. A check needs nothing beyond those three.
std::optional<std::string> step_refusal(Step step, const StepState& state) {
  if (!state.settings_error.empty()) return state.settings_error;
  if (!state.active) return std::string(kUpdatesOff);
  if (state.busy) return std::string(kBusy);
  const bool installs = step == Step::Install || step == Step::DownloadAndInstall;
  if (installs && !state.has_package_path) return std::string(kUnsupportedInstall);
  const bool downloads = step == Step::Download || step == Step::DownloadAndInstall;
  if (downloads && !state.has_update) return std::string(kNothingToDownload);
  // DownloadAndInstall is left out on purpose of this test, as it fetches the package itself.
  if (step == Step::Install && !state.has_download) return std::string(kNothingToInstall);
  return std::nullopt;
}

std::optional<std::string> running_appimage(const char* appimage, const char* appdir,
                                            const std::string& executable) {
  namespace fs = std::filesystem;
  if (appimage == nullptr || *appimage == '\0' || appdir == nullptr || *appdir == '\0') return std::nullopt;
  // Paths are compared as text, without touching the disk or following links; normalizing first
  // removes "." and ".." parts that would mislead the comparison.
  const fs::path mount = fs::path(appdir).lexically_normal();
  const fs::path program = fs::path(executable).lexically_normal();
  if (!mount.is_absolute() || !program.is_absolute()) return std::nullopt;
  // With the mount at /tmp/m, /tmp/m/usr/bin/app gives "usr/bin/app" and counts as inside, while
  // /tmp/m2/app gives "../m2/app" and does not, though a plain prefix test would accept it. The
  // mount directory itself gives ".".
  const fs::path inside = program.lexically_relative(mount);
  if (inside.empty() || *inside.begin() == "." || *inside.begin() == "..") return std::nullopt;
  return std::string(appimage);
}

Status install(const VerifiedPackage& package, const std::optional<std::string>& package_path) {
  namespace fs = std::filesystem;
  if (!package_path || package_path->empty()) return Status::failure(std::string(kUnsupportedInstall));
  const fs::path given(*package_path);
  // A relative path would depend on the current directory, which may have changed since the
  // program started.
  if (!given.is_absolute())
    return Status::failure(std::string(kUnsupportedInstall) + " (the package path is not absolute)");
  std::error_code error;
  // Through a link, the file it names is the package to replace.
  const fs::path target = fs::canonical(given, error);
  if (error)
    return Status::failure("cannot find the running package " + *package_path + ": " + error.message());
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) return system_failure("cannot read the running package");
  if (!S_ISREG(info.st_mode))
    return Status::failure("the running package " + target.string() + " is not a file");

  // The temporary file sits in the package's own directory because rename cannot cross file
  // systems. Each early return below removes it through the destructor, leaving the old package
  // untouched.
  TemporaryFile temporary(
      (target.parent_path() / ("." + target.filename().string() + ".update-XXXXXX")).string());
  if (temporary.fd() < 0) return system_failure("cannot write beside the running package");
  // Whoever could read the old package may run the new one.
  const mode_t permissions = info.st_mode & 0777U;
  // Shifting the read bits right by two turns them into execute bits for the same classes: 0644
  // gives 0111 and ends as 0755, and 0640 ends as 0750. The owner's execute bit is set in either
  // case.
  const mode_t mode = permissions | S_IXUSR | ((permissions & 0444U) >> 2U);
  if (!write_all(temporary.fd(), package.bytes())) return system_failure("cannot write the new package");
  // mkostemp creates the file readable and writable by its owner alone, so the mode has to be set
  // explicitly; fchmod, unlike creation, ignores the umask.
  if (::fchmod(temporary.fd(), mode) != 0) return system_failure("cannot make the new package executable");
  // Must come before the rename: after a crash the package's name could otherwise point to a file
  // whose contents never reached the disk.
  if (::fsync(temporary.fd()) != 0) return system_failure("cannot flush the new package to disk");
  if (!temporary.close()) return system_failure("cannot write the new package");
  // rename swaps the name in one step, so whoever opens the path finds either the old package or
  // the new one. A process that has the old file open keeps reading the old contents.
  if (::rename(temporary.path().c_str(), target.c_str()) != 0)
    return system_failure("cannot put the new package in place");
  temporary.keep();

  // The rename is done; flushing the directory only makes it survive a crash, so a
  // failure here does not undo the update.
  const int directory = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory >= 0) {
    ::fsync(directory);
    ::close(directory);
  }
  return Status::success();
}

} // namespace hv::updater
