#pragma once
// Whole-file reads and crash-safe whole-file writes for the few files the game keeps.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng::io {

// What identifies one version of a file on disk: a rewrite by anyone changes at least one of these
// (a rename gives a new inode, any write moves the change time).
struct FileStamp {
  bool exists = false;
  std::uint64_t size = 0;
  std::int64_t mtimeNs = 0;
  std::int64_t ctimeNs = 0;
  std::uint64_t inode = 0;
  std::uint64_t device = 0;
  bool operator==(const FileStamp&) const = default;
};

// The entry at path itself: a symbolic link is stamped as the link, never as what it points to.
FileStamp stamp(const std::string& path);

enum class ReadStatus { ok, missing, tooLarge, failed };

struct ReadResult {
  ReadStatus status = ReadStatus::failed;
  std::string bytes;
  std::string error;  // one line, for failed and tooLarge
  FileStamp stamp;    // of the file that was read (ok and tooLarge)
};

// Reads the whole regular file at path; a file over maxBytes is refused without being read. Anything
// else at path (a symbolic link, a pipe, a device, a socket, a folder) is refused without being opened
// for reading, so a read never blocks on a pipe nor follows a link out of its folder. Files the
// game ships (read-only, and perhaps installed as links) may pass followLinks: a link to a regular
// file is then read.
enum class Links { refuse, follow };
ReadResult readFile(const std::string& path, std::uint64_t maxBytes, Links links = Links::refuse);

// Replaces the file at path with bytes so that a crash or a failure at any point leaves either the
// old file or the new one, never a mix or an empty file: write a temporary file beside it, flush it
// to the disk, rename it over path, then flush the folder. The temporary file gets a new name each
// time, created exclusively and never through a symbolic link, so two writers never share one and a
// link planted beside path redirects nothing. Returns "" on success, otherwise a one-line reason; on
// failure the temporary file is removed and path is untouched.
std::string writeFileAtomic(const std::string& path, std::string_view bytes);

// Renames the entry at path to path + suffix, or, when that name is taken, to path + suffix + "-2",
// "-3", ...: it never replaces anything. Returns the new name, or "" with a one-line reason in why.
std::string moveAside(const std::string& path, const std::string& suffix, std::string* why);

// Removes the plain files and links in folder whose names begin with prefix (what a writer that crashed
// left behind); never a folder, nor what a link points to. Returns how many went.
int removeLeftovers(const std::string& folder, std::string_view prefix);

// "" when a file can be written at path (its folder exists and takes a new file, and whatever is at
// path is a regular file that may be written), else a one-line reason. It writes nothing that stays.
std::string checkWritable(const std::string& path);

// An advisory lock on a folder (flock on the folder itself), held until the object goes away. Every
// program that writes the folder's files takes it first, so two of them never write at once.
class FolderLock {
 public:
  enum class Result { taken, busy, failed };

  FolderLock() = default;
  FolderLock(FolderLock&& other) noexcept : fd_(other.fd_), device_(other.device_), inode_(other.inode_) { other.fd_ = -1; }
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() { release(); }

  // Takes the lock without waiting; busy when another holder has it. why gets a reason for failed.
  Result take(const std::string& folder, std::string* why = nullptr);
  void release();
  bool held() const { return fd_ >= 0; }
  // Held, and on the folder that is at that path now (not on one since removed or replaced).
  bool holds(const std::string& folder) const;

 private:
  int fd_ = -1;
  std::uint64_t device_ = 0, inode_ = 0;
};

}  // namespace eng::io
