// The updater against a real HTTPS feed on loopback: a certificate and a signing key
// made for the run, a Python server, and the plugin driven through the bridge router.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>

#include "core/fakes.hpp"
#include "gtk/updater_plugin.hpp"
#include "support/signing.hpp"

namespace hv::gtk {
namespace {

using hv::testing::read_file;
using hv::testing::TempDir;
using hv::testing::write_file;

// The stranger's port is the number after HV_FEED_PORT, so two consecutive loopback ports must be
// free while the suite runs.
const std::string kPort = std::to_string(HV_FEED_PORT);
const std::string kStrangerPort = std::to_string(HV_FEED_PORT + 1);
const std::string kOrigin = "https://127.0.0.1:" + kPort;
const std::string kStrangerOrigin = "https://127.0.0.1:" + kStrangerPort;
// Commands are sent as if from this page. Its host lies under the halvenrod.localhost that start()
// passes to PermissionSet::resolved, so the two must change together.
const std::string kPageUrl = "https://app.halvenrod.localhost/";

// A self-signed certificate for 127.0.0.1; answers the PEM text.
std::string make_certificate(const TempDir& dir, const std::string& name) {
  // The certificate names only the IP address, which is why the same server reached as "localhost"
  // fails the name check in RefusesServersItDoesNotTrust. With -nodes the key stays unencrypted,
  // so the server can load it without asking for a password.
  hv::testing::run_program({HV_OPENSSL, "req", "-x509", "-newkey", "ec", "-pkeyopt",
                            "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                            "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", dir.file(name + ".key.pem"),
                            "-out", dir.file(name + ".pem")});
  return read_file(dir.file(name + ".pem"));
}

// A count of 0 means no reply came, and more than 1 that a command was answered twice; the expect_
// helpers accept exactly 1. The value holds the result when ok is true and the error text when it
// is false.
struct Answer {
  int count = 0;
  bool ok = false;
  nlohmann::json value;
};

class UpdaterOverHttps : public ::testing::Test {
 protected:
  // Runs once for the whole suite. The directory comes first because certificates, keys, packages
  // and feeds are written into it, and the servers come last because they are started with paths
  // to those files.
  static void SetUpTestSuite() {
    dir = std::make_unique<TempDir>();
    trusted_pem = make_certificate(*dir, "server");
    make_certificate(*dir, "stranger");
    key = hv::testing::generate_key(*dir, "signer");

    // Larger than one read of the client, so the body arrives in several pieces.
    std::string package(200 * 1024, '\0');
    // A varied pattern rather than one repeated byte, so misplaced or lost pieces change the
    // content: i = 1 gives 7919 >> 5 = 247, and i = 2 gives 494, which is stored as 238.
    for (std::size_t i = 0; i < package.size(); ++i)
      package[i] = static_cast<char>((i * 7919U) >> 5U);
    // Copied before the bit flip below, so tests compare the installed file with the bytes that
    // were signed.
    package_bytes = package;
    write_file(dir->file("package"), package);
    // The signature covers the untouched file. Flipping one bit of byte 102400 afterwards leaves a
    // package of the same length that this signature no longer matches.
    const std::string signature = hv::testing::sign(key, dir->file("package"), false);
    package[package.size() / 2] ^= 0x01;
    write_file(dir->file("tampered"), package);

    // Every feed carries the same signature, so a refused package is refused for its bytes,
    // address or length and not for a missing field.
    const auto feed = [&](const std::string& name, const std::string& version, const std::string& url) {
      const nlohmann::json document = {
          {"version", version},
          {"notes", "Faster start"},
          {"pub_date", "2025-03-04T05:06:07Z"},
          {"platforms", {{"linux-x86_64", {{"url", url}, {"signature", signature}}}}},
      };
      write_file(dir->file(name), document.dump());
    };
    // The versions are chosen around the 3.1.56 that start() sets as the running one: 3.2.0 is
    // newer, 3.1.56 is equal and 3.0.9 is older.
    feed("newer.json", "3.2.0", kOrigin + "/files/package");
    feed("tampered.json", "3.2.0", kOrigin + "/files/tampered");
    feed("same.json", "3.1.56", kOrigin + "/files/package");
    feed("older.json", "3.0.9", kOrigin + "/files/package");
    // Here the feed itself names a plain http address. In redirect-http.json the feed's address is
    // https and only the redirect's target is http, so the fault shows up later, at the download.
    feed("http.json", "3.2.0", "http://127.0.0.1:" + kPort + "/files/package");
    feed("redirect-https.json", "3.2.0", kOrigin + "/redirect?to=" + kOrigin + "/files/package");
    feed("redirect-http.json", "3.2.0",
         kOrigin + "/redirect?to=http://127.0.0.1:" + kPort + "/files/package");
    feed("truncated.json", "3.2.0", kOrigin + "/truncated/package");

    main_server = start_server(kPort, "server");
    // A server no client ever trusts, on a port of its own: glib-networking resumes
    // TLS sessions by address, name and port without verifying again, so a server
    // once trusted in this process would be trusted by every later client.
    stranger_server = start_server(kStrangerPort, "stranger");
  }

  // Blocks until the server prints its first line, which must be "ready", so that no test connects
  // too early. The caller owns the returned reference and gives it to stop_server.
  static GSubprocess* start_server(const std::string& port, const std::string& certificate) {
    GError* error = nullptr;
    GSubprocess* server = g_subprocess_new(
        G_SUBPROCESS_FLAGS_STDOUT_PIPE, &error, HV_PYTHON, HV_FEED_SERVER, dir->path().c_str(), port.c_str(),
        dir->file(certificate + ".pem").c_str(), dir->file(certificate + ".key.pem").c_str(), nullptr);
    if (server == nullptr) throw std::runtime_error(error->message);
    GDataInputStream* out = g_data_input_stream_new(g_subprocess_get_stdout_pipe(server));
    // The line is null when the server exits without printing one. That becomes an empty string
    // and ends in the exception below instead of a wait without end.
    char* line = g_data_input_stream_read_line(out, nullptr, nullptr, nullptr);
    const std::string ready = line != nullptr ? line : "";
    g_free(line);
    g_object_unref(out);
    if (ready != "ready") throw std::runtime_error("the feed server on port " + port + " did not start");
    return server;
  }

  // Takes the pointer by reference so that g_clear_object also nulls the static member. It is null
  // already when the setup failed before this server was started.
  static void stop_server(GSubprocess*& server) {
    if (server == nullptr) return;
    g_subprocess_force_exit(server);
    // Waiting for the exit means the process is gone before the teardown deletes the directory it
    // serves.
    g_subprocess_wait(server, nullptr, nullptr);
    g_clear_object(&server);
  }

  static void TearDownTestSuite() {
    stop_server(main_server);
    stop_server(stranger_server);
    dir.reset();
  }

  // The environment belongs to the whole process, so values set by old_package would otherwise
  // carry over into the next test.
  void TearDown() override {
    g_unsetenv("APPIMAGE");
    g_unsetenv("APPDIR");
  }

  // A plugin on the given feed, installed on a router as the shell does.
  void start(const std::string& endpoint, std::optional<std::string> anchor, bool active = true) {
    // A test may call this more than once; each call replaces the router, the plugin and the app,
    // so nothing from an earlier check remains in the new plugin.
    AppContext context;
    context.config.product_name = "Halvenrod";
    // The "currentVersion" in kNewer repeats this number, and the versions in the feeds are set
    // relative to it.
    context.config.version = "3.1.56";
    context.config.plugins = {{"updater",
                               {{"active", active},
                                {"dialog", true},
                                {"endpoints", {endpoint}},
                                {"pubkey", hv::testing::base64(key.public_text())},
                                {"windows", {{"installMode", "passive"}}}}}};
    context.permissions = PermissionSet::resolved("halvenrod.localhost", "localhost");
    permissions = context.permissions;
    // Built from the fixture's copy, which outlives the local context and is declared before the
    // router, so it is destroyed after it.
    router = std::make_unique<BridgeRouter>(permissions);
    plugin = std::make_unique<UpdaterPlugin>(context, std::move(anchor));
    app = std::make_unique<hv::testing::FakeApp>(log, context);
    plugin->install(*router, *app);
  }
  void start_on(const std::string& feed) { start(kOrigin + "/files/" + feed, trusted_pem); }

  // Sends one command as the main window's page would, and waits for its answer.
  static Answer send(const BridgeRouter& router, const std::string& command) {
    auto answer = std::make_shared<Answer>();
    // The loop runs on the default main context, the one the plugin's network work has to be
    // served from for an answer to arrive.
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    router.dispatch(BridgeRequest{"plugin:updater|" + command, nlohmann::json::object(), "main", kPageUrl},
                    Reply([answer, loop](bool ok, const nlohmann::json& value) {
                      ++answer->count;
                      answer->ok = ok;
                      answer->value = value;
                      g_main_loop_quit(loop);
                    }));
    // A reply given during dispatch has already called quit, which does not stop a loop started
    // later. Running the loop then would sit out the full 30 seconds.
    if (answer->count == 0) {
      const guint timeout = g_timeout_add_seconds(
          30,
          [](gpointer data) {
            g_main_loop_quit(static_cast<GMainLoop*>(data));
            return G_SOURCE_REMOVE;
          },
          loop);
      g_main_loop_run(loop);
      // A timeout that fired has removed itself, and removing it again would log a GLib warning,
      // so it is removed only when the answer came first. After a timeout the count stays 0 and
      // the expect_ helpers report it.
      if (answer->count != 0) g_source_remove(timeout);
    }
    g_main_loop_unref(loop);
    return *answer;
  }
  Answer send(const std::string& command) const { return send(*router, command); }

  // ASSERT_ macros need a void function and leave only this helper, so the calling test goes on
  // after a failure. They also guard the string conversion below, which would throw on a value
  // that is not a string.
  static void expect_error(const Answer& answer, const std::string& part) {
    ASSERT_EQ(answer.count, 1) << "exactly one answer";
    ASSERT_FALSE(answer.ok) << answer.value.dump();
    EXPECT_NE(answer.value.get<std::string>().find(part), std::string::npos) << answer.value.dump();
  }
  // Commands with nothing to report answer JSON null, which callers write as nullptr.
  static void expect_result(const Answer& answer, const nlohmann::json& value) {
    ASSERT_EQ(answer.count, 1) << "exactly one answer";
    ASSERT_TRUE(answer.ok) << answer.value.dump();
    EXPECT_EQ(answer.value, value);
  }

  // An old package where the AppImage runtime would say the program runs from,
  // mounted where this test program lies.
  static std::string old_package(const TempDir& install_dir) {
    const std::string path = install_dir.file("Halvenrod.AppImage");
    write_file(path, "the running package");
    // The directory of the real executable serves as the mount point, so this test program appears
    // to run from inside the package. The tests call this after start(), so they rely on the
    // plugin reading both variables when a command runs.
    gchar* executable = g_file_read_link("/proc/self/exe", nullptr);
    gchar* mount = g_path_get_dirname(executable);
    g_setenv("APPIMAGE", path.c_str(), TRUE);
    g_setenv("APPDIR", mount, TRUE);
    g_free(mount);
    g_free(executable);
    return path;
  }

  // Made once in SetUpTestSuite and only read by the tests, so their order does not matter. The
  // directory is held by pointer so that it can be created and deleted at suite time rather than
  // at program start and exit.
  static inline std::unique_ptr<TempDir> dir;
  static inline std::string trusted_pem;
  static inline hv::testing::KeyPair key;
  static inline std::string package_bytes;
  static inline GSubprocess* main_server = nullptr;
  static inline GSubprocess* stranger_server = nullptr;

  // Members are destroyed in reverse order: the app first, then the plugin, the router, the
  // permissions and last the log that the app was given.
  hv::testing::CallLog log;
  PermissionSet permissions;
  std::unique_ptr<BridgeRouter> router;
  std::unique_ptr<UpdaterPlugin> plugin;
  std::unique_ptr<hv::testing::FakeApp> app;
};

// What "check" answers for each feed offering 3.2.0. The feed's "pub_date" comes back as "date",
// and the package's address and signature are not passed to the page.
const nlohmann::json kNewer = {{"version", "3.2.0"},
                               {"currentVersion", "3.1.56"},
                               {"notes", "Faster start"},
                               {"date", "2025-03-04T05:06:07Z"}};

TEST_F(UpdaterOverHttps, FindsDownloadsAndInstallsTheNewerSignedPackage) {
  start_on("newer.json");
  const TempDir install_dir;
  const std::string target = old_package(install_dir);
  expect_error(send("install"), "download it first");
  expect_result(send("check"), kNewer);
  expect_result(send("download"), nullptr);
  EXPECT_EQ(read_file(target), "the running package") << "a download alone writes nothing";
  expect_result(send("install"), nullptr);
  EXPECT_EQ(read_file(target), package_bytes);
  // write_file created the target without asking for execute permission, so the owner's execute
  // bit can only come from the install.
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_NE(info.st_mode & S_IXUSR, 0U);
}

TEST_F(UpdaterOverHttps, DownloadsAndInstallsInOneStepThroughAnHttpsRedirect) {
  start_on("redirect-https.json");
  const TempDir install_dir;
  const std::string target = old_package(install_dir);
  // The check passes on the address in the feed alone; the redirect is met when the package is
  // fetched.
  expect_result(send("check"), kNewer);
  expect_result(send("download_and_install"), nullptr);
  EXPECT_EQ(read_file(target), package_bytes);
}

TEST_F(UpdaterOverHttps, InstallsOnlyOverTheAppImageItRunsFrom) {
  start_on("newer.json");
  const TempDir install_dir;
  const std::string target = old_package(install_dir);
  expect_result(send("check"), kNewer);
  expect_result(send("download"), nullptr);
  // Started by another AppImage: its variables name that one's package.
  g_setenv("APPDIR", "/tmp/.mount_another", TRUE);
  // The package was downloaded beforehand, so these refusals are about where the program runs from
  // and not about a missing download.
  expect_error(send("install"), "unsupported install");
  expect_error(send("download_and_install"), "unsupported install");
  // With neither variable set the program was not started from an AppImage, so there is no file to
  // replace.
  g_unsetenv("APPIMAGE");
  g_unsetenv("APPDIR");
  expect_error(send("install"), "unsupported install");
  EXPECT_EQ(read_file(target), "the running package");
}

TEST_F(UpdaterOverHttps, RefusesATamperedPackageAndWritesNothing) {
  start_on("tampered.json");
  const TempDir install_dir;
  const std::string target = old_package(install_dir);
  expect_result(send("check"), kNewer);
  expect_error(send("download"), "signature does not verify");
  // A package that failed verification is not kept: the answer is the same as if nothing had been
  // downloaded.
  expect_error(send("install"), "download it first");
  expect_error(send("download_and_install"), "signature does not verify");
  EXPECT_EQ(read_file(target), "the running package");
}

TEST_F(UpdaterOverHttps, NotNewerIsNoUpdate) {
  // Both feeds point at the correctly signed package, so the version alone decides.
  for (const char* feed : {"same.json", "older.json"}) {
    start_on(feed);
    expect_result(send("check"), nullptr);
    expect_error(send("download"), "found none");
  }
}

TEST_F(UpdaterOverHttps, RefusesPackagesOffHttps) {
  start_on("http.json");
  // An http address written in the feed is refused at the check, before a package is requested.
  // The redirect case below passes the check and is stopped only while downloading.
  expect_error(send("check"), "must be https");
  start_on("redirect-http.json");
  expect_result(send("check"), kNewer);
  expect_error(send("download"), "refusing a non-https address");
}

TEST_F(UpdaterOverHttps, RefusesAPackageCutShortOfItsLength) {
  start_on("truncated.json");
  expect_result(send("check"), kNewer);
  // The expected message is the transfer's and not the signature's, so a short body is reported as
  // an incomplete download.
  expect_error(send("download"), "the download ended after");
}

TEST_F(UpdaterOverHttps, RefusesServersItDoesNotTrust) {
  // The first two cases use the stranger's server, without and with an anchor. The third uses the
  // main server and its own certificate, so only the host name is wrong.
  const struct {
    const char* why;
    std::string endpoint;
    std::optional<std::string> anchor;
  } cases[] = {
      {"only the system's authorities", kStrangerOrigin + "/files/newer.json", std::nullopt},
      {"an anchor that did not issue it", kStrangerOrigin + "/files/newer.json", trusted_pem},
      {"a name the certificate does not hold", "https://localhost:" + kPort + "/files/newer.json",
       trusted_pem},
  };
  for (const auto& test : cases) {
    start(test.endpoint, test.anchor);
    SCOPED_TRACE(test.why);
    expect_error(send("check"), "certificate is not trusted");
  }
}

TEST_F(UpdaterOverHttps, OneStepAtATime) {
  start_on("newer.json");
  auto first = std::make_shared<Answer>();
  // Dispatched directly and not through send(), which would wait for the answer; the second
  // command has to arrive while this one is pending.
  router->dispatch(BridgeRequest{"plugin:updater|check", nlohmann::json::object(), "main", kPageUrl},
                   Reply([first](bool ok, const nlohmann::json& value) {
                     ++first->count;
                     first->ok = ok;
                     first->value = value;
                   }));
  expect_error(send("check"), "still running");
  // Serves the default context until the first check answers, sleeping between events. Its full
  // result shows that the refused command did not disturb it.
  while (first->count == 0)
    g_main_context_iteration(nullptr, TRUE);
  expect_result(*first, kNewer);
}

TEST_F(UpdaterOverHttps, TurnedOffAnswersEveryCommandWithAnError) {
  // The feed and anchor are the ones that work elsewhere, so the inactive setting is the only
  // reason for the errors.
  start(kOrigin + "/files/newer.json", trusted_pem, false);
  for (const char* command : {"check", "download", "install", "download_and_install"})
    expect_error(send(command), "updates are turned off");
}

} // namespace
} // namespace hv::gtk
