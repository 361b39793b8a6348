#include "engine/io/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace eng::io {

namespace {

std::string reason(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// Closes the descriptor on every path out of a function.
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  int release() {
    int f = fd;
    fd = -1;
    return f;
  }
};

bool writeAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Makes the rename itself durable. Some file systems refuse fsync on a folder; the rename has
// already happened then, so that is not a failed save.
void flushFolder(const std::string& folder) {
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.fd >= 0) ::fsync(dir.fd);
}

std::int64_t nanoseconds(const timespec& t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; }

FileStamp stampOf(const struct stat& st) {
  FileStamp s;
  s.exists = true;
  s.size = static_cast<std::uint64_t>(st.st_size);
  s.mtimeNs = nanoseconds(st.st_mtim);
  s.ctimeNs = nanoseconds(st.st_ctim);
  s.inode = st.st_ino;
  s.device = st.st_dev;
  return s;
}

// What an entry that is not a regular file is, in words for a message.
const char* kindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string notRegular(mode_t mode, const std::string& path) {
  return std::string("not a regular file (") + kindOf(mode) + "): " + path;
}

// A name for a temporary file beside path that nobody else is using. The process id keeps two
// processes forked from one apart even though they carry on with the same generator.
std::string temporaryName(const std::string& path) {
  static std::mt19937_64 rng([] {
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device() ^ std::uint64_t(::getpid()) ^
           std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  }());
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = path + ".tmp-" + std::to_string(::getpid()) + "-";
  std::uint64_t bits = rng();
  for (int k = 0; k < 10; ++k, bits /= 36) name += kLetters[bits % 36];
  return name;
}

}  // namespace

FileStamp stamp(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return {};
  return stampOf(st);
}

ReadResult readFile(const std::string& path, std::uint64_t maxBytes, Links links) {
  ReadResult r;
  const bool follow = links == Links::follow;
  // Look before opening: opening a pipe or a device can block or act on the device.
  struct stat st;
  if ((follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0) {
    if (errno == ENOENT) {
      r.status = ReadStatus::missing;
      return r;
    }
    r.error = reason("cannot look at", path);
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    r.error = notRegular(st.st_mode, path);
    return r;
  }
  // The entry can be swapped between the look and the open: the open itself neither follows a link
  // nor waits on a pipe, and what it opened is checked again.
  Fd f(::open(path.c_str(), O_RDONLY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW) | O_NONBLOCK | O_NOCTTY));
  if (f.fd < 0) {
    if (errno == ENOENT) {
      r.status = ReadStatus::missing;
      return r;
    }
    r.error = errno == ELOOP ? notRegular(S_IFLNK, path) : reason("cannot open", path);
    return r;
  }
  if (::fstat(f.fd, &st) != 0) {
    r.error = reason("cannot stat", path);
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    r.error = notRegular(st.st_mode, path);
    return r;
  }
  r.stamp = stampOf(st);
  if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
    r.status = ReadStatus::tooLarge;
    r.error = "file too large (" + std::to_string(st.st_size) + " bytes): " + path;
    return r;
  }
  r.bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  // The file can grow between fstat and read: read on to the true end, still never past maxBytes.
  char more[4096];
  for (;;) {
    const bool inBuffer = got < r.bytes.size();
    char* dst = inBuffer ? r.bytes.data() + got : more;
    const std::size_t room = inBuffer ? r.bytes.size() - got : sizeof more;
    const ssize_t n = ::read(f.fd, dst, room);
    if (n < 0) {
      if (errno == EINTR) continue;
      r.error = reason("cannot read", path);
      r.bytes.clear();
      return r;
    }
    if (n == 0) break;
    if (!inBuffer) {
      if (got + static_cast<std::size_t>(n) > maxBytes) {
        r.status = ReadStatus::tooLarge;
        r.error = "file too large: " + path;
        r.bytes.clear();
        return r;
      }
      r.bytes.append(more, static_cast<std::size_t>(n));
    }
    got += static_cast<std::size_t>(n);
  }
  r.bytes.resize(got);
  r.status = ReadStatus::ok;
  return r;
}

std::string writeFileAtomic(const std::string& path, std::string_view bytes) {
  // A new name every time, made only if nothing (not even a dangling link) has it yet.
  std::string temp;
  Fd f(-1);
  for (int attempt = 0; attempt < 100 && f.fd < 0; ++attempt) {
    temp = temporaryName(path);
    f.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (f.fd < 0 && errno != EEXIST) break;
  }
  if (f.fd < 0) return reason("cannot create a temporary file for", path);
  std::string failure;
  if (!writeAll(f.fd, bytes)) {
    failure = reason("cannot write", temp);
  } else if (::fsync(f.fd) != 0) {
    failure = reason("cannot flush", temp);
  } else if (::close(f.release()) != 0) {
    failure = reason("cannot close", temp);
  } else if (::rename(temp.c_str(), path.c_str()) != 0) {
    failure = reason("cannot replace", path);
  }
  if (!failure.empty()) {
    ::unlink(temp.c_str());
    return failure;
  }
  flushFolder(folderOf(path));
  return {};
}

std::string moveAside(const std::string& path, const std::string& suffix, std::string* why) {
  for (int k = 1; k <= 1000; ++k) {
    const std::string target = path + suffix + (k == 1 ? std::string() : "-" + std::to_string(k));
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
      flushFolder(folderOf(path));
      return target;
    }
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) break;
    // A file system without a no-replace rename: a new hard link never replaces anything either.
    if (::link(path.c_str(), target.c_str()) == 0) {
      if (::unlink(path.c_str()) != 0) {
        const std::string failure = reason("cannot move aside", path);
        ::unlink(target.c_str());
        if (why) *why = failure;
        return {};
      }
      flushFolder(folderOf(path));
      return target;
    }
    if (errno == EEXIST) continue;
    break;
  }
  if (why) *why = reason("cannot move aside", path);
  return {};
}

int removeLeftovers(const std::string& folder, std::string_view prefix) {
  std::error_code ec;
  int removed = 0;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const auto status = it->symlink_status(ec);
    if (ec) break;
    if (!std::filesystem::is_regular_file(status) && !std::filesystem::is_symlink(status)) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

std::string checkWritable(const std::string& path) {
  const std::string folder = folderOf(path);
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0) return reason("cannot use the folder", folder);
  if (!S_ISDIR(st.st_mode)) return "not a folder: " + folder;
  if (::lstat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return notRegular(st.st_mode, path);
    Fd f(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));  // no truncation
    if (f.fd < 0) return reason("cannot write", path);
  }
  // A file is made beside path (as a careful writer does before renaming it over path) and removed.
  const std::string probe = temporaryName(path);
  Fd f(::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (f.fd < 0) return reason("cannot write into the folder", folder);
  ::unlink(probe.c_str());
  return {};
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = other.fd_;
    device_ = other.device_;
    inode_ = other.inode_;
    other.fd_ = -1;
  }
  return *this;
}

FolderLock::Result FolderLock::take(const std::string& folder, std::string* why) {
  release();
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.fd < 0) {
    if (why) *why = reason("cannot open the folder", folder);
    return Result::failed;
  }
  if (::flock(dir.fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return Result::busy;
    if (why) *why = reason("cannot lock the folder", folder);
    return Result::failed;
  }
  struct stat st;
  if (::fstat(dir.fd, &st) != 0) {
    if (why) *why = reason("cannot stat", folder);
    return Result::failed;
  }
  device_ = st.st_dev;
  inode_ = st.st_ino;
  fd_ = dir.release();
  return Result::taken;
}

void FolderLock::release() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor drops the lock
  fd_ = -1;
}

bool FolderLock::holds(const std::string& folder) const {
  if (fd_ < 0) return false;
  struct stat st;
  return ::stat(folder.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_;
}

}  // namespace eng::io
