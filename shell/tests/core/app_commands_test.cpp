/*
 * Tests the app, image, resource and path commands by sending requests through a real router, as a
 * page would. The fixture registers the commands against a small made-up context, and its helper
 * turns the reply callback into a plain return value. State lasts for one test: handles made by
 * one call can be used by later calls in the same test, since they share the fixture's registry.
 */
#include "core/app_commands.hpp"

#include <gtest/gtest.h>

namespace hv {
namespace {

class AppCommands : public ::testing::Test {
 protected:
  AppCommands() {
    // The values are distinct so that a getter returning the wrong field shows up. The icon is 2
    // by 1 pixels at four bytes each, hence eight bytes.
    context_.config.product_name = "Halvenrod";
    context_.config.version = "3.1.56";
    context_.config.identifier = "com.halvenrod.desktop";
    context_.default_window_icon = Image{2, 1, {1, 2, 3, 4, 5, 6, 7, 8}};
    add_app_commands(router_, context_, resources_);
  }

  // Runs one command from a permitted page and answers (ok, value).
  std::pair<bool, nlohmann::json> call(const std::string& command,
                                       nlohmann::json args = nlohmann::json::object(),
                                       const std::string& label = "main") {
    // The starting value marks a command that never replied: it reads as a failure with a telling
    // text, not as a success.
    std::pair<bool, nlohmann::json> answer{false, "unanswered"};
    // The reply writes into a local variable by reference, so this helper suits only commands that
    // answer before dispatch returns.
    router_.dispatch(BridgeRequest{command, std::move(args), label, "https://dev.local:3000/"},
                     Reply([&](bool ok, const nlohmann::json& value) {
                       answer = {ok, value};
                     }));
    return answer;
  }

  // Declared before the router, which is constructed from it; members are initialized in
  // declaration order.
  PermissionSet permissions_ = PermissionSet::resolved("halvenrod.test", "dev.local");
  BridgeRouter router_{permissions_};
  AppContext context_;
  ResourceRegistry resources_;
};

TEST_F(AppCommands, IdentityGetters) {
  EXPECT_EQ(call("plugin:app|name"), std::make_pair(true, nlohmann::json("Halvenrod")));
  EXPECT_EQ(call("plugin:app|version"), std::make_pair(true, nlohmann::json("3.1.56")));
  EXPECT_EQ(call("plugin:app|identifier"), std::make_pair(true, nlohmann::json("com.halvenrod.desktop")));
}

TEST_F(AppCommands, ImagesRoundTripWithinOneWindow) {
  const auto [icon_ok, icon] = call("plugin:app|default_window_icon");
  ASSERT_TRUE(icon_ok);
  EXPECT_EQ(call("plugin:image|size", {{"rid", icon}}).second, (nlohmann::json{{"width", 2}, {"height", 1}}));
  EXPECT_EQ(call("plugin:image|rgba", {{"rid", icon}}).second, (nlohmann::json{1, 2, 3, 4, 5, 6, 7, 8}));

  const auto [made_ok, made] =
      call("plugin:image|new", {{"rgba", {9, 9, 9, 255}}, {"width", 1}, {"height", 1}});
  ASSERT_TRUE(made_ok);
  // A second image gets a handle of its own while the first is still open.
  EXPECT_NE(made, icon);
  EXPECT_EQ(call("plugin:image|rgba", {{"rid", made}}).second, (nlohmann::json{9, 9, 9, 255}));

  // Another window's page cannot use this window's handles.
  EXPECT_FALSE(call("plugin:image|rgba", {{"rid", made}}, "meeting-1").first);
  // Closing works once: afterwards the handle can be neither read nor closed again.
  EXPECT_TRUE(call("plugin:resources|close", {{"rid", made}}).first);
  EXPECT_FALSE(call("plugin:image|rgba", {{"rid", made}}).first);
  EXPECT_FALSE(call("plugin:resources|close", {{"rid", made}}).first);
}

TEST_F(AppCommands, BadImagesAndPathsAreRefused) {
  // In order: three bytes where a 1 by 1 image needs four, a zero width, a missing height, and
  // pixels given as a string instead of an array.
  const std::vector<nlohmann::json> bad = {
      {{"rgba", {1, 2, 3}}, {"width", 1}, {"height", 1}},
      {{"rgba", {1, 2, 3, 4}}, {"width", 0}, {"height", 4}},
      {{"rgba", {1, 2, 3, 4}}, {"width", 1}},
      {{"rgba", "abcd"}, {"width", 1}, {"height", 1}},
  };
  for (const auto& args : bad)
    EXPECT_FALSE(call("plugin:image|new", args).first) << args.dump();
  EXPECT_EQ(call("plugin:image|from_path", {{"path", "/etc/passwd"}}),
            std::make_pair(false, nlohmann::json(std::string(kNotPermitted))));
}

TEST_F(AppCommands, PathArithmetic) {
  // The extension comes back without its dot and is the last one only, so "report.tar.gz" gives
  // "gz". Joining "/a", "b" and "../c" makes "/a/b/../c", which normalizes to "/a/c".
  const std::vector<std::tuple<std::string, nlohmann::json, nlohmann::json>> cases = {
      {"basename", {{"path", "/a/b/report.pdf"}}, "report.pdf"},
      {"basename", {{"path", "/a/b/report.pdf"}, {"ext", ".pdf"}}, "report"},
      {"dirname", {{"path", "/a/b/report.pdf"}}, "/a/b"},
      {"extname", {{"path", "/a/b/report.tar.gz"}}, "gz"},
      {"extname", {{"path", "/a/b/README"}}, ""},
      {"is_absolute", {{"path", "/a"}}, true},
      {"is_absolute", {{"path", "a/b"}}, false},
      {"normalize", {{"path", "/a/./b/../c"}}, "/a/c"},
      {"join", {{"paths", {"/a", "b", "../c"}}}, "/a/c"},
  };
  for (const auto& [command, args, expected] : cases) {
    EXPECT_EQ(call("plugin:path|" + command, args), std::make_pair(true, expected)) << command << args.dump();
  }
  // A call without its path argument must be answered as a failure, not crash or stay silent.
  EXPECT_FALSE(call("plugin:path|basename").first);
}

} // namespace
} // namespace hv
