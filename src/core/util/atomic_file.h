#pragma once

#include <cerrno>
#include <span>
#include <string>
#include <string_view>

// All-or-nothing file replacement: the new content goes into a temporary file beside the target
// and is renamed over it only when every byte was written and flushed to the disk. A failure at
// any step leaves an existing target byte for byte as it was.
namespace rg4 {

class AtomicFile {
 public:
  AtomicFile() = default;
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  ~AtomicFile();  // an uncommitted file is abandoned

  // Starts a new content for path. Returns 0 or an I/O code (io_code.h): IoAccessDenied for
  // something that is no regular file, IoWriteProtected for a file marked read-only.
  int Create(const std::string& path);
  // Appends bytes. After the first failure every later call fails with the same code.
  int Write(std::string_view bytes);
  // Flushes, syncs and renames the content over the target, which keeps the replaced file's
  // mode, owner and group where this user may set them. Returns 0 or an I/O code; on failure
  // (including an earlier failed Write) the target is untouched.
  int Commit();
  // Drops the temporary file; the target is untouched.
  void Abandon();

  bool IsOpen() const { return fd_ >= 0; }
  int Error() const { return error_; }
  const std::string& Target() const { return target_; }

 private:
  int fd_ = -1;
  int error_ = 0;
  long long written_ = 0;
  std::string target_;
  std::string temp_;
};

// Replaces path by bytes through an AtomicFile. Returns 0 or an I/O code.
int SaveFileAtomically(const std::string& path, std::string_view bytes);
// The same for a content given in parts, written one after the other: a writer that builds its
// sections apart needs no joined copy of them.
int SaveFileAtomically(const std::string& path, std::span<const std::string_view> parts);

// While an instance lives, a commit leaves the sync of its folder entry to the end of the scope,
// where each folder is synced once: a job that writes several files into one folder waits for
// the disk once for the folder instead of once per file. Each file's content is still synced
// before its rename, so every file stays all-or-nothing; a crash before the scope ends can only
// lose the renames, leaving the previous files. Scopes nest; the outermost one syncs.
class DeferredFolderSync {
 public:
  DeferredFolderSync();
  ~DeferredFolderSync();
  DeferredFolderSync(const DeferredFolderSync&) = delete;
  DeferredFolderSync& operator=(const DeferredFolderSync&) = delete;
};

// How many folder syncs this process has done (for tests).
long long FolderSyncCount();

// Test hook: while an instance lives, each AtomicFile's writes fail with err once that file holds
// failAfterBytes bytes (the bytes up to the limit are still written, as a full disk would).
class ScopedWriteFailure {
 public:
  explicit ScopedWriteFailure(long long failAfterBytes, int err = ENOSPC);
  ~ScopedWriteFailure();
  ScopedWriteFailure(const ScopedWriteFailure&) = delete;
  ScopedWriteFailure& operator=(const ScopedWriteFailure&) = delete;

 private:
  long long previousLimit_;
  int previousErr_;
};

}  // namespace rg4
