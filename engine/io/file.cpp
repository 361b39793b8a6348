#include "engine/io/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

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

}  // namespace

FileStamp stamp(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return {};
  FileStamp s;
  s.exists = true;
  s.size = static_cast<std::uint64_t>(st.st_size);
  s.mtimeNs = nanoseconds(st.st_mtim);
  s.ctimeNs = nanoseconds(st.st_ctim);
  s.inode = st.st_ino;
  s.device = st.st_dev;
  return s;
}

ReadResult readFile(const std::string& path, std::uint64_t maxBytes) {
  ReadResult r;
  Fd f(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (f.fd < 0) {
    if (errno == ENOENT) {
      r.status = ReadStatus::missing;
      return r;
    }
    r.error = reason("cannot open", path);
    return r;
  }
  struct stat st;
  if (::fstat(f.fd, &st) != 0) {
    r.error = reason("cannot stat", path);
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    r.error = "not a regular file: " + path;
    return r;
  }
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
  // One fixed name: a temporary file left by a crash is simply reused by the next save.
  const std::string temp = path + ".tmp";
  Fd f(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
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

}  // namespace eng::io
