/*
 * Sends notification commands through a real router and permission set, with a recording function
 * in place of the notification server. That function keeps the notice and its completion callback,
 * so a test decides when and how the server answers. Permission queries and refusals answer during
 * the dispatch, while a valid notice answers only once the callback has run.
 */
#include "core/notification_commands.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace hv {
namespace {

class NotificationCommands : public ::testing::Test {
 protected:
  NotificationCommands() {
    add_notification_commands(router_, [this](const Notice& notice, std::function<void(Status)> done) {
      shown_.push_back(notice);
      done_ = std::move(done);
    });
  }

  // Clears the previous answer first, so one found afterwards belongs to this call. An empty
  // answer_ means the command is still waiting.
  void call(const std::string& command, nlohmann::json args = nlohmann::json::object()) {
    answer_.reset();
    router_.dispatch(BridgeRequest{command, std::move(args), "main", "https://app.halvenrod.test/"},
                     Reply([this](bool ok, const nlohmann::json& value) { answer_.emplace(ok, value); }));
  }

  // Must stay declared before router_, which is built from it, since members are initialised in
  // the order of declaration.
  PermissionSet permissions_ = PermissionSet::resolved("halvenrod.test", "dev.local");
  BridgeRouter router_{permissions_};
  std::vector<Notice> shown_;
  std::function<void(Status)> done_;
  std::optional<std::pair<bool, nlohmann::json>> answer_;
};

TEST_F(NotificationCommands, PermissionIsAlwaysGranted) {
  const std::vector<std::pair<std::string, nlohmann::json>> cases = {
      {"plugin:notification|is_permission_granted", true},
      {"plugin:notification|request_permission", "granted"},
      {"plugin:notification|permission_state", "granted"},
  };
  for (const auto& [command, value] : cases) {
    call(command);
    ASSERT_TRUE(answer_.has_value()) << command;
    EXPECT_EQ(*answer_, std::make_pair(true, value)) << command;
  }
}

TEST_F(NotificationCommands, NotifyAndShowAnswerWhenTheServerHasAnswered) {
  for (const std::string command : {"plugin:notification|notify", "plugin:notification|show"}) {
    shown_.clear();
    call(command, {{"title", "Hello"}, {"body", "<b>x</b> & y"}});
    // Asserted before the index below, which would be undefined on an empty list.
    ASSERT_EQ(shown_.size(), 1U) << command;
    EXPECT_EQ(shown_[0].title, "Hello");
    EXPECT_EQ(shown_[0].body, "<b>x</b> & y") << "escaping belongs to the server's side";
    // The notice has been handed over but the server has not answered, so the page must not have
    // been told of success yet.
    EXPECT_FALSE(answer_.has_value());
    done_(Status::success());
    EXPECT_EQ(*answer_, std::make_pair(true, nlohmann::json(nullptr))) << command;
  }
  call("plugin:notification|notify", {{"title", "Hello"}});
  // The server's error text must reach the page word for word, as a refused answer.
  done_(Status::failure("The name org.freedesktop.Notifications was not provided"));
  EXPECT_EQ(*answer_,
            std::make_pair(false, nlohmann::json("The name org.freedesktop.Notifications was not provided")));
}

TEST_F(NotificationCommands, MalformedNoticesAreRefusedBeforeTheServer) {
  // In turn: no arguments, a title that is not a string, no title, and a body that is not a
  // string. Each must be answered at once, because no completion callback will come for it.
  for (const nlohmann::json& args :
       {nlohmann::json::object(), nlohmann::json{{"title", 3}}, nlohmann::json{{"body", "no title"}},
        nlohmann::json{{"title", "t"}, {"body", {"x"}}}}) {
    call("plugin:notification|notify", args);
    ASSERT_TRUE(answer_.has_value()) << args;
    EXPECT_FALSE(answer_->first) << args;
  }
  EXPECT_TRUE(shown_.empty());
}

TEST_F(NotificationCommands, CommandsWithoutMeaningHereAreNotSupported) {
  // Each of these gets the one fixed refusal text, so a page receives an answer instead of waiting
  // for a reply that would not come.
  for (const std::string command :
       {"plugin:notification|batch", "plugin:notification|cancel", "plugin:notification|create_channel",
        "plugin:notification|get_active", "plugin:notification|register_action_types",
        "plugin:notification|check_permissions"}) {
    call(command);
    ASSERT_TRUE(answer_.has_value()) << command;
    EXPECT_EQ(*answer_, std::make_pair(false, nlohmann::json(std::string(kNotSupported)))) << command;
  }
}

} // namespace
} // namespace hv
