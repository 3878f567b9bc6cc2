// Screenshots and set-up files: names, folder, file.
#include "hosts/window/screenshot.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include "hosts/picture_files.hpp"

namespace zylo {

namespace {

// More shots than this in one second means something else is wrong.
constexpr int kMostAttempts = 100;

// Opens a file that did not exist yet ("x": fails with EEXIST instead of replacing).
std::FILE* create_new_file(const std::filesystem::path& path) { return std::fopen(path.c_str(), "wbx"); }

std::string write_all(std::FILE* file, const std::vector<std::uint8_t>& bytes) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const int write_errno = errno;
  const bool closed = std::fclose(file) == 0;
  if (written && closed) return "";
  return std::strerror(written ? errno : write_errno);
}

// zylometra-YYYY-MM-DD-HHMMSS, then -2, -3, ... and the extension.
std::string stamped_name(const std::tm& local_time, int attempt, const char* extension) {
  char stamp[64];  // room for any int the fields may hold
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d-%02d%02d%02d", local_time.tm_year + 1900, local_time.tm_mon + 1,
                local_time.tm_mday, local_time.tm_hour, local_time.tm_min, local_time.tm_sec);
  std::string name = std::string("zylometra-") + stamp;
  if (attempt > 1) name += "-" + std::to_string(attempt);
  return name + extension;
}

using FileNamer = std::string (*)(const std::tm& local_time, int attempt);

// Writes `bytes` as a new file in `folder` under the first free name.
ScreenshotResult save_new_file(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& folder,
                               const std::tm& local_time, FileNamer name_of) {
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
    const std::filesystem::path path = folder / name_of(local_time, attempt);
    std::FILE* file = create_new_file(path);
    if (!file && errno == EEXIST) continue;
    if (!file) return {{}, "cannot write " + path.string() + ": " + std::strerror(errno)};
    if (std::string error = write_all(file, bytes); !error.empty()) {
      std::filesystem::remove(path, made);  // no half-written file left behind
      return {{}, "cannot write " + path.string() + ": " + error};
    }
    return {path, ""};
  }
  return {{}, "no free file name in " + folder.string()};
}

}  // namespace

std::string screenshot_file_name(const std::tm& local_time, int attempt) {
  return stamped_name(local_time, attempt, ".png");
}

std::string setup_file_name(const std::tm& local_time, int attempt) {
  return stamped_name(local_time, attempt, ".keys");
}

std::filesystem::path screenshot_folder(const char* pictures_dir, const std::filesystem::path& start_dir) {
  if (!pictures_dir || *pictures_dir == '\0') return start_dir;
  return start_dir / pictures_dir;  // an absolute value replaces start_dir
}

ScreenshotResult save_screenshot(const Screen& s, const std::filesystem::path& folder, const std::tm& local_time) {
  const IndexedFrame frame = picture_frame(s);
  const std::vector<std::uint8_t> png = encode_png(frame, frame_palette(s));
  if (png.empty()) return {{}, "cannot encode the picture"};
  return save_new_file(png, folder, local_time, screenshot_file_name);
}

ScreenshotResult save_setup_file(const std::string& script, const std::filesystem::path& folder,
                                 const std::tm& local_time) {
  return save_new_file(std::vector<std::uint8_t>(script.begin(), script.end()), folder, local_time, setup_file_name);
}

std::string screenshot_title(const ScreenshotResult& result) {
  if (!result.error.empty()) return "ZYLOMETRA - screenshot not saved: " + result.error;
  return "ZYLOMETRA - screenshot saved as " + result.path.string();
}

std::string setup_file_title(const ScreenshotResult& result) {
  if (!result.error.empty()) return "ZYLOMETRA - set-up not saved: " + result.error;
  return "ZYLOMETRA - set-up saved as " + result.path.string();
}

}  // namespace zylo
