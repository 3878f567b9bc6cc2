// SPDX-License-Identifier: MIT
// Writing the files of a scripted run.
#include "hosts/snap/run_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iterator>

namespace zylo {

PathLook look_at(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {PathKind::missing, 0};
    return {PathKind::unknown, errno};
  }
  switch (status.st_mode & S_IFMT) {
    case S_IFREG: return {PathKind::regular_file, 0};
    case S_IFLNK: return {PathKind::symbolic_link, 0};
    case S_IFDIR: return {PathKind::folder, 0};
    case S_IFIFO: return {PathKind::fifo, 0};
    case S_IFCHR:
    case S_IFBLK: return {PathKind::device, 0};
    case S_IFSOCK: return {PathKind::socket, 0};
    default: return {PathKind::unknown, 0};
  }
}

std::string_view kind_words(PathKind kind) {
  switch (kind) {
    case PathKind::missing: return "missing";
    case PathKind::regular_file: return "a regular file";
    case PathKind::symbolic_link: return "a symbolic link";
    case PathKind::folder: return "a folder";
    case PathKind::fifo: return "a FIFO (named pipe)";
    case PathKind::device: return "a device";
    case PathKind::socket: return "a socket";
    case PathKind::unknown: break;
  }
  return "a file of an unknown kind";
}

namespace {

std::filesystem::path folder_of(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// A new file beside `path`, under a name no file has (the process id and a
// count, hidden, so a run that is killed leaves nothing that looks like a
// picture, and short, so that any name that fits the folder has one); -1
// with errno when none can be made.
int create_beside(const std::filesystem::path& path, std::filesystem::path& temporary) {
  constexpr int kAttempts = 100;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    temporary = folder_of(path) / (".zylometra-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".part");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Writes the pieces one after the other; 0 or the errno of the failure.
int write_pieces(int fd, std::initializer_list<std::span<const std::uint8_t>> list) {
  iovec pieces[2];  // a head and a body at most
  int count = 0;
  for (std::span<const std::uint8_t> piece : list) {
    if (count == static_cast<int>(std::size(pieces))) break;
    if (!piece.empty()) pieces[count++] = iovec{const_cast<std::uint8_t*>(piece.data()), piece.size()};
  }
  int first = 0;  // the first piece not yet written in full
  while (first < count) {
    const ssize_t written = ::writev(fd, pieces + first, count - first);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    for (size_t left = static_cast<size_t>(written); first < count && left > 0;) {
      const size_t step = left < pieces[first].iov_len ? left : pieces[first].iov_len;
      pieces[first].iov_base = static_cast<char*>(pieces[first].iov_base) + step;
      pieces[first].iov_len -= step;
      left -= step;
      if (pieces[first].iov_len == 0) ++first;
    }
  }
  return 0;
}

std::string spare_key(const std::filesystem::path& path) {
  return folder_of(path).string() + '\0' + path.extension().string();
}

// Where the file is written before it takes its name: over the spare of its
// kind when there is one, else in a new file. -1 with errno when neither can
// be opened; `old_size` is what the file held before.
int open_temporary(RunOutput& run, const std::filesystem::path& path, std::filesystem::path& temporary,
                   off_t& old_size) {
  old_size = 0;
  if (const auto spare = run.spares.find(spare_key(path)); spare != run.spares.end()) {
    temporary = spare->second;
    run.spares.erase(spare);
    // Only a regular file of ours is written over; anything else put there is left alone.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1) {
      old_size = status.st_size;
      return fd;
    }
    if (fd >= 0) ::close(fd);
  }
  return create_beside(path, temporary);
}

// Gives the finished file its name; 0 or the errno. Where no file of the run
// had the name, one that is there now (made while the run went on) is kept
// unless the run may replace it. A regular file that is replaced is swapped
// with the finished one and kept as the spare of its kind.
int put_in_place(RunOutput& run, const std::filesystem::path& temporary, const std::filesystem::path& path,
                 bool replace) {
  if (!replace) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // A file system that cannot rename so: the check before the run stands.
    if (errno != EINVAL && errno != ENOSYS) return errno;
  } else if (look_at(path).kind == PathKind::regular_file &&
             ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
    struct stat old {};
    if (::lstat(temporary.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
      // A file with another name as well is not written over: the other name keeps it.
      if (old.st_nlink == 1) run.spares[spare_key(path)] = temporary;
      else ::unlink(temporary.c_str());
      return 0;
    }
    // Something else was put at the name meanwhile: it goes back.
    ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE);
    return EBUSY;
  }
  return ::rename(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
}

std::string size_words(std::uint64_t bytes) {
  if (bytes % (std::uint64_t{1} << 30) == 0) return std::to_string(bytes >> 30) + " GiB";
  return std::to_string(bytes) + " bytes";
}

std::string over_budget(const RunOutput& run, const std::filesystem::path& path) {
  return "the run's files would pass " + size_words(run.byte_budget) + " with " + path.string() +
         ": the run stops here, keeping the files written before";
}

}  // namespace

std::string write_run_file(RunOutput& run, const std::filesystem::path& path,
                           std::initializer_list<std::span<const std::uint8_t>> pieces, std::string_view role) {
  std::uint64_t size = 0;
  for (std::span<const std::uint8_t> piece : pieces) size += piece.size();
  if (run.bytes_written + size > run.byte_budget) return over_budget(run, path);
  const std::string cannot = "cannot write " + std::string(role) + path.string() + ": ";

  std::filesystem::path temporary;
  off_t old_size = 0;
  const int fd = open_temporary(run, path, temporary, old_size);
  if (fd < 0) return cannot + "the folder " + folder_of(path).string() + ": " + std::strerror(errno);
  int error = write_pieces(fd, pieces);
  // Written over a longer file: the rest goes.
  if (error == 0 && old_size > static_cast<off_t>(size) && ::ftruncate(fd, static_cast<off_t>(size)) != 0)
    error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) error = put_in_place(run, temporary, path, run.may_replace || run.written.contains(path.string()));
  if (error != 0) {
    ::unlink(temporary.c_str());
    if (error == EEXIST) return cannot + "a file of that name was made while the run went on (--force writes over it)";
    if (error == EISDIR) return cannot + "it is a folder";
    if (error == EBUSY) return cannot + "it was changed while the run wrote it";
    return cannot + std::strerror(error);
  }
  run.bytes_written += size;
  run.written.insert(path.string());
  return "";
}

std::string make_folder(const std::filesystem::path& dir) {
  const std::string cannot = "cannot make the folder " + dir.string() + ": ";
  std::filesystem::path so_far;
  for (const std::filesystem::path& part : dir) {
    so_far /= part;
    if (part.empty() || ::mkdir(so_far.c_str(), 0777) == 0 || errno == EEXIST) continue;
    const int error = errno;
    return cannot + (so_far == dir ? "" : "making " + so_far.string() + ": ") + std::strerror(error);
  }
  struct stat status {};  // a link to a folder is a folder here: the user named it
  if (::stat(dir.c_str(), &status) != 0) return cannot + std::strerror(errno);
  if (!S_ISDIR(status.st_mode)) return cannot + "it is " + std::string(kind_words(look_at(dir).kind));
  return "";
}

void discard_spares(RunOutput& run) {
  for (const auto& [key, path] : run.spares) ::unlink(path.c_str());
  run.spares.clear();
}

std::string write_picture_files(RunOutput& run, const Screen& s, const std::filesystem::path& dir,
                                std::string_view name, const PictureOptions& options) {
  EncodedPicture picture;
  encode_picture(s, options, picture);
  if (!picture.problem.empty()) return picture.problem + ": " + (dir / name).string();
  const std::vector<PictureFile> files = files_of(picture, options);
  std::uint64_t size = 0;
  for (const PictureFile& file : files) size += file.size();
  const std::string base(name);
  // A picture is written whole or not at all.
  if (run.bytes_written + size > run.byte_budget) return over_budget(run, dir / (base + "." + std::string(files[0].extension)));
  for (const PictureFile& file : files)
    if (std::string error = write_run_file(run, dir / (base + "." + std::string(file.extension)), {file.head, file.body});
        !error.empty())
      return error;
  return "";
}

}  // namespace zylo
