// Where a player's progress goes when no folder is given.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/sdl/Application.h"
#include "tools/drive/TemporaryFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kSomeoneElse = 65534;

/// Sets an environment variable, or removes it, for as long as it lives.
class Setting {
 public:
  Setting(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied at once, because the pointer from getenv may no longer hold once the variable is set
    // again.
    if (const char* old = std::getenv(name)) old_ = old;
    Put(value);
  }
  // A copy would put the old value back a second time, perhaps after someone has set a new one.
  Setting(const Setting&) = delete;
  ~Setting() { Put(old_); }

 private:
  void Put(const std::optional<std::string>& value) {
    if (value) setenv(name_, value->c_str(), 1);
    if (!value) unsetenv(name_);
  }

  const char* name_;
  std::optional<std::string> old_;
};

class UserDataFolderTest : public testing::Test {
 protected:
  /// The folder chosen without a home, with `root_` as the temporary folder.
  fs::path ChosenWithoutHome() const {
    // The variables are put back when these go out of scope, after UserDataFolder has already
    // given its answer.
    const Setting data("XDG_DATA_HOME", std::nullopt), home("HOME", std::nullopt);
    const Setting temporary("TMPDIR", root_.string());
    return UserDataFolder("game");
  }

  // Stands first because the two paths below are made from it.
  hearthmere::TemporaryFolder temporary_;
  const fs::path root_ = temporary_.Path();
  // The name that is tried first, ending in the user's number: game-1000 for user 1000.
  const fs::path usual_ = root_ / ("game-" + std::to_string(getuid()));
};

TEST_F(UserDataFolderTest, TheSharedTemporaryFolderIsUsedOnlyWhereItIsThePlayersAlone) {
  const auto planted_by_someone_else = [&] {
    fs::create_directory(usual_);
    // Giving a folder to another user takes root's rights on Linux, so this case needs them.
    ASSERT_EQ(chown(usual_.c_str(), kSomeoneElse, kSomeoneElse), 0);
    fs::permissions(usual_, fs::perms::all);
  };
  const auto writable_by = [&](fs::perms others) {
    // Copies `others`, which is gone by the time the case is planted.
    return [&, others] {
      fs::create_directory(usual_);
      // Set apart from the making, where the umask could take away the very rights that the case
      // is about.
      fs::permissions(usual_, fs::perms::owner_all | others);
    };
  };
  const auto a_link_to_the_players_own = [&] {
    // The target is a proper private folder, so the link itself is the one reason to refuse it.
    fs::create_directory(root_ / "elsewhere");
    fs::permissions(root_ / "elsewhere", fs::perms::owner_all);
    fs::create_directory_symlink(root_ / "elsewhere", usual_);
  };
  const auto a_file_in_its_place = [&] { std::ofstream(usual_) << "not a folder"; };
  const struct {
    const char* name;
    std::function<void()> plant;
  } cases[] = {
      {"planted by someone else", planted_by_someone_else},
      {"writable by its group", writable_by(fs::perms::group_all)},
      {"writable by all", writable_by(fs::perms::others_all)},
      {"a link", a_link_to_the_players_own},
      {"a file in its place", a_file_in_its_place},
  };
  for (const auto& [name, plant] : cases) {
    SCOPED_TRACE(name);
    // Starts each case from an empty folder, or what the case before planted would be in the way.
    fs::remove_all(root_);
    fs::create_directory(root_);
    plant();
    const fs::path chosen = ChosenWithoutHome();
    ASSERT_NE(chosen, fs::path());
    EXPECT_NE(chosen, usual_);
    EXPECT_EQ(chosen.parent_path(), root_);
    struct stat status {};
    // lstat looks at the chosen path itself; stat would follow a link and describe its target.
    ASSERT_EQ(lstat(chosen.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_uid, getuid());
    // The mask drops the bits for the kind of file and keeps the rights with the special bits, so
    // the folder must be open to its owner and to nobody else.
    EXPECT_EQ(status.st_mode & 07777, S_IRWXU);
  }
}

TEST_F(UserDataFolderTest, ThePlayersOwnTemporaryFolderIsMadeOnceAndKept) {
  const fs::path first = ChosenWithoutHome();
  EXPECT_EQ(first, usual_);
  EXPECT_EQ(fs::status(first).permissions(), fs::perms::owner_all);
  // The second call meets the folder made by the first and must take it, or progress would be lost
  // from one start to the next.
  EXPECT_EQ(ChosenWithoutHome(), first);
}

}  // namespace
}  // namespace platform
