#include <gtest/gtest.h>

#include "core/context.hpp"
#include "core/permissions.hpp"

namespace hv {
namespace {

// The tests' loopback pages must never reach the bridge of a real build.
TEST(ProductPermissions, RefuseLoopbackPages) {
  const PermissionSet& set = generated_context().permissions;
  for (const char* url : {"http://127.0.0.1:47615/", "http://127.0.0.1/", "http://localhost:47615/",
                          "https://127.0.0.1:47616/"}) {
    EXPECT_FALSE(set.origin_allowed(url)) << url;
  }
}

} // namespace
} // namespace hv
