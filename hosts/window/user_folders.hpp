// SPDX-License-Identifier: MIT
#pragma once
// The desktop's folders for the files the window saves, found as
// xdg-user-dir finds them: the environment variable (XDG_PICTURES_DIR,
// XDG_DOCUMENTS_DIR), else its line in user-dirs.dirs (in XDG_CONFIG_HOME,
// else ~/.config), else the home folder. Never the folder the program was
// started from, which is the home folder or a system folder when started
// from a menu, unless there is no home either.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zylo {

enum class UserFolder { pictures, documents };

// "XDG_PICTURES_DIR" or "XDG_DOCUMENTS_DIR".
std::string_view user_folder_variable(UserFolder folder);

// The value of an environment variable, nullptr when it is unset.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The folder named by `variable` in the text of a user-dirs.dirs file: its
// last line VARIABLE="$HOME/..." or VARIABLE="/...", with the home folder
// put in; nothing when no usable line names it.
std::optional<std::filesystem::path> user_dirs_entry(std::string_view user_dirs_text, std::string_view variable,
                                                     const std::filesystem::path& home);

// Where `folder`'s files go. A relative value of the environment variable is
// taken from the home folder.
std::filesystem::path user_folder(UserFolder folder, const EnvironmentLookup& environment,
                                  const std::filesystem::path& start_dir);

}  // namespace zylo
