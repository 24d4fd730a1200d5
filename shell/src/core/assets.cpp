#include "core/assets.hpp"

#include <brotli/decode.h>
#include <glib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace hv {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 30> kContentTypes{{
    {"html", "text/html"},
    {"htm", "text/html"},
    // Module scripts are refused under any other type.
    {"js", "text/javascript"},
    {"mjs", "text/javascript"},
    {"css", "text/css"},
    {"json", "application/json"},
    {"map", "application/json"},
    {"webmanifest", "application/manifest+json"},
    {"xml", "application/xml"},
    {"txt", "text/plain"},
    {"png", "image/png"},
    {"svg", "image/svg+xml"},
    {"webp", "image/webp"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},
    {"avif", "image/avif"},
    {"ico", "image/x-icon"},
    {"mp3", "audio/mpeg"},
    {"ogg", "audio/ogg"},
    {"wav", "audio/wav"},
    {"mp4", "video/mp4"},
    {"webm", "video/webm"},
    {"woff2", "font/woff2"},
    {"woff", "font/woff"},
    {"ttf", "font/ttf"},
    {"otf", "font/otf"},
    {"wasm", "application/wasm"},
    {"pdf", "application/pdf"},
    {"csv", "text/csv"},
}};

constexpr std::string_view kUnknownType = "application/octet-stream";

std::string_view last_segment(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return g_ascii_tolower(x) == g_ascii_tolower(y); });
}

std::optional<std::vector<std::uint8_t>> decompress(const AssetEntry& entry) {
  // One byte more than needed, so that an empty file still has a buffer and a
  // stream that runs long is caught rather than cut off.
  std::vector<std::uint8_t> out(entry.size + 1);
  std::size_t decoded = out.size();
  const BrotliDecoderResult result =
      BrotliDecoderDecompress(entry.compressed.size(), entry.compressed.data(), &decoded, out.data());
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded != entry.size) return std::nullopt;
  out.resize(decoded);
  return out;
}

AssetResponse text_response(int status, std::string_view text) {
  return {status, "text/plain", std::vector<std::uint8_t>(text.begin(), text.end())};
}

// The request path as the key it names: no query or fragment, escapes decoded.
std::optional<std::string> key_of_request(std::string_view path) {
  path = path.substr(0, path.find_first_of("?#"));
  // Escapes that decode to nothing valid (or to a NUL) name no file.
  const std::unique_ptr<char, decltype(&g_free)> decoded(
      g_uri_unescape_segment(path.data(), path.data() + path.size(), nullptr), g_free);
  if (!decoded) return std::nullopt;
  return std::string(decoded.get());
}

} // namespace

std::string_view content_type_for(std::string_view key) {
  const std::string_view name = last_segment(key);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return kUnknownType;
  const std::string_view extension = name.substr(dot + 1);
  for (const auto& [known, type] : kContentTypes) {
    if (equal_ignoring_ascii_case(extension, known)) return type;
  }
  return kUnknownType;
}

std::optional<std::size_t> AssetTable::index_of(std::string_view key) const {
  if (entries_.empty()) return std::nullopt;
  const KeyHash hash = hash_asset_key(key, hash_key_);
  const std::size_t slot = slot_of(hash, (*displacements_)[displacement_index(hash)], entries_.size());
  if (entries_[slot].key != key) return std::nullopt;
  return slot;
}

std::optional<std::vector<std::uint8_t>> AssetTable::get(std::string_view key) const {
  const std::optional<std::size_t> index = index_of(key);
  if (!index) return std::nullopt;
  return decompress(entries_[*index]);
}

AssetResponse AssetTable::serve(std::string_view path) const {
  const std::optional<std::string> key = key_of_request(path);
  if (!key) return text_response(404, "Not found");
  std::optional<std::size_t> index = index_of(*key);
  if (!index) index = index_of(*key + ".html");
  // A path whose last segment has an extension asks for a file: answering a
  // missing script with the entry page would hand HTML to a module loader.
  if (!index && last_segment(*key).find('.') == std::string_view::npos) index = index_of(kEntryPage);
  if (!index) return text_response(404, "Not found");
  const AssetEntry& entry = entries_[*index];
  std::optional<std::vector<std::uint8_t>> body = decompress(entry);
  if (!body) return text_response(500, "Corrupt embedded file");
  return {200, std::string(content_type_for(entry.key)), std::move(*body)};
}

} // namespace hv
