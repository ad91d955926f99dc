/*
 * Checks how the data directory is chosen from the environment and when it is created. The
 * environment belongs to the whole process, so each change goes through a scoped guard that puts
 * the old state back.
 */
#include "engine/io/paths.h"
#include "support/test_app.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using engine::Paths;

namespace {
// Sets (or unsets) an environment variable for one scope.
class ScopedEnv {
public:
  ScopedEnv(const char *name, const char *value) : name_(name) {
    // Copied, because the pointer getenv returns may not survive the setenv below.
    if (const char *old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

private:
  // Only the pointer is kept, so the name must outlive the guard, as a literal does.
  const char *name_;
  std::optional<std::string> old_;
};
} // namespace

TEST(IoPaths, TheDefaultDataDirFollowsXdgDataHomeWhenItIsAbsolute) {
  struct Case {
    const char *xdg;
    const char *expected;
  };
  const Case cases[] = {
      {"/srv/data", "/srv/data/stickerbook"},
      {nullptr, "/home/player/.local/share/stickerbook"},
      {"", "/home/player/.local/share/stickerbook"},
      {"relative/data", "/home/player/.local/share/stickerbook"},
  };
  ScopedEnv home("HOME", "/home/player");
  for (const Case &c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(Paths::DefaultDataDir(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(IoPaths, TheDataDirIsCreatedOnFirstUse) {
  testsupport::TempDir dir;
  const fs::path data = dir.path() / "fresh" / "install";
  Paths::SetDataDir(data);
  // Setting the path touches no disk; asking for it creates both missing levels.
  EXPECT_FALSE(fs::exists(data));
  EXPECT_EQ(Paths::DataDir(), data);
  EXPECT_TRUE(fs::is_directory(data));
}
