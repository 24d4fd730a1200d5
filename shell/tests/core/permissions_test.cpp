#include "core/permissions.hpp"

#include <gtest/gtest.h>

#include <map>

#include "core/bridge.hpp"
#include "core/open_commands.hpp"

namespace hv {
namespace {

const PermissionSet& shell_set() {
  // Built on the first call and kept until the program ends, so references to it stay valid from
  // test to test. The cases below show what the two arguments admit: https subdomains of the
  // first, and the second on port 3000.
  static const PermissionSet set = PermissionSet::resolved("halvenrod.test", "dev.local");
  return set;
}

TEST(PermissionSet, GrantsTheCommandTableByArea) {
  std::map<std::string, int> per_area;
  for (const std::string& command : shell_set().granted_commands()) {
    ASSERT_EQ(command.rfind("plugin:", 0), 0U) << command;
    // The prefix "plugin:" is 7 characters long. In "plugin:window|show" the bar is at 13, so 13 -
    // 7 = 6 characters are taken, giving "window".
    per_area[command.substr(7, command.find('|') - 7)]++;
  }
  // The counts add up to the 117 checked below, so granting or withdrawing a command means
  // changing both its area here and the total.
  const std::map<std::string, int> expected = {
      {"app", 8},     {"event", 4},   {"image", 5},     {"menu", 22}, {"notification", 16},
      {"opener", 1},  {"path", 8},    {"resources", 1}, {"shell", 1}, {"tray", 11},
      {"updater", 4}, {"webview", 6}, {"window", 30}};
  EXPECT_EQ(per_area, expected);
  EXPECT_EQ(shell_set().granted_commands().size(), 117U);
}

struct Call {
  std::string command;
  std::string label;
  std::string url;
  bool allowed;
};

TEST(PermissionSet, DecidesByCommandLabelAndOrigin) {
  const std::string badge = "plugin:window|set_badge_count";
  const std::vector<Call> calls = {
      {badge, "main", "https://app.halvenrod.test/overview", true},
      {badge, "main", "https://APP.Halvenrod.test/", true},
      {badge, "meeting-a", "https://app.halvenrod.test/meetingroom/a", true},
      {badge, "meeting-", "https://app.halvenrod.test/", true},
      {badge, "window-123", "https://app.halvenrod.test/", false},
      {badge, "meeting", "https://app.halvenrod.test/", false},
      {badge, "Main", "https://app.halvenrod.test/", false},
      {badge, "main", "http://app.halvenrod.test/", false},
      {badge, "main", "https://app.halvenrod.test:8443/", false},
      {badge, "main", "https://halvenrod.test/", false},
      {badge, "main", "https://halvenrod.test.evil.com/", false},
      {badge, "main", "https://evil.com/.halvenrod.test/", false},
      {badge, "main", "https://x.halvenrod.test@evil.com/", false},
      {badge, "main", "https://evilhalvenrod.test/", false},
      {badge, "main", "https://dev.local:3000/", true},
      {badge, "main", "https://dev.local:3001/", false},
      {badge, "main", "http://dev.local:3000/", false},
      {badge, "main", "https://dev.local/", false},
      {badge, "main", "hvapp://localhost/index.html", true},
      {badge, "main", "file:///etc/passwd", false},
      {badge, "main", "about:blank", false},
      {badge, "main", "", false},
      {"plugin:window|show", "main", "https://app.halvenrod.test/", false},
      {"plugin:window|set_focus", "meeting-1", "https://app.halvenrod.test/", false},
      {"plugin:shell|execute", "main", "https://app.halvenrod.test/", false},
      {"plugin:opener|open_path", "main", "https://app.halvenrod.test/", false},
      {"plugin:webview|print", "main", "https://app.halvenrod.test/", false},
      {"plugin:window|get_all_windows", "meeting-9", "https://dev.local:3000/x", true},
      {"window|get_all_windows", "main", "https://app.halvenrod.test/", false},
  };
  for (const Call& call : calls) {
    EXPECT_EQ(shell_set().allows(call.command, call.label, call.url), call.allowed)
        << call.command << " from '" << call.label << "' at " << call.url;
  }
}

TEST(PermissionSet, OpenScopeTakesWebAndMailLinksOnly) {
  // The scheme may be in capitals, but a web link needs its two slashes: "https:example.com" is
  // refused while "mailto:" goes without them.
  const std::vector<std::pair<std::string, bool>> urls = {
      {"https://example.com/a?b", true},
      {"http://example.com/", true},
      {"mailto:a@example.com", true},
      {"HTTPS://example.com/", true},
      {"tel:+123456", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com/", false},
      {"/relative", false},
      {"", false},
      {"https:example.com", false},
      {"smb://host/share", false},
  };
  for (const auto& [url, in_scope] : urls)
    EXPECT_EQ(PermissionSet::url_in_open_scope(url), in_scope) << url;
}

struct Answer {
  bool ok = false;
  nlohmann::json value;
  // Counts deliveries, because a second answer would otherwise just overwrite the first unnoticed.
  int count = 0;
};

Reply recording(Answer& answer) {
  // The callback holds a reference, so the Answer must outlive the Reply, including one that a
  // handler keeps for later.
  return Reply([&answer](bool ok, const nlohmann::json& value) {
    answer.ok = ok;
    answer.value = value;
    ++answer.count;
  });
}

BridgeRequest request(std::string command, nlohmann::json args = nlohmann::json::object(),
                      std::string label = "main") {
  // The page address is one the set allows, so the verdict in the router tests depends on the
  // command, the label and the arguments.
  return BridgeRequest{std::move(command), std::move(args), std::move(label), "https://app.halvenrod.test/"};
}

TEST(BridgeRouter, AnswersEveryRequestExactlyOnce) {
  BridgeRouter router(shell_set());
  router.add("plugin:app|version", [](const BridgeRequest&, Reply& reply) {
    reply.resolve("3.1.56");
    // The second answer must be dropped: the case below expects "3.1.56" and a count of 1.
    reply.resolve("twice");
  });
  // The arguments are an empty object, so at() throws. The router has to turn that into a failed
  // answer instead of letting the exception out of dispatch.
  router.add("plugin:app|name", [](const BridgeRequest& r, Reply&) { (void)r.args.at("missing"); });
  router.add("plugin:app|identifier", [](const BridgeRequest&, Reply&) {});
  Reply* kept = nullptr;
  std::optional<Reply> later;
  router.add("plugin:app|bundle_type", [&](const BridgeRequest&, Reply& reply) {
    // Moving the Reply out tells the router that the answer will come later, unlike the handler
    // above that returns without answering and gets a failure sent for it.
    later.emplace(std::move(reply));
    kept = &*later;
  });

  struct Case {
    BridgeRequest request;
    bool ok;
    nlohmann::json value;
  };
  // The permission check comes before the search for a handler. "plugin:menu|new" passes it but
  // has no handler here, so it gets kNotSupported, while the ungranted "plugin:window|show" gets
  // kNotPermitted.
  const std::vector<Case> cases = {
      {request("plugin:app|version"), true, "3.1.56"},
      {request("plugin:app|version", {}, "window-1"), false, std::string(kNotPermitted)},
      {request("plugin:window|show"), false, std::string(kNotPermitted)},
      {request("plugin:menu|new"), false, std::string(kNotSupported)},
      {request("plugin:app|identifier"), false, "no answer from the shell"},
  };
  for (const Case& c : cases) {
    Answer answer;
    router.dispatch(c.request, recording(answer));
    EXPECT_EQ(answer.count, 1) << c.request.command;
    EXPECT_EQ(answer.ok, c.ok) << c.request.command;
    EXPECT_EQ(answer.value, c.value) << c.request.command;
  }

  Answer thrown;
  router.dispatch(request("plugin:app|name"), recording(thrown));
  EXPECT_EQ(thrown.count, 1);
  EXPECT_FALSE(thrown.ok);

  Answer deferred;
  router.dispatch(request("plugin:app|bundle_type"), recording(deferred));
  // Nothing may be sent while the handler still holds the Reply; a failure sent here would use up
  // the one answer.
  EXPECT_EQ(deferred.count, 0);
  ASSERT_NE(kept, nullptr);
  kept->resolve(nlohmann::json{{"later", true}});
  EXPECT_EQ(deferred.count, 1);
  EXPECT_TRUE(deferred.ok);
}

TEST(BridgeRouter, OpenCommandsTakeOnlyTheScope) {
  BridgeRouter router(shell_set());
  int opened = 0;
  // Stands in for the desktop's launcher: it counts the call and reports success at once, so the
  // answer is there when dispatch returns.
  const UriLauncher launch = [&](const std::string&, const std::function<void(Status)>& done) {
    ++opened;
    done(Status::success());
  };
  add_opener_commands(router, launch);
  add_shell_commands(router, launch);
  // Besides links outside the scope, a number in place of the address and a missing address must
  // end as failed answers, not as exceptions.
  const std::vector<std::pair<BridgeRequest, bool>> cases = {
      {request("plugin:opener|open_url", {{"url", "https://example.com/"}}), true},
      {request("plugin:opener|open_url", {{"url", "mailto:a@example.com"}}), true},
      {request("plugin:opener|open_url", {{"url", "tel:123"}}), false},
      {request("plugin:opener|open_url", {{"url", "file:///home"}}), false},
      {request("plugin:opener|open_url", {{"url", 5}}), false},
      {request("plugin:opener|open_url"), false},
      {request("plugin:shell|open", {{"path", "http://example.com/"}}), true},
      {request("plugin:shell|open", {{"path", "/home/user/run.sh"}}), false},
      {request("plugin:shell|open", {{"path", "file:///home/user/x.desktop"}}), false},
  };
  for (const auto& [req, allowed] : cases) {
    Answer answer;
    const int before = opened;
    router.dispatch(req, recording(answer));
    EXPECT_EQ(answer.ok, allowed) << req.args.dump();
    // A refusal has to come before the launch, so the difference is 0 for refused requests; a
    // failed answer alone would not prove that nothing was opened.
    EXPECT_EQ(opened - before, allowed ? 1 : 0) << req.args.dump();
  }
}

} // namespace
} // namespace hv
