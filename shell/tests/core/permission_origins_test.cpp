#include <gtest/gtest.h>

#include "core/context.hpp"
#include "core/permissions.hpp"

namespace hv {
namespace {

TEST(TestOrigin, LetsExactlyThatOriginThrough) {
  PermissionSet set = PermissionSet::resolved("halvenrod.test", "dev.local");
  ASSERT_TRUE(set.add_test_origin("http://127.0.0.1:47615"));
  const std::vector<std::pair<std::string, bool>> cases = {
      {"http://127.0.0.1:47615/", true},
      {"http://127.0.0.1:47615/some/page?x=1", true},
      {"http://127.0.0.1:47616/", false},
      {"http://127.0.0.1/", false},
      {"https://127.0.0.1:47615/", false},
      {"http://localhost:47615/", false},
      {"http://127.0.0.1:47615.evil.example/", false},
      {"https://app.halvenrod.test/", true},
  };
  for (const auto& [url, allowed] : cases) {
    EXPECT_EQ(set.origin_allowed(url), allowed) << url;
  }
  EXPECT_FALSE(set.add_test_origin("not a url"));
  EXPECT_FALSE(set.add_test_origin("mailto:x@example.com"));
}

TEST(TestOrigin, TheProductConfigurationHasNone) {
  const PermissionSet& set = generated_context().permissions;
  for (const char* url : {"http://127.0.0.1:47615/", "http://127.0.0.1/", "http://localhost:47615/"}) {
    EXPECT_FALSE(set.origin_allowed(url)) << url;
  }
}

} // namespace
} // namespace hv
