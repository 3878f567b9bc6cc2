// SPDX-License-Identifier: MIT
#include "hosts/window/user_folders.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace zylo {
namespace {

// Holds the search for a user's picture and document folders to its order of sources. The first
// test gives user_dirs_entry its texts directly, with a home path that need not exist. The fixture
// tests call user_folder through folder(), which looks names up in a map instead of the process's
// environment. Each starts with HOME and an empty .config in a fresh home folder, then adds a file
// or changes variables and asks again, so later checks rest on earlier steps.
TEST(UserDirsEntry, ReadsTheLinesXdgUserDirsWrites) {
  const std::filesystem::path home = "/home/teacher";
  struct Case {
    std::string text;
    // Nullopt means no usable entry; the home folder itself is a real answer, as for "$HOME/".
    std::optional<std::filesystem::path> expected;
  };
  // "$HOMEWORK" is here because a plain prefix match on $HOME would accept it.
  const std::vector<Case> cases = {
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", home / "Pictures"},
      {"# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n"
       "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
       home / "Bilder"},
      {"XDG_PICTURES_DIR=\"/srv/school/pictures\"", "/srv/school/pictures"},  // no line end
      {"  XDG_PICTURES_DIR = \"$HOME/With Spaces\"  \n", home / "With Spaces"},
      {"XDG_PICTURES_DIR=\"$HOME/say \\\"cheese\\\"\"\n", home / "say \"cheese\""},
      {"XDG_PICTURES_DIR=\"$HOME/\"\n", home},  // a folder turned off: the home folder
      {"XDG_PICTURES_DIR=\"$HOME\"\n", home},
      {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"\n", home / "B"},  // the last line wins
      {"XDG_PICTURES_DIR=\"$HOMEWORK\"\n", std::nullopt},
      {"XDG_PICTURES_DIR=\"Pictures\"\n", std::nullopt},  // neither $HOME nor absolute
      {"XDG_PICTURES_DIR=$HOME/Pictures\n", std::nullopt},  // unquoted
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\n", std::nullopt},  // unclosed
      {"#XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", std::nullopt},
      {"XDG_PICTURES_DIRS=\"$HOME/Pictures\"\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(user_dirs_entry(c.text, "XDG_PICTURES_DIR", home), c.expected) << c.text;
}

// A home folder of its own with a user-dirs.dirs, and an environment to match.
class UserFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = std::filesystem::temp_directory_path() / ("zylometra-home-" + std::to_string(::getpid()));
    // A run cut short can leave this folder behind under a reused process id, and an old
    // user-dirs.dirs in it would change the answers.
    std::filesystem::remove_all(home_);
    std::filesystem::create_directories(home_ / ".config");
    environment_ = {{"HOME", home_.string()}};
  }
  void TearDown() override { std::filesystem::remove_all(home_); }
  void write_user_dirs(const std::filesystem::path& config) {
    std::filesystem::create_directories(config);
    // The temporary stream closes at the end of the statement, so the lines are in the file before
    // folder() looks for them.
    std::ofstream(config / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
                                                "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
  }
  std::filesystem::path folder(UserFolder which) const {
    return user_folder(
        which,
        [this](const char* name) {
          const auto found = environment_.find(name);
          // Null for a missing name, as getenv gives, but an empty string for one set to "", so
          // both cases can be tested.
          return found == environment_.end() ? nullptr : found->second.c_str();
        },
        "/started/here");
  }
  std::filesystem::path home_;
  std::map<std::string, std::string> environment_;
};

TEST_F(UserFolders, HomeWithoutAnythingElseNeverTheStartFolder) {
  EXPECT_EQ(folder(UserFolder::pictures), home_);
  EXPECT_EQ(folder(UserFolder::documents), home_);
  environment_.erase("HOME");
  EXPECT_EQ(folder(UserFolder::pictures), "/started/here");  // no home at all
}

TEST_F(UserFolders, UserDirsFileThenTheVariableOverIt) {
  write_user_dirs(home_ / ".config");
  EXPECT_EQ(folder(UserFolder::pictures), home_ / "Bilder");
  EXPECT_EQ(folder(UserFolder::documents), home_ / "Dokumente");
  environment_["XDG_PICTURES_DIR"] = "/srv/pictures";
  environment_["XDG_DOCUMENTS_DIR"] = "";  // empty is unset
  EXPECT_EQ(folder(UserFolder::pictures), "/srv/pictures");
  EXPECT_EQ(folder(UserFolder::documents), home_ / "Dokumente");
  environment_["XDG_PICTURES_DIR"] = "shots";  // relative: from the home folder
  EXPECT_EQ(folder(UserFolder::pictures), home_ / "shots");
}

TEST_F(UserFolders, ConfigFolderFromXdgConfigHomeWhenAbsolute) {
  write_user_dirs(home_ / "elsewhere");
  environment_["XDG_CONFIG_HOME"] = (home_ / "elsewhere").string();
  // $HOME in the file still means the home folder, not the folder the file was found in.
  EXPECT_EQ(folder(UserFolder::pictures), home_ / "Bilder");
  environment_["XDG_CONFIG_HOME"] = "elsewhere";  // relative: ignored, ~/.config holds nothing
  EXPECT_EQ(folder(UserFolder::pictures), home_);
  // XDG_CONFIG_HOME is still relative here, so the lookup goes to ~/.config and meets this folder.
  std::filesystem::create_directories(home_ / ".config" / "user-dirs.dirs");  // a folder, not a file
  EXPECT_EQ(folder(UserFolder::pictures), home_);
}

}  // namespace
}  // namespace zylo
