// SPDX-License-Identifier: MIT
// Screenshots and set-up files: names, folder, file.
#include "hosts/window/screenshot.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include "hosts/picture_files.hpp"
#include "hosts/svg_picture.hpp"

namespace zylo {

namespace {

// More shots than this in one second means something else is wrong.
constexpr int kMostAttempts = 100;

// Opens a file that did not exist yet ("x": fails with EEXIST instead of replacing).
std::FILE* create_new_file(const std::filesystem::path& path) { return std::fopen(path.c_str(), "wbx"); }

// Takes over `file` and closes it on success and failure alike, so the caller must not use it
// again. An empty `bytes` counts as written: 0 bytes asked for, 0 written.
std::string write_all(std::FILE* file, const std::vector<std::uint8_t>& bytes) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Kept now because fclose may set errno again, and the first failure is the one to report.
  const int write_errno = errno;
  // Buffered bytes may reach the disk only here, so a full disk can show up as a failed close
  // after a good fwrite.
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return "";
  return std::strerror(written ? errno : write_errno);
}

// "" when `folder` is there (made now if missing), else why not: a folder
// that cannot be made is reported as that, not as a file not found in it.
std::string make_folder(const std::filesystem::path& folder) {
  std::error_code error;
  // Checked first so that a plain file in the way gets its own message. If exists itself fails it
  // gives false, and create_directories below reports the reason.
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error))
    return folder.string() + " is not a folder";
  std::filesystem::create_directories(folder, error);
  // The error code decides, not the return value, which is also false when the folder was there
  // already.
  if (error) return "cannot make the folder " + folder.string() + ": " + error.message();
  return "";
}

using FileNamer = std::string (*)(const std::tm& local_time, int attempt);

// Writes `bytes` as a new file in `folder` under the first free name.
ScreenshotResult save_new_file(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& folder,
                               const std::tm& local_time, FileNamer name_of) {
  if (std::string problem = make_folder(folder); !problem.empty()) return {{}, problem, {}};
  // Takes the outcome of the clean-up, which is not looked at: the write error is the one the user
  // is told.
  std::error_code made;
  for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
    const std::filesystem::path path = folder / name_of(local_time, attempt);
    std::FILE* file = create_new_file(path);
    // Only a taken name leads to the next attempt. Other failures, such as a folder without write
    // permission, would come back for each name, so they end the search at once.
    if (!file && errno == EEXIST) continue;
    if (!file) return {{}, "cannot write " + path.string() + ": " + std::strerror(errno), {}};
    if (std::string error = write_all(file, bytes); !error.empty()) {
      std::filesystem::remove(path, made);  // no half-written file left behind
      return {{}, "cannot write " + path.string() + ": " + error, {}};
    }
    return {path, "", {path}};
  }
  return {{}, "no free file name in " + folder.string(), {}};
}

}  // namespace

// Relies on the list for PictureKey::shown having at least one entry; its first ending completes
// the name.
std::string screenshot_file_name(const std::tm& local_time, int attempt) {
  return picture_stem(local_time, attempt) + files_of(PictureKey::shown).front().ending;
}

std::string setup_file_name(const std::tm& local_time, int attempt) {
  return picture_stem(local_time, attempt) + ".keys";
}

// Formats other than png are encoded as SVG, whose text is copied byte for byte. The png is made
// at the shown size, in the rendition the file entry asks for.
std::vector<std::uint8_t> picture_key_bytes(const Screen& s, const PictureKeyFile& file) {
  if (file.format == PictureFormat::png) return picture_png(s, PngSize::shown, file.rendition);
  const std::string svg = encode_svg(s, file.rendition);
  return std::vector<std::uint8_t>(svg.begin(), svg.end());
}

ScreenshotResult save_screenshot(const Screen& s, const std::filesystem::path& folder, const std::tm& local_time,
                                 PictureKey key) {
  const std::vector<PictureKeyFile>& files = files_of(key);
  std::vector<std::vector<std::uint8_t>> contents;
  // All pictures are encoded before the disk is touched, so a failed encoding leaves neither a
  // folder nor a file behind. contents[i] belongs to files[i] in the loop below.
  for (const PictureKeyFile& file : files) {
    contents.push_back(picture_key_bytes(s, file));
    if (contents.back().empty()) return {{}, "cannot encode the picture", {}};
  }
  if (std::string problem = make_folder(folder); !problem.empty()) return {{}, problem, {}};
  std::error_code made;
  // All files of one attempt share a stem. With two files, if the first name is free but the
  // second is taken, the first is written, then removed, and both are tried again under the stem
  // of attempt 2.
  for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
    // Fresh for each attempt, so paths lists only files this attempt created.
    ScreenshotResult result;
    bool taken = false;
    for (size_t i = 0; i < files.size() && !taken && result.error.empty(); ++i) {
      const std::filesystem::path path = folder / (picture_stem(local_time, attempt) + files[i].ending);
      std::FILE* file = create_new_file(path);
      // A taken path is not added to result.paths. The clean-up below deletes what is listed
      // there, so adding it would delete the user's older picture. A file whose write failed is
      // listed, because this attempt created it.
      if (!file && errno == EEXIST) taken = true;
      else if (!file) result.error = "cannot write " + path.string() + ": " + std::strerror(errno);
      else if (std::string error = write_all(file, contents[i]); !error.empty())
        result.error = "cannot write " + path.string() + ": " + error, result.paths.push_back(path);
      else result.paths.push_back(path);
    }
    if (taken || !result.error.empty()) {
      // No half-saved set left behind: the files of this try go again.
      for (const std::filesystem::path& path : result.paths) std::filesystem::remove(path, made);
      // A taken name goes on to the next stem; a real error ends the search, returned without
      // paths because those files have just been removed.
      if (taken) continue;
      return {{}, result.error, {}};
    }
    // Needs a key with at least one file, as front() of an empty list is undefined.
    result.path = result.paths.front();
    return result;
  }
  // Reached only when each of the kMostAttempts stems had a name that was taken.
  return {{}, "no free file name in " + folder.string(), {}};
}

// Shares the naming loop of save_new_file, with setup_file_name choosing the names. An empty
// script still makes a file, of zero bytes.
ScreenshotResult save_setup_file(const std::string& script, const std::filesystem::path& folder,
                                 const std::tm& local_time) {
  return save_new_file(std::vector<std::uint8_t>(script.begin(), script.end()), folder, local_time, setup_file_name);
}

// The error is tested first because a failed result has no path to show. For several files the
// first is given with its folder and the last by name alone, since save_screenshot puts them in
// the same folder.
std::string screenshot_title(const ScreenshotResult& result) {
  if (!result.error.empty()) return "ZYLOMETRA - screenshot not saved: " + result.error;
  if (result.paths.size() > 1)
    return "ZYLOMETRA - pictures for print saved as " + result.paths.front().string() + " and " +
           result.paths.back().filename().string();
  return "ZYLOMETRA - screenshot saved as " + result.path.string();
}

// A lesson is one file, so result.path is enough and paths is not consulted.
std::string lesson_file_title(const ScreenshotResult& result) {
  if (!result.error.empty()) return "ZYLOMETRA - lesson not saved: " + result.error;
  return "ZYLOMETRA - lesson saved as " + result.path.string();
}

}  // namespace zylo
