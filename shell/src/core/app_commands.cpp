/*
 * Registers bridge commands that answer at once from the configuration, from images kept under
 * handles, or from path text alone, without reading the disk. A handler takes its arguments from
 * the request's JSON and either returns a value, which becomes the answer, or throws, which the
 * router turns into an error carrying the exception's text. Handles are looked up in the table of
 * the window that sent the request, so the window label is part of what a handle means.
 */
#include "core/app_commands.hpp"

#include <filesystem>
#include <stdexcept>

namespace hv {

namespace {

// The page gets what the table returns for the stored image, not its pixels, and later names the
// image through the "rid" argument.
nlohmann::json image_json(ResourceTable& table, const Image& image) {
  return table.add(image);
}

// A null lookup becomes an exception here, so callers use the result unchecked. It is a reference,
// not a copy, and the handlers below finish with it before they return.
const Image& image_of(ResourceRegistry& resources, const BridgeRequest& request) {
  const Image* image = resources.of(request.window_label).image(rid_arg(request.args, "rid"));
  if (image == nullptr) throw std::invalid_argument("no such image");
  return *image;
}

// A value of another type fails just like a missing one: the number 5 is not turned into "5".
std::string string_arg(const nlohmann::json& args, const char* name) {
  const auto found = args.find(name);
  if (found == args.end() || !found->is_string()) {
    throw std::invalid_argument(std::string("missing text argument \"") + name + "\"");
  }
  return found->get<std::string>();
}

} // namespace

ResourceTable::Rid rid_arg(const nlohmann::json& args, const char* name) {
  const auto found = args.find(name);
  // In parsed JSON, 7 passes while -1, 7.5 and "7" throw.
  if (found == args.end() || !found->is_number_unsigned()) {
    throw std::invalid_argument(std::string("missing handle argument \"") + name + "\"");
  }
  return found->get<ResourceTable::Rid>();
}

void add_app_commands(BridgeRouter& router, const AppContext& context, ResourceRegistry& resources) {
  // Capturing this reference by reference binds the lambdas to the Config inside the context, not
  // to this local name, so they stay valid after the function returns.
  const Config& config = context.config;
  router.add_sync("plugin:app|name", [&config](const BridgeRequest&) { return config.product_name; });
  router.add_sync("plugin:app|version", [&config](const BridgeRequest&) { return config.version; });
  router.add_sync("plugin:app|identifier", [&config](const BridgeRequest&) { return config.identifier; });
  // The window layer is built with the program, so it carries the same version.
  router.add_sync("plugin:app|shell_version", [&config](const BridgeRequest&) { return config.version; });
  router.add_sync("plugin:app|bundle_type", [](const BridgeRequest&) { return nullptr; });
  router.add_sync("plugin:app|default_window_icon", [&context, &resources](const BridgeRequest& request) {
    return image_json(resources.of(request.window_label), context.default_window_icon);
  });

  router.add_sync("plugin:image|new", [&resources](const BridgeRequest& request) {
    Image image;
    image.width = request.args.at("width").get<int>();
    image.height = request.args.at("height").get<int>();
    image.rgba = request.args.at("rgba").get<std::vector<std::uint8_t>>();
    // The signs are tested first because the casts would turn a negative side into a huge count.
    // With four bytes per pixel, a 2 by 3 image needs exactly 24.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
      throw std::invalid_argument("the pixels do not match the image's size");
    }
    return image_json(resources.of(request.window_label), image);
  });
  router.add_sync("plugin:image|rgba",
                  [&resources](const BridgeRequest& request) { return image_of(resources, request).rgba; });
  router.add_sync("plugin:image|size", [&resources](const BridgeRequest& request) {
    const Image& image = image_of(resources, request);
    return nlohmann::json{{"width", image.width}, {"height", image.height}};
  });
  // Reading an image from a path would hand the pixels of any local file to the page.
  router.add("plugin:image|from_path",
             [](const BridgeRequest&, Reply& reply) { reply.reject(kNotPermitted); });
  router.add_sync("plugin:resources|close", [&resources](const BridgeRequest& request) {
    if (!resources.of(request.window_label).close(rid_arg(request.args, "rid"))) {
      throw std::invalid_argument("no such handle");
    }
    return nullptr;
  });

  namespace fs = std::filesystem;
  router.add_sync("plugin:path|basename", [](const BridgeRequest& request) {
    std::string name = fs::path(string_arg(request.args, "path")).filename().string();
    if (const auto ext = request.args.find("ext"); ext != request.args.end() && ext->is_string()) {
      const std::string suffix = ext->get<std::string>();
      // The name must be longer than the suffix: with ".txt", "a.txt" becomes "a", but a file
      // called just ".txt" keeps its name.
      if (!suffix.empty() && name.size() > suffix.size() &&
          name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        name.resize(name.size() - suffix.size());
      }
    }
    return name;
  });
  router.add_sync("plugin:path|dirname", [](const BridgeRequest& request) {
    return fs::path(string_arg(request.args, "path")).parent_path().string();
  });
  router.add_sync("plugin:path|extname", [](const BridgeRequest& request) {
    const std::string ext = fs::path(string_arg(request.args, "path")).extension().string();
    // Drops the leading dot, so "a.tar.gz" gives "gz". The empty case is kept apart because
    // substr(1) on an empty string throws.
    return ext.empty() ? ext : ext.substr(1);
  });
  router.add_sync("plugin:path|is_absolute", [](const BridgeRequest& request) {
    return fs::path(string_arg(request.args, "path")).is_absolute();
  });
  router.add_sync("plugin:path|normalize", [](const BridgeRequest& request) {
    // Works on the text only: "a/./b/../c" becomes "a/c", and symbolic links are not followed.
    return fs::path(string_arg(request.args, "path")).lexically_normal().string();
  });
  router.add_sync("plugin:path|join", [](const BridgeRequest& request) {
    // An absolute part replaces what came before it: "/a", "b", "/c" gives "/c".
    fs::path joined;
    for (const nlohmann::json& part : request.args.at("paths"))
      joined /= part.get<std::string>();
    return joined.lexically_normal().string();
  });
}

} // namespace hv
