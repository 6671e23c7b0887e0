#pragma once

#include <cstdint>
#include <string>
#include <vector>

// File access of the table engine: whole reads, small writes under a lock of the byte range
// they touch, and whole replacement through a temporary file. Errors come back as texts (OEM).
namespace rg4 {

// Tables and indexes larger than this are refused rather than read into memory.
inline constexpr std::uint64_t DbfMaxFileBytes = 256ull << 20;

// The whole file into out; "" or the reason. notFound tells a missing or unreadable file apart.
std::string ReadTableFile(const std::string& path, std::string& out, bool* notFound = nullptr);

// The whole of the open file fd into out; "" or the reason.
std::string ReadOpenFile(int fd, std::string& out);
// Up to length bytes of fd from offset (fewer at the end of the file); "" or the reason.
std::string ReadBytesAt(int fd, std::uint64_t offset, std::size_t length, std::string& out);

struct FilePiece {
  std::uint64_t offset = 0;
  std::string bytes;
};

// Why a change through path must not go ahead: a link on the way there that belongs to neither
// this user nor root (OEM text); "" when there is none.
std::string ForeignLinkOnTheWay(const std::string& path);

// Writes the pieces under a write lock of [lockStart, lockStart + lockLength) (length 0: to the
// end of the file), then truncates the file to truncateTo when that is not 0.
std::string WritePiecesLocked(const std::string& path, const std::vector<FilePiece>& pieces,
                              std::uint64_t lockStart, std::uint64_t lockLength,
                              std::uint64_t truncateTo = 0);

// Writes the pieces into the open file fd (its lock is the caller's); "" or the reason.
std::string WritePiecesTo(int fd, const std::vector<FilePiece>& pieces);

// Replaces the file by bytes: a temporary file beside it, renamed over it once complete. The
// owner, group and mode of an existing file are kept where this user may set them. Without sync
// the bytes are not forced to the disk first (for index files, which can always be built again).
std::string ReplaceTableFile(const std::string& path, const std::string& bytes, bool sync = true);

// True when the file exists and no one may write it by its permission bits (also for root,
// whom access() would let write anyway).
bool FileMarkedReadOnly(const std::string& path);

}  // namespace rg4
