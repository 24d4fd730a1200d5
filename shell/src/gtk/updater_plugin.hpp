#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/updater.hpp"
#include "gtk/https_client.hpp"
#include "gtk/plugins.hpp"

namespace hv::gtk {

// Checks the signed update feed, downloads and verifies the announced package, and
// installs it over the running AppImage. One step runs at a time; each calls its
// `done` exactly once, on the main loop.
class UpdaterClient {
 public:
  UpdaterClient(Result<updater::Settings> settings, const std::string& user_agent,
                std::optional<std::string> extra_trust_anchor_pem = std::nullopt);

  // Answers null when the feed has nothing newer, else the update's facts.
  void check(std::function<void(Result<nlohmann::json>)> done);
  // Downloads and verifies the package of the last check's update, and keeps it.
  void download(std::function<void(Status)> done);
  // Installs the downloaded package over the file at `package_path`, the AppImage
  // the program runs from; without one the install is unsupported.
  void install(std::optional<std::string> package_path, std::function<void(Status)> done);
  void download_and_install(std::optional<std::string> package_path, std::function<void(Status)> done);

 private:
  // Why `step` cannot start now, or nothing.
  [[nodiscard]] std::optional<std::string> refusal(updater::Step step, bool has_package_path = false) const;
  // Wraps `done` so that it runs only while this client lives, and frees the client
  // for the next step first.
  template <typename T> std::function<void(T)> finishing(std::function<void(T)> done);
  // Downloads the last check's package, verifies it off the main loop and keeps it.
  void fetch_package(std::function<void(Status)> next);
  // Writes the kept package over `package_path` off the main loop.
  void write_package(std::string package_path, std::function<void(Status)> next);

  updater::Settings settings_;
  std::string settings_error_;
  HttpsClient http_;
  std::optional<updater::Release> update_;
  std::shared_ptr<const updater::VerifiedPackage> downloaded_;
  bool busy_ = false;
  std::shared_ptr<UpdaterClient*> self_;
};

// The page's updater commands, answered by an UpdaterClient configured from the
// embedded updater settings.
class UpdaterPlugin : public Plugin {
 public:
  explicit UpdaterPlugin(const AppContext& context,
                         std::optional<std::string> extra_trust_anchor_pem = std::nullopt);
  void install(BridgeRouter& router, IApp& app) override;

 private:
  UpdaterClient client_;
};

} // namespace hv::gtk
