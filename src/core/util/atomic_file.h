#pragma once

#include <sys/types.h>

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

  // Starts a new content for path. A symbolic link at path (and each link it leads to) is
  // followed only when it belongs to this user or to root. Returns 0 or an I/O code (io_code.h):
  // IoAccessDenied for something that is no regular file, IoWriteProtected for a file marked
  // read-only, IoForeignLink for a link of another user's (see LastRefusedLink).
  int Create(const std::string& path);
  // Appends bytes. After the first failure every later call fails with the same code.
  int Write(std::string_view bytes);
  // Flushes, syncs and renames the content over the target, which keeps the replaced file's
  // mode and group when the file was this user's (see TakeOverFileAttributes) (inside a
  // CommitTogether scope: readies the file for the scope's Finish). Returns 0 or an I/O code; on
  // failure (including an earlier failed Write) the target is untouched.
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

// While an instance lives, AtomicFile::Commit only readies a file: its content is complete and
// on its way to the disk, and Commit returns 0. Finish() then syncs every readied file, renames
// each over its target in the order they were readied and syncs each folder once, so a job that
// writes several files waits for the disk about once instead of once per file and step. Nothing
// is renamed unless every file synced; a file not renamed (no Finish, a failure) leaves its
// target as it was. Scopes nest; the outermost one collects the files.
class CommitTogether {
 public:
  CommitTogether();
  ~CommitTogether();  // files still readied are abandoned
  CommitTogether(const CommitTogether&) = delete;
  CommitTogether& operator=(const CommitTogether&) = delete;

  // Returns 0 or the I/O code of the first failure; FailedTarget() then names its file. An inner
  // scope's Finish leaves the files to the outer one and returns 0.
  int Finish();
  const std::string& FailedTarget() const { return failedTarget_; }

 private:
  bool outermost_;
  std::string failedTarget_;
};

// A link whose owner may steer this user's saves: this user, or root (who can write anything
// anyway).
bool LinkOwnerTrusted(uid_t owner);

// The link a save refused last (IoForeignLink) and its owner.
struct RefusedLink {
  std::string link;
  uid_t owner = 0;
};
const RefusedLink& LastRefusedLink();

// The user name of uid with its number, "nobody (uid 65534)"; "uid N" for a number without a name.
std::string OwnerName(uid_t uid);

// The message for a save refused at a link of another user's (IoForeignLink): it names the link
// and its owner (display text).
std::string RefusedLinkText();

// The one wording, in every job and dialog, of a file that could not be written because the
// disk is full: "<path>: no space left on the device" (display text).
std::string NoSpaceText(std::string_view path);
// "<path>: " and the reason a write with this I/O code failed (display text); a full disk in the
// wording of NoSpaceText, a refused link as RefusedLinkText.
std::string FileWriteFailureText(std::string_view path, int ioCode);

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
