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

FileStamp stamp(const std::string& path);

enum class ReadStatus { ok, missing, tooLarge, failed };

struct ReadResult {
  ReadStatus status = ReadStatus::failed;
  std::string bytes;
  std::string error;  // one line, for failed and tooLarge
};

// Reads the whole regular file at path; a file over maxBytes is refused without being read.
ReadResult readFile(const std::string& path, std::uint64_t maxBytes);

// Replaces the file at path with bytes so that a crash or a failure at any point leaves either the
// old file or the new one, never a mix or an empty file: write a temporary file beside it, flush it
// to the disk, rename it over path, then flush the folder. The temporary file is path + ".tmp". Returns "" on success, otherwise a
// one-line reason; on failure the temporary file is removed and path is untouched.
std::string writeFileAtomic(const std::string& path, std::string_view bytes);

}  // namespace eng::io
