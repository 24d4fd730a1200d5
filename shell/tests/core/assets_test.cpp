/*
 * Tests the embedded asset table against the files it was generated from, and against small tables
 * built by hand. The fixture directory is read again at run time and serves as the truth for keys,
 * bytes and script hashes, so the generated table and the directory must come from the same build.
 * Lookups by exact key are tested apart from serving, which also handles queries, escapes and
 * fallbacks. The hand-built table covers what a generated one should never hold: damaged data and
 * wrong sizes.
 */
#include <brotli/encode.h>
#include <glib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>

#include "core/assets.hpp"

namespace hv {

// The generator's output for the fixture build and for a missing directory.
const AssetTable& fixture_assets();
const AssetTable& missing_assets();

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The fixture build as it lies on disk, by key.
std::map<std::string, Bytes> fixture_files() {
  // Maps each regular file to its bytes under a key that starts with a slash and uses forward
  // slashes: a file sw.js in the root becomes "/sw.js".
  std::map<std::string, Bytes> files;
  const fs::path root = HV_FIXTURE_DIST;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[(fs::path("/") / fs::relative(entry.path(), root)).generic_string()] =
        Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// Gives the hash in the form a Content-Security-Policy source takes: base64 of the raw digest,
// inside single quotes that are part of the text.
std::string sha256_source(const Bytes& bytes) {
  const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> checksum(g_checksum_new(G_CHECKSUM_SHA256),
                                                                        g_checksum_free);
  g_checksum_update(checksum.get(), bytes.data(), static_cast<gssize>(bytes.size()));
  guint8 digest[32];
  // Goes in as the size of the buffer and comes out as the number of digest bytes written, 32 for
  // SHA-256.
  gsize length = sizeof digest;
  g_checksum_get_digest(checksum.get(), digest, &length);
  gchar* base64 = g_base64_encode(digest, length);
  std::string source = "'sha256-" + std::string(base64) + "'";
  g_free(base64);
  return source;
}

Bytes compress(std::string_view text) {
  // The buffer starts at the encoder's upper bound plus some slack. The written count goes in as
  // that capacity and comes out as the real length, to which the buffer is then cut.
  Bytes out(BrotliEncoderMaxCompressedSize(text.size()) + 16);
  std::size_t written = out.size();
  EXPECT_TRUE(BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                                    text.size(), reinterpret_cast<const std::uint8_t*>(text.data()), &written,
                                    out.data()));
  out.resize(written);
  return out;
}

TEST(FixtureAssets, EveryFileIsFoundAtItsOwnIndexWithItsBytes) {
  const AssetTable& table = fixture_assets();
  const std::map<std::string, Bytes> files = fixture_files();
  // An empty or wrong fixture directory would leave little to compare, so the test stops here.
  ASSERT_FALSE(files.empty());
  std::set<std::string> keys;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::string key(table.entries()[i].key);
    keys.insert(key);
    // Finding each key at the index it was read from shows that the hash sends every entry to its
    // own slot.
    EXPECT_EQ(table.index_of(key), i) << key;
    ASSERT_TRUE(files.count(key) == 1) << key << " is not a file of the fixture build";
    EXPECT_EQ(table.get(key), files.at(key)) << key;
  }
  // The loop above shows that each table key is a file; comparing the sets shows the reverse, that
  // no file was left out of the table.
  std::set<std::string> expected;
  for (const auto& [key, bytes] : files)
    expected.insert(key);
  EXPECT_EQ(keys, expected);
}

TEST(FixtureAssets, KeysThatDifferSlightlyAreAbsent) {
  const AssetTable& table = fixture_assets();
  const std::map<std::string, Bytes> files = fixture_files();
  for (const auto& [key, bytes] : files) {
    std::string upper = key;
    for (char& c : upper)
      c = g_ascii_toupper(c);
    // For "/sw.js" these are "/sw.js/", "/SW.JS", "sw.js", "/sw.js " with a space, "/sw.j",
    // "//sw.js" and "/sw.js?v=1". A perfect hash gives a slot for keys it has never seen too, so
    // the lookup has to compare the stored key as well.
    const std::vector<std::string> variants = {
        key + "/", upper, key.substr(1), key + " ", key.substr(0, key.size() - 1), "/" + key, key + "?v=1",
    };
    for (const std::string& variant : variants) {
      // A variant may happen to be another real file, which is rightly found.
      if (files.count(variant) != 0) continue;
      EXPECT_FALSE(table.index_of(variant).has_value()) << variant;
      EXPECT_FALSE(table.get(variant).has_value()) << variant;
    }
  }
}

TEST(FixtureAssets, ServesFilesThenHtmlThenTheEntryPage) {
  struct Case {
    const char* path;
    int status;
    const char* type;
    const char* served; // the file whose bytes come back; nullptr: none
  };
  // Query and fragment are cut first, so "/signin?next=/a.js" counts as "/signin". A path with no
  // match goes to the entry page if its last segment has no dot: "/v2.0/settings" does,
  // "/assets/x.js" gets 404. A missing script must not be answered with HTML. Matching is
  // case-sensitive, and a malformed escape or an escaped NUL gives 404 even without an extension,
  // as "/bad%zz" shows.
  const Case cases[] = {
      {"/index.html", 200, "text/html", "/index.html"},
      {"/", 200, "text/html", "/index.html"},
      {"", 200, "text/html", "/index.html"},
      {"/signin", 200, "text/html", "/index.html"},
      {"/signin?next=/a.js", 200, "text/html", "/index.html"},
      {"/x/5f3a9c/tasks", 200, "text/html", "/index.html"},
      {"/v2.0/settings", 200, "text/html", "/index.html"},
      {"/index", 200, "text/html", "/index.html"},
      // Neither "/privacy" nor "/privacy.html" is a key: the route goes to the
      // entry page, not to the directory's index.
      {"/privacy", 200, "text/html", "/index.html"},
      {"/privacy/", 200, "text/html", "/index.html"},
      {"/privacy/index", 200, "text/html", "/privacy/index.html"},
      {"/privacy/index.html", 200, "text/html", "/privacy/index.html"},
      {"/assets/index-D3kf92Lm.js", 200, "text/javascript", "/assets/index-D3kf92Lm.js"},
      {"/assets/index-D3kf92Lm.js?v=2#top", 200, "text/javascript", "/assets/index-D3kf92Lm.js"},
      {"/assets/index-Bq4xT7nE.css", 200, "text/css", "/assets/index-Bq4xT7nE.css"},
      {"/sw.js", 200, "text/javascript", "/sw.js"},
      {"/images/swatch.png", 200, "image/png", "/images/swatch.png"},
      {"/images/caf%C3%A9.svg", 200, "image/svg+xml", "/images/café.svg"},
      {"/images/café.svg", 200, "image/svg+xml", "/images/café.svg"},
      {"/.well-known/apple-app-site-association", 200, "application/octet-stream",
       "/.well-known/apple-app-site-association"},
      {"/assets/x.js", 404, "text/plain", nullptr},
      {"/assets/index-D3kf92Lm.js.map", 404, "text/plain", nullptr},
      {"/images/missing.png", 404, "text/plain", nullptr},
      {"/INDEX.HTML", 404, "text/plain", nullptr},
      {"/bad%zz.js", 404, "text/plain", nullptr},
      {"/bad%zz", 404, "text/plain", nullptr},
      {"/index%00.html", 404, "text/plain", nullptr},
  };
  const AssetTable& table = fixture_assets();
  const std::map<std::string, Bytes> files = fixture_files();
  for (const Case& c : cases) {
    const AssetResponse response = table.serve(c.path);
    EXPECT_EQ(response.status, c.status) << c.path;
    EXPECT_EQ(response.content_type, c.type) << c.path;
    // The rows without a file check only the status and the type, not the text of the error body.
    if (c.served != nullptr) {
      EXPECT_EQ(response.body, files.at(c.served)) << c.path;
    }
  }
}

TEST(FixtureAssets, ScriptHashesAreTheScriptsSha256InTableOrder) {
  const AssetTable& table = fixture_assets();
  const std::map<std::string, Bytes> files = fixture_files();
  std::vector<std::string> expected;
  // Walks the table, not the sorted map of files, because the hashes are expected in the order of
  // the entries.
  for (const AssetEntry& entry : table.entries()) {
    if (entry.key.ends_with(".js")) expected.push_back(sha256_source(files.at(std::string(entry.key))));
  }
  // Guards against two empty lists comparing equal when the fixture holds no script.
  ASSERT_FALSE(expected.empty());
  const std::vector<std::string> actual(table.script_hashes().begin(), table.script_hashes().end());
  EXPECT_EQ(actual, expected);
}

// A table generated from a missing directory and a default-constructed one must behave alike. Even
// "/" and "/signin" give 404, because the fallback has no entry page to serve.
TEST(EmptyAssets, AMissingWebBuildGivesAnEmptyTable) {
  const AssetTable none;
  for (const AssetTable* table : {&missing_assets(), &none}) {
    EXPECT_EQ(table->size(), 0U);
    EXPECT_TRUE(table->script_hashes().empty());
    EXPECT_FALSE(table->index_of("/index.html").has_value());
    EXPECT_FALSE(table->get("/index.html").has_value());
    for (const char* path : {"/", "/index.html", "/signin", "/assets/a.js"})
      EXPECT_EQ(table->serve(path).status, 404) << path;
  }
}

// Each entry records its size after decompression, and reading succeeds only if the data yields
// exactly that many bytes. The page is 35 bytes long, so recorded sizes of 34 and 36 both fail
// with the same intact data.
TEST(HandBuiltAssets, DecompressesExactlyTheRecordedSize) {
  const std::string page = "<!doctype html><title>entry</title>";
  const Bytes good = compress(page);
  const Bytes empty = compress("");
  // Half of a valid stream: it starts well but never reaches its end.
  const Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  const Bytes garbage = {0xde, 0xad, 0xbe, 0xef, 0x00, 0x01};
  struct Case {
    std::string_view key;
    const Bytes* compressed;
    std::size_t size;
    bool readable;
  };
  // The empty file is readable: it must come back as a value with no bytes, which differs from no
  // value at all.
  const std::vector<Case> cases = {
      {"/good.html", &good, page.size(), true},       {"/empty.txt", &empty, 0, true},
      {"/short.html", &good, page.size() - 1, false}, {"/long.html", &good, page.size() + 1, false},
      {"/cut.html", &truncated, page.size(), false},  {"/garbage.html", &garbage, page.size(), false},
  };
  std::vector<std::string_view> keys;
  for (const Case& c : cases)
    keys.push_back(c.key);
  const std::optional<PerfectHash> hash = find_perfect_hash(keys, 1);
  ASSERT_TRUE(hash.has_value());
  std::vector<AssetEntry> entries(cases.size());
  // The hash decides where each key lives, so entry i goes to its assigned slot rather than to
  // position i. In any other order the lookups would miss.
  for (std::size_t i = 0; i < cases.size(); ++i)
    entries[hash->slots[i]] = {cases[i].key, *cases[i].compressed, cases[i].size};
  const AssetTable table(entries, hash->displacements, hash->hash_key, {});
  for (const Case& c : cases) {
    const std::optional<Bytes> bytes = table.get(c.key);
    EXPECT_EQ(bytes.has_value(), c.readable) << c.key;
    if (bytes) {
      EXPECT_EQ(bytes->size(), c.size) << c.key;
    }
    // A key that exists but cannot be unpacked gives 500, which keeps damaged data apart from the
    // 404 of an absent file.
    EXPECT_EQ(table.serve(c.key).status, c.readable ? 200 : 500) << c.key;
  }
}

TEST(ContentTypes, FollowTheLastExtension) {
  // Only what follows the last dot of the last segment counts, in either case: ".js.map" is JSON
  // and "LOGO.PNG" is a PNG. Dots in directory names, as in "/v1.2/readme", do not count. No
  // extension, an empty one as in "/trailing." and an unknown one all give the generic binary
  // type.
  const std::pair<const char*, const char*> cases[] = {
      {"/index.html", "text/html"},
      {"/assets/index-D3kf92Lm.js", "text/javascript"},
      {"/assets/worker.mjs", "text/javascript"},
      {"/assets/index.css", "text/css"},
      {"/emojibase.json", "application/json"},
      {"/assets/index-D3kf92Lm.js.map", "application/json"},
      {"/manifest.webmanifest", "application/manifest+json"},
      {"/sitemap.xml", "application/xml"},
      {"/robots.txt", "text/plain"},
      {"/images/logos/mark.png", "image/png"},
      {"/images/basic/empty.svg", "image/svg+xml"},
      {"/images/agents/avatar.webp", "image/webp"},
      {"/favicon.ico", "image/x-icon"},
      {"/sounds/ringcall.mp3", "audio/mpeg"},
      {"/fonts/inter.woff2", "font/woff2"},
      {"/IMAGES/LOGO.PNG", "image/png"},
      {"/.well-known/assetlinks.json", "application/json"},
      {"/.well-known/apple-app-site-association", "application/octet-stream"},
      {"/v1.2/readme", "application/octet-stream"},
      {"/archive.unknown", "application/octet-stream"},
      {"/trailing.", "application/octet-stream"},
      {"/", "application/octet-stream"},
  };
  for (const auto& [key, type] : cases)
    EXPECT_EQ(content_type_for(key), type) << key;
}

} // namespace
} // namespace hv
