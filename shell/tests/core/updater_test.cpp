/*
 * Follows an update from the feed to the replaced file. Feed text becomes a Release if it is well
 * formed, newer than the running version and signed by the expected key; the downloaded bytes are
 * collected under a size limit, checked against the release's signature, and then written over the
 * package. The tests share one sample signer and one good feed, which most cases copy and spoil in
 * a single place. The last test covers the guards that decide whether a step may begin at all.
 */
#include "core/updater.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/context.hpp"
#include "support/signing.hpp"

namespace hv::updater {
namespace {

using hv::testing::signed_sample;

// The version taken as running. The good feed's 3.2.0 has to stay above it, and the tables below
// are built around it.
const std::string kCurrent = "3.1.56";

// A well-formed feed announcing 3.2.0, signed by the sample signer.
nlohmann::json good_feed() {
  return {
      {"version", "3.2.0"},
      {"notes", "Faster start"},
      {"pub_date", "2025-03-04T05:06:07Z"},
      {"platforms",
       {{"linux-x86_64",
         {{"url", "https://updates.example.com/Halvenrod.AppImage"},
          {"signature", signed_sample().prehashed}}}}},
  };
}

nlohmann::json& package_of(nlohmann::json& feed) {
  // Returns a reference into the feed, so edits through it change the feed itself. Indexing with
  // [] would create a missing entry, so the platform must still be present when this is called.
  return feed["platforms"]["linux-x86_64"];
}

TEST(UpdaterVersion, ParsesOnlySemanticVersions) {
  // "0A" may begin with a zero because it is not purely a number, and hyphens are ordinary
  // characters in a pre-release part, which makes "x-y-z.--" valid.
  for (const char* good : {"3.1.56", "0.0.0", "10.20.30", "3.2.0-beta.1", "3.2.0+build.5", "3.2.0-rc.1+b-7",
                           "1.0.0-0A.is.legal", "3.2.0-x-y-z.--"})
    EXPECT_TRUE(parse_version(good).has_value()) << good;
  // "3.2.0-01" fails because a numeric identifier may not have a leading zero. The 19-digit major
  // number would fit in 64 bits, so the parser's own limit is tighter than that.
  for (const char* bad :
       {"", "3.1", "3.1.56.1", "v3.2.0", "03.1.0", "3.01.0", "3.1.-1", "3.2.0-", "3.2.0-beta..1", "3.2.0-01",
        "3.2.0+", "3.2.0 ", " 3.2.0", "3.2.x", "1234567890123456789.0.0", "3.2.0-é"})
    EXPECT_FALSE(parse_version(bad).has_value()) << bad;
}

TEST(UpdaterVersion, OrdersAsSemverDoes) {
  // Each pair is strictly increasing.
  const std::pair<const char*, const char*> increasing[] = {
      {"3.1.56", "3.1.57"},
      {"3.1.56", "3.2.0"},
      {"3.1.56", "4.0.0"},
      {"3.1.9", "3.1.56"},
      {"2.99.99", "3.0.0"},
      {"3.2.0-beta", "3.2.0"},
      {"3.2.0-alpha", "3.2.0-alpha.1"},
      {"3.2.0-alpha.1", "3.2.0-alpha.beta"},
      {"3.2.0-beta.2", "3.2.0-beta.11"},
      {"3.2.0-beta.11", "3.2.0-rc.1"},
      {"3.2.0-1", "3.2.0-alpha"},
      {"3.1.56", "3.1.57-beta.1"},
  };
  // The pre-release pairs pin down the finer rules: numbers compare by value, so beta.2 comes
  // before beta.11 although text order says otherwise; a number sorts below a word; and a longer
  // list sorts above its own beginning.
  for (const auto& [low, high] : increasing) {
    // The result is dereferenced without a check, so each version in the table must be one that
    // parses.
    const Version a = *parse_version(low);
    const Version b = *parse_version(high);
    EXPECT_LT(a, b) << low << " < " << high;
    EXPECT_GT(b, a) << high << " > " << low;
  }
  EXPECT_EQ(*parse_version("3.2.0+a"), *parse_version("3.2.0+b")) << "build metadata has no order";
  EXPECT_EQ(*parse_version("3.1.56"), *parse_version("3.1.56"));
}

TEST(UpdaterFeed, OnlyHttpsAddressesAreFetched) {
  // The scheme is matched without regard to case, and a port or a numeric host is no obstacle.
  // "https:/H.AppImage" fails for want of the second slash.
  for (const char* url : {"https://updates.example.com/H.AppImage", "HTTPS://updates.example.com/H.AppImage",
                          "https://127.0.0.1:8443/feed.json"})
    EXPECT_TRUE(is_https_url(url)) << url;
  for (const char* url : {"http://updates.example.com/H.AppImage", "ftp://updates.example.com/H.AppImage",
                          "file:///home/user/H.AppImage", "https:/H.AppImage", "//updates.example.com/H", ""})
    EXPECT_FALSE(is_https_url(url)) << url;
}

TEST(UpdaterFeed, AnUpdateMustBeStrictlyNewer) {
  // "3.1.56-rc.1" comes before 3.1.56 and "+rebuild" does not count in the order, so neither is an
  // update. "3.1.57-beta.1" is one, because its pre-release still sorts above 3.1.56.
  const struct {
    const char* feed_version;
    bool update;
  } cases[] = {
      {"3.2.0", true},         {"3.1.57", true},          {"4.0.0", true},
      {"3.1.57-beta.1", true}, {"3.1.56", false},         {"3.1.55", false},
      {"2.9.99", false},       {"3.1.56+rebuild", false}, {"3.1.56-rc.1", false},
  };
  for (const auto& test : cases) {
    nlohmann::json feed = good_feed();
    feed["version"] = test.feed_version;
    Result<std::optional<Release>> found =
        find_update(feed.dump(), kCurrent, signed_sample().signer.public_key());
    // An older or equal version is no error: the call succeeds and holds an empty optional.
    // Failure is kept for feeds that cannot be used.
    ASSERT_TRUE(found.ok()) << test.feed_version << ": " << found.message();
    EXPECT_EQ(found.value().has_value(), test.update) << test.feed_version;
  }
}

TEST(UpdaterFeed, ReadsTheReleaseAndAnswersTheCheck) {
  Result<std::optional<Release>> found =
      find_update(good_feed().dump(), kCurrent, signed_sample().signer.public_key());
  ASSERT_TRUE(found.ok()) << found.message();
  ASSERT_TRUE(found.value().has_value());
  const Release& release = *found.value();
  EXPECT_EQ(release.url, "https://updates.example.com/Halvenrod.AppImage");
  EXPECT_EQ(release.signature.trusted_comment, "signed for a test");
  // The answer for the page renames the fields: the running version becomes "currentVersion" and
  // "pub_date" becomes "date", with its text unchanged.
  EXPECT_EQ(check_answer(release, kCurrent), (nlohmann::json{{"version", "3.2.0"},
                                                             {"currentVersion", "3.1.56"},
                                                             {"notes", "Faster start"},
                                                             {"date", "2025-03-04T05:06:07Z"}}));
  // With no release the answer is JSON null, not an empty object.
  EXPECT_EQ(check_answer(std::nullopt, kCurrent), nullptr);
}

TEST(UpdaterFeed, OptionalFieldsAndBothSignatureForms) {
  nlohmann::json feed = good_feed();
  feed.erase("notes");
  feed.erase("pub_date");
  // The feed may carry the signature file as plain text or wrapped in base64. Both must lead to
  // the same signature bytes, which the last line of this test compares.
  package_of(feed)["signature"] = hv::testing::base64(signed_sample().prehashed);
  Result<Release> release = parse_metadata(feed.dump());
  ASSERT_TRUE(release.ok()) << release.message();
  // Missing notes become an empty string, while a missing date becomes null.
  EXPECT_EQ(check_answer(release.value(), kCurrent)["notes"], "");
  EXPECT_EQ(check_answer(release.value(), kCurrent)["date"], nullptr);
  Result<Release> as_text = parse_metadata(good_feed().dump());
  ASSERT_TRUE(as_text.ok());
  EXPECT_EQ(release.value().signature.signature, as_text.value().signature.signature);
}

struct FeedCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  // A function and not a finished text: the table is filled before main starts, and this way the
  // feed and the sample signer are not needed until the test runs.
  std::function<std::string()> body;
  const char* error;
};
// GoogleTest finds this by its name and parameter; without it a failing case would be printed as
// raw bytes.
void PrintTo(const FeedCase& test, std::ostream* out) {
  *out << test.name;
}

std::function<std::string()> edited(const std::function<void(nlohmann::json&)>& edit) {
  // The edit is captured by copy, because the argument is gone when the test calls the function.
  // Each call starts from a new good feed, so cases cannot influence one another.
  return [edit] {
    nlohmann::json feed = good_feed();
    edit(feed);
    return feed.dump();
  };
}

class UpdaterBadFeed : public ::testing::TestWithParam<FeedCase> {};

TEST_P(UpdaterBadFeed, IsRefusedWithItsReason) {
  const Result<std::optional<Release>> found =
      find_update(GetParam().body(), kCurrent, signed_sample().signer.public_key());
  ASSERT_FALSE(found.ok());
  // A part of the message is enough, which leaves room for details around it but still shows that
  // the feed failed for the intended reason and not for another.
  EXPECT_NE(found.message().find(GetParam().error), std::string::npos) << found.message();
}

// Each row spoils one thing, so the checks before it must pass for its message to appear. In
// "too_large" the notes alone fill the limit, and the rest of the feed pushes it over.
// "other_platform_only" keeps a valid package under another platform's name, to show that it is
// not used as a substitute.
const FeedCase kBadFeeds[] = {
    {"not_json", [] { return std::string("{\"version\": "); }, "not valid JSON"},
    {"array", [] { return std::string("[]"); }, "must be a JSON object"},
    {"too_large", edited([](nlohmann::json& feed) { feed["notes"] = std::string(kMaxMetadataBytes, 'x'); }),
     "larger than 1 MiB"},
    {"no_version", edited([](nlohmann::json& feed) { feed.erase("version"); }),
     "\"version\" must be a string"},
    {"numeric_version", edited([](nlohmann::json& feed) { feed["version"] = 3.2; }),
     "\"version\" must be a string"},
    {"prefixed_version", edited([](nlohmann::json& feed) { feed["version"] = "v3.2.0"; }),
     "not a semantic version"},
    {"notes_not_text", edited([](nlohmann::json& feed) { feed["notes"] = 5; }), "\"notes\" must be a string"},
    {"date_not_iso", edited([](nlohmann::json& feed) { feed["pub_date"] = "yesterday"; }), "ISO-8601"},
    {"date_without_zone", edited([](nlohmann::json& feed) { feed["pub_date"] = "2025-03-04T05:06:07"; }),
     "ISO-8601"},
    {"no_platforms", edited([](nlohmann::json& feed) { feed.erase("platforms"); }), "\"platforms\""},
    {"other_platform_only", edited([](nlohmann::json& feed) {
       feed["platforms"] = {{"windows-x86_64", package_of(feed)}};
     }),
     "no package for linux-x86_64"},
    {"http_url",
     edited([](nlohmann::json& feed) { package_of(feed)["url"] = "http://updates.example.com/H.AppImage"; }),
     "must be https"},
    {"ftp_url",
     edited([](nlohmann::json& feed) { package_of(feed)["url"] = "ftp://updates.example.com/H.AppImage"; }),
     "must be https"},
    {"relative_url", edited([](nlohmann::json& feed) { package_of(feed)["url"] = "Halvenrod.AppImage"; }),
     "must be https"},
    {"no_signature", edited([](nlohmann::json& feed) { package_of(feed).erase("signature"); }),
     "\"signature\" must be a string"},
    {"signature_garbage", edited([](nlohmann::json& feed) { package_of(feed)["signature"] = "xyz!"; }),
     "neither a minisign file nor its base64"},
    {"signature_base64_of_garbage",
     edited([](nlohmann::json& feed) { package_of(feed)["signature"] = hv::testing::base64("garbage"); }),
     "expected four lines"},
    {"signed_by_another_key",
     [] {
       // This signature is well formed but made with the second key. It is refused while the feed
       // is read, before there is a package to check, so what the signed file contains plays no
       // part.
       nlohmann::json feed = good_feed();
       hv::testing::write_file(signed_sample().dir.file("other-package"), "x");
       package_of(feed)["signature"] =
           hv::testing::sign(signed_sample().other, signed_sample().dir.file("other-package"), false);
       return feed.dump();
     },
     "signed by key"},
};

// Names each case after its row, so that one can be run alone with a test filter.
INSTANTIATE_TEST_SUITE_P(Cases, UpdaterBadFeed, ::testing::ValuesIn(kBadFeeds),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(UpdaterSettings, ReadsTheEmbeddedSection) {
  const AppContext context = generated_context();
  Result<Settings> settings = read_settings(context.config.plugins["updater"], context.config.version);
  ASSERT_TRUE(settings.ok()) << settings.message();
  EXPECT_TRUE(settings.value().active);
  // Of the listed endpoints, the first is the one used.
  EXPECT_EQ(settings.value().endpoint, context.config.plugins["updater"]["endpoints"][0]);
  // Written out as a literal, so a new version in the embedded configuration has to be followed
  // here.
  EXPECT_EQ(settings.value().current_version, "3.1.56");
}

TEST(UpdaterSettings, RefusesWhatCannotWork) {
  const nlohmann::json good = {{"active", true},
                               {"endpoints", {"https://app.example.com/update-metadata.json"}},
                               {"pubkey", hv::testing::base64(signed_sample().signer.public_text())}};
  // Shows that the unedited section is accepted, so each refusal below is due to its edit or its
  // version.
  ASSERT_TRUE(read_settings(good, kCurrent).ok());
  // The version is a separate column because it is passed beside the section, not inside it; the
  // last row leaves the section intact and fails on "3.1" alone. In the row with the "untrusted
  // comment", the base64 is valid but "RWQ=" decodes to just 2 bytes, too few for a key.
  const struct {
    std::function<void(nlohmann::json&)> edit;
    std::string version;
    const char* error;
  } cases[] = {
      {[](nlohmann::json& s) { s.erase("active"); }, kCurrent, "\"active\""},
      {[](nlohmann::json& s) { s["active"] = "yes"; }, kCurrent, "\"active\""},
      {[](nlohmann::json& s) { s["endpoints"] = nlohmann::json::array(); }, kCurrent, "\"endpoints\""},
      {[](nlohmann::json& s) { s["endpoints"] = {"http://app.example.com/update-metadata.json"}; }, kCurrent,
       "must be an https URL"},
      {[](nlohmann::json& s) { s.erase("pubkey"); }, kCurrent, "\"pubkey\""},
      {[](nlohmann::json& s) { s["pubkey"] = hv::testing::base64("untrusted comment: x\nRWQ=\n"); }, kCurrent,
       "public key"},
      {[](nlohmann::json&) {}, "3.1", "running version"},
  };
  for (const auto& test : cases) {
    nlohmann::json section = good;
    test.edit(section);
    const Result<Settings> settings = read_settings(section, test.version);
    ASSERT_FALSE(settings.ok()) << section.dump();
    EXPECT_NE(settings.message().find(test.error), std::string::npos) << settings.message();
  }
  // Turned off, the rest of the section does not matter.
  Result<Settings> off = read_settings({{"active", false}, {"pubkey", "broken"}}, kCurrent);
  // The section has no endpoints and an unusable key, so success here proves that "active" is read
  // before them.
  ASSERT_TRUE(off.ok()) << off.message();
  EXPECT_FALSE(off.value().active);
}

TEST(UpdaterDownload, KeepsWithinTheCapAndTheDeclaredLength) {
  // The limit is 10 bytes. A declared 11 is refused before a byte arrives; 6 + 5 = 11 without a
  // declared length fails on the second chunk; 4 + 4 = 8 passes when 8 were declared but overruns
  // a declared 6. Exactly 10 is still accepted.
  const struct {
    std::optional<std::uint64_t> declared;
    std::vector<std::size_t> chunks;
    const char* error; // nullptr: the body is accepted whole
  } cases[] = {
      {std::nullopt, {4, 4}, nullptr},
      {8, {4, 4}, nullptr},
      {std::nullopt, {10}, nullptr},
      {10, {3, 7}, nullptr},
      {11, {}, "over the limit"},
      {std::nullopt, {6, 5}, "over the limit"},
      {6, {4, 4}, "longer than the 6 bytes"},
      {8, {4}, "ended after 4 of 8 bytes"},
      {8, {}, "ended after 0 of 8 bytes"},
  };
  for (const auto& test : cases) {
    BoundedBody body(10);
    std::string error;
    std::size_t sent = 0;
    // The order is expect, then append for each chunk, then finish. A body that is too short can
    // be noticed only by finish, since more chunks might still have come before it.
    Status status = body.expect(test.declared);
    for (std::size_t size : test.chunks) {
      // Stops at the first failure so that its message is kept and not replaced by that of a later
      // chunk.
      if (!status.ok()) break;
      const std::vector<std::uint8_t> chunk(size, static_cast<std::uint8_t>(sent));
      status = body.append(chunk);
      sent += size;
    }
    if (status.ok()) {
      Result<std::vector<std::uint8_t>> whole = body.finish();
      if (whole.ok()) {
        // Compares the length; sent counts the chunks offered, which for an accepted body are also
        // the chunks stored.
        EXPECT_EQ(whole.value().size(), sent);
      } else {
        error = whole.message();
      }
    } else {
      error = status.message();
    }
    if (test.error == nullptr) {
      EXPECT_EQ(error, "") << sent;
    } else {
      EXPECT_NE(error.find(test.error), std::string::npos) << "got \"" << error << "\"";
    }
  }
}

Release sample_release() {
  Result<Release> release = parse_metadata(good_feed().dump());
  // Throws because ASSERT macros need a function that returns void; GoogleTest reports the
  // exception as a failure of the calling test.
  if (!release.ok()) throw std::runtime_error(release.message());
  return release.value();
}

TEST(UpdaterPackage, OnlyTheSignedBytesVerify) {
  const std::vector<std::uint8_t> good = hv::testing::bytes_of(signed_sample().file);
  Result<VerifiedPackage> package =
      VerifiedPackage::verify(good, sample_release(), signed_sample().signer.public_key());
  ASSERT_TRUE(package.ok()) << package.message();
  EXPECT_EQ(std::vector<std::uint8_t>(package.value().bytes().begin(), package.value().bytes().end()), good);
  // The version comes from the release, as the package bytes are not asked for one.
  EXPECT_EQ(package.value().version(), "3.2.0");

  std::vector<std::uint8_t> tampered = good;
  // Calling back() on an empty vector is undefined, so this has to stop the test first.
  ASSERT_FALSE(tampered.empty());
  // Flips a single bit and keeps the length, so the signature is what must catch the change.
  tampered.back() ^= 0x01;
  Result<VerifiedPackage> refused =
      VerifiedPackage::verify(tampered, sample_release(), signed_sample().signer.public_key());
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(refused.message().find("signature does not verify"), std::string::npos) << refused.message();
}

std::vector<std::string> names_in(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  // A directory is listed in no particular order, and the tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

VerifiedPackage sample_package() {
  // The package goes through the real check, so the install tests start from a VerifiedPackage
  // obtained as in the test above.
  Result<VerifiedPackage> package = VerifiedPackage::verify(
      hv::testing::bytes_of(signed_sample().file), sample_release(), signed_sample().signer.public_key());
  if (!package.ok()) throw std::runtime_error(package.message());
  return std::move(package.value());
}

TEST(UpdaterInstall, ThePackageIsTheAppImageThisProgramRunsFrom) {
  const std::string package = "/home/user/Apps/Halvenrod.AppImage";
  // The pointers may be null, as for an environment variable that is not set; null and empty must
  // give the same result. A path counts when the executable lies inside the mount directory after
  // both are tidied: "/usr/.." and a trailing slash make no difference. ".mount_Halv1xEvil" shares
  // the leading text but is a different directory, ".." climbs out of the mount, and the mount
  // directory itself is not inside itself.
  const struct {
    const char* appimage;
    const char* appdir;
    const char* executable;
    bool is_package;
  } cases[] = {
      {package.c_str(), "/tmp/.mount_Halv1x", "/tmp/.mount_Halv1x/usr/bin/halvenrod", true},
      {package.c_str(), "/tmp/.mount_Halv1x/", "/tmp/.mount_Halv1x/usr/bin/halvenrod", true},
      {package.c_str(), "/tmp/.mount_Halv1x/usr/..", "/tmp/.mount_Halv1x/usr/bin/halvenrod", true},
      // Started by another AppImage, whose variables it inherited.
      {package.c_str(), "/tmp/.mount_Other9", "/usr/bin/halvenrod", false},
      {package.c_str(), "/tmp/.mount_Halv1x", "/tmp/.mount_Halv1xEvil/usr/bin/halvenrod", false},
      {package.c_str(), "/tmp/.mount_Halv1x", "/tmp/.mount_Halv1x/../elsewhere/halvenrod", false},
      {package.c_str(), "/tmp/.mount_Halv1x", "/tmp/.mount_Halv1x", false},
      {package.c_str(), "relative/mount", "relative/mount/usr/bin/halvenrod", false},
      {package.c_str(), nullptr, "/tmp/.mount_Halv1x/usr/bin/halvenrod", false},
      {package.c_str(), "", "/tmp/.mount_Halv1x/usr/bin/halvenrod", false},
      {nullptr, "/tmp/.mount_Halv1x", "/tmp/.mount_Halv1x/usr/bin/halvenrod", false},
      {"", "/tmp/.mount_Halv1x", "/tmp/.mount_Halv1x/usr/bin/halvenrod", false},
  };
  for (const auto& test : cases) {
    const std::optional<std::string> found = running_appimage(test.appimage, test.appdir, test.executable);
    EXPECT_EQ(found, test.is_package ? std::optional<std::string>(package) : std::nullopt)
        << (test.appdir != nullptr ? test.appdir : "(no APPDIR)") << " " << test.executable;
  }
}

TEST(UpdaterInstall, ReplacesThePackageInPlaceAndMakesItExecutable) {
  hv::testing::TempDir dir;
  const std::string target = dir.file("Halvenrod.AppImage");
  hv::testing::write_file(target, "the old package");
  // A mode with different rights for owner, group and others, so that the result shows where the
  // new mode came from.
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);

  const Status status = install(sample_package(), target);
  ASSERT_TRUE(status.ok()) << status.message();
  EXPECT_EQ(hv::testing::read_file(target), signed_sample().file);
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  // Each class that may read also gains the right to execute: 6 becomes 7, 4 becomes 5, and 0
  // stays 0. The mask removes the file type bits.
  EXPECT_EQ(info.st_mode & 0777U, 0750U) << "readers of the old package may run the new one";
  // The listing covers the whole directory, so a leftover under whatever name would be seen.
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"Halvenrod.AppImage"})
      << "no temporary file is left";
}

TEST(UpdaterInstall, ThroughALinkReplacesTheFileItNames) {
  hv::testing::TempDir dir;
  hv::testing::write_file(dir.file("Halvenrod-3.1.56.AppImage"), "the old package");
  std::filesystem::create_symlink(dir.file("Halvenrod-3.1.56.AppImage"), dir.file("Halvenrod.AppImage"));
  ASSERT_TRUE(install(sample_package(), dir.file("Halvenrod.AppImage")).ok());
  // Replacing the link itself would leave the old package in place beside it, so the link must
  // survive and the file behind it must change.
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("Halvenrod.AppImage")));
  EXPECT_EQ(hv::testing::read_file(dir.file("Halvenrod-3.1.56.AppImage")), signed_sample().file);
}

TEST(UpdaterInstall, WritesNothingWhereItCannotReplaceAPackage) {
  hv::testing::TempDir dir;
  // A directory with the package's name, for the case that must end with "is not a file".
  std::filesystem::create_directory(dir.path() / "Halvenrod.AppImage");
  hv::testing::write_file(dir.file("kept"), "untouched");
  // No path and an empty path are treated alike. A relative path is refused before it is looked
  // up, since what it names would depend on the working directory.
  const struct {
    std::optional<std::string> path;
    const char* error;
  } cases[] = {
      {std::nullopt, "unsupported install"},
      {std::string(), "unsupported install"},
      {std::string("Halvenrod.AppImage"), "not absolute"},
      {dir.file("missing.AppImage"), "cannot find the running package"},
      {dir.file("Halvenrod.AppImage"), "is not a file"},
  };
  for (const auto& test : cases) {
    const Status status = install(sample_package(), test.path);
    ASSERT_FALSE(status.ok()) << test.path.value_or("(none)");
    EXPECT_NE(status.message().find(test.error), std::string::npos) << status.message();
    // The directory is shared by the cases, so anything one of them left behind would fail this
    // check.
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"Halvenrod.AppImage", "kept"}));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "Halvenrod.AppImage"));
  }
}

// Stands for a message from reading the settings; step_refusal must hand it back word for word.
constexpr std::string_view kRefusedSettings = "the updater's endpoint must be an https URL";

// Every guard passes: settings read, updates on, no step running, an update found
// and downloaded, and a package to replace.
StepState ready() {
  StepState state;
  state.active = true;
  state.has_update = true;
  state.has_download = true;
  state.has_package_path = true;
  return state;
}

// Steps are refused by a fixed order of guards: unreadable settings, updates turned off, another
// step running, then what the step itself needs. To prove the order, some edits break several
// guards at once and the table expects the earliest.
TEST(UpdaterSteps, EachStepIsRefusedForTheFirstGuardItFails) {
  using Edit = void (*)(StepState&);
  const Edit as_is = [](StepState&) {};
  // Also turns updates off and sets busy, so a wrong order would answer with kUpdatesOff or kBusy
  // instead.
  const Edit bad_settings = [](StepState& s) {
    s.settings_error = std::string(kRefusedSettings);
    s.active = false;
    s.busy = true;
  };
  const Edit off_and_busy = [](StepState& s) {
    s.active = false;
    s.busy = true;
  };
  const Edit busy_with_nothing = [](StepState& s) {
    s.busy = true;
    s.has_update = false;
    s.has_download = false;
    s.has_package_path = false;
  };
  const Edit no_update = [](StepState& s) { s.has_update = false; };
  const Edit no_download = [](StepState& s) { s.has_download = false; };
  const Edit no_package = [](StepState& s) { s.has_package_path = false; };
  const Edit nothing_held = [](StepState& s) {
    s.has_update = false;
    s.has_download = false;
    s.has_package_path = false;
  };
  // An empty refusal means that the step may run. Download needs a found update and Install a
  // finished download, but DownloadAndInstall does without the download because it fetches one
  // itself. Install goes ahead without a found update as long as a download is held. The steps
  // that install also need a package path, whereas a plain download does not.
  const struct {
    Step step;
    Edit edit;
    std::optional<std::string_view> refusal;
  } cases[] = {
      {Step::Check, as_is, std::nullopt},
      {Step::Download, as_is, std::nullopt},
      {Step::Install, as_is, std::nullopt},
      {Step::DownloadAndInstall, as_is, std::nullopt},
      {Step::Check, bad_settings, kRefusedSettings},
      {Step::DownloadAndInstall, bad_settings, kRefusedSettings},
      {Step::Check, off_and_busy, kUpdatesOff},
      {Step::Install, off_and_busy, kUpdatesOff},
      {Step::Check, busy_with_nothing, kBusy},
      {Step::Download, busy_with_nothing, kBusy},
      {Step::Install, busy_with_nothing, kBusy},
      {Step::DownloadAndInstall, busy_with_nothing, kBusy},
      {Step::Check, no_update, std::nullopt},
      {Step::Download, no_update, kNothingToDownload},
      {Step::Install, no_update, std::nullopt},
      {Step::DownloadAndInstall, no_update, kNothingToDownload},
      {Step::Download, no_download, std::nullopt},
      {Step::Install, no_download, kNothingToInstall},
      {Step::DownloadAndInstall, no_download, std::nullopt},
      {Step::Check, no_package, std::nullopt},
      {Step::Download, no_package, std::nullopt},
      {Step::Install, no_package, kUnsupportedInstall},
      {Step::DownloadAndInstall, no_package, kUnsupportedInstall},
      // With nothing held, the missing package to replace is named first.
      {Step::Check, nothing_held, std::nullopt},
      {Step::Download, nothing_held, kNothingToDownload},
      {Step::Install, nothing_held, kUnsupportedInstall},
      {Step::DownloadAndInstall, nothing_held, kUnsupportedInstall},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Built anew for each case, so an edit does not carry over to the next one.
    StepState state = ready();
    cases[i].edit(state);
    const std::optional<std::string> refusal = step_refusal(cases[i].step, state);
    const std::optional<std::string> expected =
        cases[i].refusal ? std::optional<std::string>(*cases[i].refusal) : std::nullopt;
    // The edits are plain function pointers that print nothing useful, so the row's index, counted
    // from 0, identifies the case.
    EXPECT_EQ(refusal, expected) << "case " << i;
  }
}

} // namespace
} // namespace hv::updater
