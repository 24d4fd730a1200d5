/*
 * Checks the context generated at build time, together with the URL parser that its addresses rely
 * on. The expected values are written out here, so a change of version, window size or icon in the
 * configuration must be made here too. The updater's key and the default icon are checked by
 * structure: the key is decoded layer by layer, and the icon is sampled at chosen pixels.
 */
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <tuple>

#include "core/context.hpp"

namespace hv {
namespace {

TEST(GeneratedContext, OneMainWindowOnTheAppOrigin) {
  const AppContext context = generated_context();
  const Config& config = context.config;
  EXPECT_EQ(config.product_name, "Halvenrod");
  EXPECT_EQ(config.version, "3.1.56");
  // GApplication accepts only well-formed ids, so GLib's own check is used on the identifier.
  EXPECT_TRUE(g_application_id_is_valid(config.identifier.c_str())) << config.identifier;
  // Stops the test if the count is wrong, since front() on an empty list is undefined.
  ASSERT_EQ(config.windows.size(), 1U);
  const WindowConfig& main = config.windows.front();
  EXPECT_EQ(main.label, "main");
  EXPECT_EQ(main.title, "Halvenrod");
  EXPECT_EQ(main.width, 1600);
  EXPECT_EQ(main.height, 900);
  EXPECT_EQ(main.url.scheme, "https");
  EXPECT_EQ(main.url.path, "/");
  EXPECT_EQ(config.dev_url.scheme, "https");
  EXPECT_EQ(config.dev_url.port, 3000);
  EXPECT_EQ(config.dev_certificate_pem, "");
  EXPECT_EQ(config.dev_url.path, "/");
  EXPECT_EQ(config.frontend_dist, "../dist");
  EXPECT_EQ(config.bundle_icons,
            (std::vector<std::string>{"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                                      "icons/icon.icns", "icons/icon.ico"}));
  EXPECT_FALSE(config.content_security_policy.has_value());
  EXPECT_FALSE(config.asset_protocol);
  EXPECT_EQ(context.package.name, "Halvenrod");
  EXPECT_EQ(context.package.version, "3.1.56");
  EXPECT_EQ(context.package.crate_name, "app");
}

TEST(GeneratedContext, UpdaterSharesTheMainWindowOrigin) {
  const AppContext context = generated_context();
  // Must come before the lookup: on a const JSON object, operator[] with a missing key is
  // undefined.
  ASSERT_TRUE(context.config.plugins.contains("updater"));
  const nlohmann::json& updater = context.config.plugins["updater"];
  EXPECT_EQ(updater["active"], true);
  EXPECT_EQ(updater["dialog"], true);
  EXPECT_EQ(updater["windows"]["installMode"], "passive");
  ASSERT_EQ(updater["endpoints"].size(), 1U);
  const auto endpoint = parse_absolute_url(updater["endpoints"][0].get<std::string>());
  ASSERT_TRUE(endpoint.has_value());
  // Compares origins, not whole addresses, so the two must agree in scheme, host and port while
  // their paths differ.
  EXPECT_EQ(endpoint->origin(), context.config.windows.front().url.origin());
  EXPECT_EQ(endpoint->path, "/update-metadata.json");
}

TEST(GeneratedContext, PubkeyIsABase64MinisignKeyFile) {
  const std::string pubkey = generated_context().config.plugins["updater"]["pubkey"];
  // The text is base64 around a small two-line file, whose second line is base64 again. The test
  // therefore decodes twice.
  ASSERT_EQ(pubkey.size(), 152U);
  gsize length = 0;
  guchar* raw = g_base64_decode(pubkey.c_str(), &length);
  const std::string file(reinterpret_cast<const char*>(raw), length);
  g_free(raw);
  std::istringstream lines(file);
  std::string comment, key;
  std::getline(lines, comment);
  std::getline(lines, key);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(comment.rfind("untrusted comment: ", 0), 0U) << comment;
  guchar* key_bytes = g_base64_decode(key.c_str(), &length);
  // Checked before the bytes are indexed; a shorter result would make the reads below run past the
  // end.
  ASSERT_EQ(length, 42U); // "Ed", an 8-byte key id, a 32-byte Ed25519 key
  EXPECT_EQ(key_bytes[0], 'E');
  EXPECT_EQ(key_bytes[1], 'd');
  g_free(key_bytes);
}

TEST(GeneratedContext, DefaultIconIsA32PixelLogoOnATransparentMargin) {
  const Image icon = generated_context().default_window_icon;
  EXPECT_EQ(icon.width, 32);
  EXPECT_EQ(icon.height, 32);
  // 32 rows of 32 pixels at four bytes each make 4096.
  ASSERT_EQ(icon.rgba.size(), 4096U);
  // Rows are stored top to bottom, four bytes per pixel in the order red, green, blue, alpha.
  // Pixel (4, 16) starts at (16 * 32 + 4) * 4 = 2064.
  auto pixel = [&](int x, int y) { return &icon.rgba[static_cast<std::size_t>((y * 32 + x) * 4)]; };
  // The four corners, a point just inside one of them and the middle of the top edge must be fully
  // transparent.
  for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}, {2, 2}, {16, 0}}) {
    EXPECT_EQ(pixel(x, y)[3], 0) << x << "," << y << " is in the margin";
  }
  const guchar* tile = pixel(4, 16); // white tile left of the petals
  EXPECT_EQ(tile[3], 255);
  EXPECT_EQ(tile[0], 255);
  EXPECT_EQ(tile[1], 255);
  EXPECT_EQ(tile[2], 255);
  // Four petals, four different colours, none of them white.
  const std::vector<std::pair<int, int>> petals = {{16, 8}, {24, 16}, {16, 24}, {8, 16}};
  // A set drops duplicates, so two petals of the same colour would leave three entries and fail
  // the count at the end.
  std::set<std::tuple<guchar, guchar, guchar>> colours;
  for (auto [x, y] : petals) {
    const guchar* p = pixel(x, y);
    EXPECT_EQ(p[3], 255);
    EXPECT_FALSE(p[0] == 255 && p[1] == 255 && p[2] == 255) << x << "," << y;
    colours.emplace(p[0], p[1], p[2]);
  }
  EXPECT_EQ(colours.size(), 4U);
}

TEST(Url, ParsesAbsoluteUrlsOnly) {
  const auto url = parse_absolute_url("https://app.example.com:8443/x");
  ASSERT_TRUE(url.has_value());
  EXPECT_EQ(url->scheme, "https");
  EXPECT_EQ(url->host, "app.example.com");
  EXPECT_EQ(url->port, 8443);
  EXPECT_EQ(url->path, "/x");
  // An explicit port stays in the origin; the next line shows that none is added when the address
  // has none.
  EXPECT_EQ(url->origin(), "https://app.example.com:8443");
  EXPECT_EQ(parse_absolute_url("https://example.com/")->origin(), "https://example.com");
  for (const char* bad : {"", "/relative", "example.com", "https://", "not a url"}) {
    EXPECT_FALSE(parse_absolute_url(bad).has_value()) << bad;
  }
}

} // namespace
} // namespace hv
