// Turns a web build directory into the asset table the shell embeds: one blob of
// Brotli-compressed files pulled into read-only data by an assembler file, and a
// C++ index over it (keys, slices of the blob, perfect-hash displacements, script
// hashes).
//
//   embed_assets WEB_BUILD_DIR OUTPUT_DIR [--name NAME]
//
// writes OUTPUT_DIR/assets_blob.bin, assets_blob.S and assets_index.cpp; the index
// defines `const hv::AssetTable& hv::NAME()` (NAME defaults to embedded_assets).
// A missing or empty directory gives an empty table.
#include <brotli/encode.h>
#include <glib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/perfect_hash.hpp"

namespace fs = std::filesystem;

namespace {

// Any fixed seed serves; fixing it makes the same files give the same program.
constexpr std::uint64_t kHashKeySeed = 0x68616c76656e726fULL;

// Filled in two steps: list_assets sets the key and path, and load_all the rest. The size is that
// of the original file, not of the compressed bytes.
struct Asset {
  std::string key;
  fs::path path;
  std::size_t size = 0;
  std::string compressed;
  std::string script_hash; // empty unless the file is a script
};

std::vector<Asset> list_assets(const fs::path& root) {
  std::vector<Asset> assets;
  // A missing directory is a valid input and gives no assets, while a path that is something other
  // than a directory is an error.
  if (!fs::exists(root)) return assets;
  if (!fs::is_directory(root)) throw std::runtime_error(root.string() + " is not a directory");
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    // The key is the path below the root with a leading slash and forward slashes: with root
    // "dist", the file "dist/js/app.js" becomes "/js/app.js".
    assets.push_back({"/" + fs::relative(entry.path(), root).generic_string(), entry.path(), 0, {}, {}});
  }
  // Directory iteration has no fixed order. Sorting gives the hash search the same input for the
  // same files, so the generated output stays the same.
  std::sort(assets.begin(), assets.end(), [](const Asset& a, const Asset& b) { return a.key < b.key; });
  return assets;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Brotli and GLib take bytes as unsigned char; the files are read as chars.
const std::uint8_t* bytes_of(const std::string& text) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::string brotli(const std::string& bytes) {
  // Sized for the worst case, so the output fits. The variable below goes in as the room available
  // and comes back as the bytes produced, and only that many are returned.
  std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(bytes.size()));
  std::size_t written = out.size();
  if (BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                            bytes_of(bytes), &written, out.data()) == BROTLI_FALSE) {
    throw std::runtime_error("Brotli could not compress");
  }
  return {out.begin(), out.begin() + static_cast<std::ptrdiff_t>(written)};
}

// The content-security-policy source that allows exactly this script.
std::string script_hash(const std::string& bytes) {
  const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> checksum(g_checksum_new(G_CHECKSUM_SHA256),
                                                                        g_checksum_free);
  g_checksum_update(checksum.get(), bytes_of(bytes), static_cast<gssize>(bytes.size()));
  std::array<guint8, 32> digest{};
  // Passed in as the room in the buffer and set by GLib to the digest's length, 32 bytes for
  // SHA-256.
  gsize length = digest.size();
  g_checksum_get_digest(checksum.get(), digest.data(), &length);
  const std::unique_ptr<gchar, decltype(&g_free)> base64(g_base64_encode(digest.data(), length), g_free);
  // The single quotes are part of the policy syntax and must stay in the string.
  return "'sha256-" + std::string(base64.get()) + "'";
}

// Quality 11 is slow, and a web build has hundreds of files: one file per worker.
void load_all(std::vector<Asset>& assets) {
  // Each index is handed out once, so workers write to different elements and need no lock. The
  // vector must not change size while they run.
  std::atomic<std::size_t> next{0};
  // An exception leaving a thread would end the program, so each asset has a slot where its
  // message waits until the workers are done.
  std::vector<std::string> errors(assets.size());
  auto work = [&] {
    for (std::size_t i = next++; i < assets.size(); i = next++) {
      try {
        const std::string bytes = read_file(assets[i].path);
        assets[i].size = bytes.size();
        assets[i].compressed = brotli(bytes);
        // Hashed before compression, because a browser compares the hash with the decoded script.
        if (assets[i].key.ends_with(".js")) assets[i].script_hash = script_hash(bytes);
      } catch (const std::exception& error) {
        errors[i] = error.what();
      }
    }
  };
  // hardware_concurrency may answer 0 when the number is unknown, which becomes 1. The calling
  // thread works too, so 8 workers mean 7 new threads, and 64 cores are held to 16 workers.
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1U, 16U);
  std::vector<std::jthread> threads;
  for (unsigned i = 1; i < workers; ++i)
    threads.emplace_back(work);
  work();
  // Destroying a jthread joins it. This has to happen before the errors are read, or a worker
  // could still be writing them.
  threads.clear();
  // Goes by asset order, so with several failures the one reported does not depend on which thread
  // was faster.
  for (const std::string& error : errors) {
    if (!error.empty()) throw std::runtime_error(error);
  }
}

// A C++ string literal of any bytes: printable ASCII as is, the rest as octal
// escapes (three digits, so a following digit cannot join them).
std::string literal(std::string_view bytes) {
  std::string out = "\"";
  for (const char c : bytes) {
    // Where char is signed, a byte such as 0xC3 would be negative and would print as a long octal
    // number; as unsigned it gives \303.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += c;
    } else if (byte >= 0x20 && byte < 0x7f) {
      out += c;
    } else {
      // Room for the backslash, three digits and the terminating zero.
      std::array<char, 5> escape{};
      std::snprintf(escape.data(), escape.size(), "\\%03o", byte);
      out += escape.data();
    }
  }
  return out + "\"";
}

void write_file(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Flushing first brings out errors of buffered writes, such as a full disk, while they can still
  // be thrown; the destructor would drop them.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// The blob is not copied into this text: .incbin reads it when the file is assembled, so it must
// still exist then. The symbol is global so that the C++ index can refer to it, and hidden so that
// a shared library would not export it.
std::string assembler(const std::string& symbol, const fs::path& blob) {
  std::ostringstream out;
  out << "# Generated by embed_assets: the compressed web build, in read-only data.\n"
      << "  .section .rodata\n"
      << "  .balign 16\n"
      << "  .globl " << symbol << "\n"
      << "  .hidden " << symbol << "\n"
      << "  .type " << symbol << ", @object\n"
      << symbol << ":\n"
      << "  .incbin " << literal(blob.string()) << "\n"
      << "  .size " << symbol << ", . - " << symbol
      << "\n"
      // Without this note the linker would make the whole stack executable.
      << "  .section .note.GNU-stack, \"\", @progbits\n";
  return out.str();
}

// The table and offsets run in parallel, both in slot order. An asset of 5000 bytes, compressed to
// 1200 and lying at offset 300, gives a row with its key, {symbol + 300, 1200} and 5000.
std::string index_source(const std::string& name, const std::string& symbol, const fs::path& root,
                         const std::vector<const Asset*>& table, const std::vector<std::size_t>& offsets,
                         const hv::PerfectHash& hash) {
  std::ostringstream out;
  out << "// Generated by embed_assets from " << root.generic_string() << "; not to be edited.\n"
      << "#include <array>\n#include <cstdint>\n#include <string_view>\n\n#include \"core/assets.hpp\"\n\n";
  std::size_t total = 0;
  for (const Asset* asset : table)
    total += asset->compressed.size();
  // C++ has no arrays of length zero, so an empty blob is not declared; the table then has no rows
  // that would name it. extern "C" keeps the name unmangled and equal to the assembler's label.
  if (total > 0) out << "extern \"C\" const std::uint8_t " << symbol << "[" << total << "];\n\n";
  out << "namespace hv {\n\nnamespace {\n\n"
      << "constexpr std::array<AssetEntry, " << table.size() << "> kEntries{{\n";
  for (std::size_t slot = 0; slot < table.size(); ++slot) {
    out << "    {" << literal(table[slot]->key) << ", {" << symbol << " + " << offsets[slot] << ", "
        << table[slot]->compressed.size() << "}, " << table[slot]->size << "},\n";
  }
  out << "}};\n\nconstexpr Displacements kDisplacements{{\n";
  for (std::size_t i = 0; i < hash.displacements.size(); ++i) {
    const auto& [d1, d2] = hash.displacements[i];
    // Puts eight pairs on a line: i = 0 and 8 begin one with the indent, i = 7 and 15 end one.
    out << (i % 8 == 0 ? "    " : " ") << "{" << d1 << "U, " << d2 << "U}," << (i % 8 == 7 ? "\n" : "");
  }
  // The hashes form a list of their own, not tied to the entries by index, since only scripts have
  // one.
  std::vector<std::string_view> scripts;
  for (const Asset* asset : table) {
    if (!asset->script_hash.empty()) scripts.emplace_back(asset->script_hash);
  }
  out << "}};\n\nconstexpr std::array<std::string_view, " << scripts.size() << "> kScriptHashes{{\n";
  for (std::string_view script : scripts)
    out << "    " << literal(script) << ",\n";
  // The hash key is written out with the displacements because the slots hold only for the key
  // they were found with.
  out << "}};\n\n"
      << "constexpr AssetTable kTable(kEntries, kDisplacements, " << hash.hash_key
      << "ULL, kScriptHashes);\n\n"
      << "} // namespace\n\n"
      << "const AssetTable& " << name << "() { return kTable; }\n\n"
      << "} // namespace hv\n";
  return out.str();
}

// The name goes unescaped into the C++ function and the assembler symbol, so "web_2" passes while
// "2web", "web-2" and an empty name are refused.
bool is_identifier(const std::string& name) {
  return !name.empty() && (g_ascii_isalpha(name[0]) || name[0] == '_') &&
         std::all_of(name.begin(), name.end(), [](char c) { return g_ascii_isalnum(c) || c == '_'; });
}

int run(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string name = "embedded_assets";
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // A "--name" with nothing after it counts as a path. With both directories given, that makes
    // three paths and ends in the usage message.
    if (args[i] == "--name" && i + 1 < args.size()) {
      name = args[++i];
    } else {
      paths.push_back(args[i]);
    }
  }
  if (paths.size() != 2 || !is_identifier(name)) {
    std::fprintf(stderr, "usage: embed_assets WEB_BUILD_DIR OUTPUT_DIR [--name IDENTIFIER]\n");
    return 2;
  }
  const fs::path root = paths[0];
  const fs::path output = paths[1];

  std::vector<Asset> assets = list_assets(root);
  load_all(assets);
  // These views, and the pointers in the table below, refer into assets, so from here on it must
  // not be resized or reordered.
  std::vector<std::string_view> keys;
  keys.reserve(assets.size());
  for (const Asset& asset : assets)
    keys.emplace_back(asset.key);
  const std::optional<hv::PerfectHash> hash = hv::find_perfect_hash(keys, kHashKeySeed);
  if (!hash) throw std::runtime_error("found no perfect hash for the files of " + root.string());

  // Turns the sorted list into slot order, where slots[i] is the place of asset i: slots 2, 0, 1
  // put asset 0 last and assets 1 and 2 before it.
  std::vector<const Asset*> table(assets.size());
  for (std::size_t i = 0; i < assets.size(); ++i)
    table[hash->slots[i]] = &assets[i];
  std::string blob;
  std::vector<std::size_t> offsets;
  for (const Asset* asset : table) {
    // The offset is the blob's size before the asset is appended: compressed lengths 10, 4 and 7
    // give offsets 0, 10 and 14.
    offsets.push_back(blob.size());
    blob += asset->compressed;
  }

  fs::create_directories(output);
  // Made absolute because the path is written into the assembler file, which may be assembled from
  // another working directory.
  const fs::path blob_path = fs::absolute(output / "assets_blob.bin");
  // Both generated sources get this same symbol, hv_embedded_assets_blob by default; if they
  // differed, the program would not link.
  const std::string symbol = "hv_" + name + "_blob";
  write_file(blob_path, blob);
  write_file(output / "assets_blob.S", assembler(symbol, blob_path));
  write_file(output / "assets_index.cpp", index_source(name, symbol, root, table, offsets, *hash));
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  // Exceptions from run() become one line on stderr and exit status 1, so a build step stops on
  // them; wrong arguments give 2 instead.
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "embed_assets: %s\n", error.what());
    return 1;
  }
}
