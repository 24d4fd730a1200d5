/*
 * Checks which addresses the two open commands hand to a launcher, and when the page gets its
 * answer. A call passes from the router through permissions and argument checks to the launcher,
 * which keeps the address and the completion callback. An accepted call therefore stays unanswered
 * until the test runs done_, while a refused one answers at once and launches nothing.
 */
#include "core/open_commands.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace hv {
namespace {

// The real router and permission set, with a launcher that records what it was
// given and finishes when the test says so.
class OpenCommands : public ::testing::Test {
 protected:
  OpenCommands() {
    auto launcher = [this](const std::string& uri, std::function<void(Status)> done) {
      launched_.push_back(uri);
      done_ = std::move(done);
    };
    // Both command sets get the same launcher, so launched_ and done_ show the latest launch
    // whichever command caused it.
    add_opener_commands(router_, launcher);
    add_shell_commands(router_, launcher);
  }

  // The label names the calling window and matters to the outcome; answer_ is reset so that a
  // stale answer cannot pass for a new one.
  void call(const std::string& command, nlohmann::json args, const std::string& label = "main") {
    answer_.reset();
    router_.dispatch(BridgeRequest{command, std::move(args), label, "https://app.halvenrod.test/"},
                     Reply([this](bool ok, const nlohmann::json& value) { answer_.emplace(ok, value); }));
  }

  // Declared before router_, because the router is constructed from it.
  PermissionSet permissions_ = PermissionSet::resolved("halvenrod.test", "dev.local");
  BridgeRouter router_{permissions_};
  std::vector<std::string> launched_;
  std::function<void(Status)> done_;
  std::optional<std::pair<bool, nlohmann::json>> answer_;
};

TEST_F(OpenCommands, InScopeAddressesAnswerWhenTheLaunchFinishes) {
  struct Case {
    std::string command;
    // The argument that carries the address differs: "url" for the opener command, "path" for the
    // shell one.
    std::string field;
    std::string url;
  };
  for (const Case& c : std::vector<Case>{{"plugin:opener|open_url", "url", "https://example.com/a"},
                                         {"plugin:opener|open_url", "url", "mailto:a@example.com"},
                                         {"plugin:shell|open", "path", "http://example.com/b"}}) {
    launched_.clear();
    // The request also names a program under "with", yet the launcher is given the address and
    // nothing else.
    call(c.command, {{c.field, c.url}, {"with", "firefox"}});
    EXPECT_EQ(launched_, std::vector<std::string>{c.url}) << c.command;
    EXPECT_FALSE(answer_.has_value()) << "answered before the launch finished";
    done_(Status::success());
    ASSERT_TRUE(answer_.has_value());
    EXPECT_EQ(*answer_, std::make_pair(true, nlohmann::json(nullptr))) << c.command;
  }
}

TEST_F(OpenCommands, ALaunchFailureAnswersItsText) {
  call("plugin:opener|open_url", {{"url", "https://example.com/a"}});
  // The launch was accepted and failed later, so the page gets a refusal carrying the launcher's
  // own text.
  done_(Status::failure("no application handles https"));
  ASSERT_TRUE(answer_.has_value());
  EXPECT_EQ(*answer_, std::make_pair(false, nlohmann::json("no application handles https")));
}

TEST_F(OpenCommands, RefusedCallsLaunchNothing) {
  struct Case {
    std::string command;
    nlohmann::json args;
    std::string label;
  };
  // Each row fails for a reason of its own kind: a scheme out of scope, a bare path, a window
  // label without the permission, the address under the other command's field name, a number in
  // place of text, or no argument. The "window-1" row uses a web address of the kind that opens
  // from "main", so the label makes the difference.
  const std::vector<Case> cases = {
      {"plugin:opener|open_url", {{"url", "tel:+15550100"}}, "main"},
      {"plugin:opener|open_url", {{"url", "file:///etc/passwd"}}, "main"},
      {"plugin:shell|open", {{"path", "/home/user/run.desktop"}}, "main"},
      {"plugin:shell|open", {{"path", "file:///tmp/x.sh"}}, "meeting-1"},
      {"plugin:opener|open_url", {{"url", "https://example.com/"}}, "window-1"},
      {"plugin:opener|open_url", {{"path", "https://example.com/"}}, "main"},
      {"plugin:opener|open_url", {{"url", 7}}, "main"},
      {"plugin:shell|open", nlohmann::json::object(), "main"},
  };
  for (const Case& c : cases) {
    call(c.command, c.args, c.label);
    ASSERT_TRUE(answer_.has_value()) << c.args;
    EXPECT_FALSE(answer_->first) << c.command << " " << c.args << " from " << c.label;
  }
  // Checked once after the loop, since launched_ is not cleared between cases and a launch by any
  // of them would still be there.
  EXPECT_TRUE(launched_.empty());
}

} // namespace
} // namespace hv
