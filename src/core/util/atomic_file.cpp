#include "core/util/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "core/util/file_attributes.h"
#include "core/util/io_code.h"
#include "core/util/part_files.h"
#include "core/util/paths.h"

namespace rg4 {

namespace {

namespace fs = std::filesystem;

long long g_fail_after = -1;  // test hook; negative: off
int g_fail_err = ENOSPC;

// The link refused last, for the message that names it.
RefusedLink g_refused;

// Hops through symbolic links before the name counts as a loop, as the kernel's limit.
constexpr int MaxLinkHops = 40;

// A symbolic link at the output's name is followed, so that the file it names is replaced and
// not the link, but only a link of this user's own or root's: in a folder others may write, a
// link planted by another user would turn this user's save into a write to any file the user
// may write. The links of a chain are checked one by one. Returns the path to replace, or ""
// with g_refused filled when a link belongs to somebody else.
std::string ResolveTarget(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < MaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    if (!LinkOwnerTrusted(st.st_uid)) {
      g_refused = {current, st.st_uid};
      return "";
    }
    std::string named(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0) + 256, '\0');
    const ssize_t n = ::readlink(current.c_str(), named.data(), named.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= named.size()) return current;
    named.resize(static_cast<std::size_t>(n));
    current = named.front() == '/' ? named : FileFolder(current) + named;
  }
  return current;  // a loop: the save fails with the system's own error
}

// A file nobody may write by its permission bits is the owner's "keep this": a rename needs only
// the folder's permission, and root passes access() anyway, so both are checked here.
bool MarkedReadOnly(const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return false;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0;
}

// The new file takes over the group and mode of a replaced file of this user's; a new file, or
// one that belonged to somebody else, gets the usual mode.
int TakeOverAttributes(int fd, const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) return TakeOverFileAttributes(fd, st);
  return ::fchmod(fd, DefaultFileMode());
}

// A file readied inside a CommitTogether scope, waiting for its sync and rename.
struct ReadiedFile {
  int fd;
  std::string temp;
  std::string target;
};

int g_togetherDepth = 0;
std::vector<ReadiedFile> g_readied;
long long g_folderSyncs = 0;

std::string FolderOf(const std::string& target) {
  const std::string named = FileFolder(target);
  return named.empty() ? std::string(".") : named;
}

// The rename is only durable once the folder entry is on the disk too; failing here loses
// nothing, so it is best effort.
void SyncFolder(const std::string& folder) {
  ++g_folderSyncs;
  const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return;
  ::fsync(dfd);
  ::close(dfd);
}

void AbandonReadied(std::vector<ReadiedFile>& files) {
  for (ReadiedFile& f : files) {
    if (f.fd >= 0) ::close(f.fd);
    ::unlink(f.temp.c_str());
  }
  files.clear();
}

}  // namespace

AtomicFile::~AtomicFile() {
  Abandon();
}

CommitTogether::CommitTogether() : outermost_(g_togetherDepth++ == 0) {}

CommitTogether::~CommitTogether() {
  --g_togetherDepth;
  if (outermost_) AbandonReadied(g_readied);
}

int CommitTogether::Finish() {
  failedTarget_.clear();
  if (!outermost_) return IoOk;
  std::vector<ReadiedFile> files;
  files.swap(g_readied);
  // Every write-back was started when its file was readied, so these syncs mostly wait for one
  // and the same journal commit.
  int err = 0;
  for (ReadiedFile& f : files) {
    if (err == 0 && ::fsync(f.fd) != 0) {
      err = errno;
      failedTarget_ = f.target;
    }
    if (::close(f.fd) != 0 && err == 0) {
      err = errno;
      failedTarget_ = f.target;
    }
    f.fd = -1;
  }
  if (err != 0) {
    AbandonReadied(files);
    return IoCodeFromErrno(err, true);
  }
  std::vector<std::string> folders;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (::rename(files[i].temp.c_str(), files[i].target.c_str()) != 0) {
      err = errno;
      failedTarget_ = files[i].target;
      std::vector<ReadiedFile> rest(files.begin() + static_cast<std::ptrdiff_t>(i), files.end());
      AbandonReadied(rest);
      break;
    }
    const std::string folder = FolderOf(files[i].target);
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(folder);
  }
  for (const std::string& folder : folders) SyncFolder(folder);
  return err == 0 ? IoOk : IoCodeFromErrno(err, true);
}

bool LinkOwnerTrusted(uid_t owner) {
  return owner == ::geteuid() || owner == 0;
}

const RefusedLink& LastRefusedLink() {
  return g_refused;
}

long long FolderSyncCount() {
  return g_folderSyncs;
}

int AtomicFile::Create(const std::string& path) {
  Abandon();
  error_ = 0;
  written_ = 0;
  if (path.empty()) return error_ = IoFileNotFound;
  target_ = ResolveTarget(path);
  if (target_.empty()) return error_ = IoForeignLink;
  // Only a regular file is ever replaced; renaming over a device or a folder would be a disaster.
  std::error_code ec;
  const auto status = fs::status(target_, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) return error_ = IoAccessDenied;
  if (fs::exists(status) && MarkedReadOnly(target_)) return error_ = IoWriteProtected;
  const std::string folder = FileFolder(target_);
  std::string name = target_.substr(folder.size());
  if (name.empty()) return error_ = IoFileNotFound;
  // Hidden and unique: a crash leaves at worst a stray partly written file, never a torn
  // target, and the next save here removes such files once they are old.
  RemoveStalePartFiles(folder);
  std::string pattern = PartFilePattern(target_);
  const int fd = ::mkostemps(pattern.data(), PartFileSuffixLength, O_CLOEXEC);
  if (fd < 0) return error_ = IoCodeFromErrno(errno, true);
  fd_ = fd;
  temp_ = pattern;
  return IoOk;
}

int AtomicFile::Write(std::string_view bytes) {
  if (error_) return error_;
  if (fd_ < 0) return IoNotOpen;
  std::size_t allowed = bytes.size();
  bool hookFails = false;
  if (g_fail_after >= 0 && written_ + static_cast<long long>(bytes.size()) > g_fail_after) {
    allowed = static_cast<std::size_t>(std::max(0LL, g_fail_after - written_));
    hookFails = true;
  }
  std::size_t done = 0;
  while (done < allowed) {
    const ssize_t n = ::write(fd_, bytes.data() + done, allowed - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return error_ = IoCodeFromErrno(errno, true);
    }
    done += static_cast<std::size_t>(n);
    written_ += n;
  }
  if (hookFails) return error_ = IoCodeFromErrno(g_fail_err, true);
  return IoOk;
}

int AtomicFile::Commit() {
  if (fd_ < 0) return error_ ? error_ : IoNotOpen;
  if (error_) {
    Abandon();
    return error_;
  }
  int err = 0;
  if (g_togetherDepth > 0) {
    if (TakeOverAttributes(fd_, target_) != 0) {
      err = errno;
      Abandon();
      return error_ = IoCodeFromErrno(err, true);
    }
    // Start the write-back now; the scope's Finish waits for it.
    ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
    g_readied.push_back({fd_, temp_, target_});
    fd_ = -1;
    temp_.clear();
    return IoOk;
  }
  if (TakeOverAttributes(fd_, target_) != 0 || ::fsync(fd_) != 0) err = errno;
  if (::close(fd_) != 0 && err == 0) err = errno;
  fd_ = -1;
  if (err == 0 && ::rename(temp_.c_str(), target_.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(temp_.c_str());
    temp_.clear();
    return error_ = IoCodeFromErrno(err, true);
  }
  temp_.clear();
  SyncFolder(FolderOf(target_));
  return IoOk;
}

void AtomicFile::Abandon() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
}

int SaveFileAtomically(const std::string& path, std::string_view bytes) {
  return SaveFileAtomically(path, std::span<const std::string_view>(&bytes, 1));
}

int SaveFileAtomically(const std::string& path, std::span<const std::string_view> parts) {
  AtomicFile file;
  if (const int err = file.Create(path)) return err;
  for (const std::string_view part : parts)
    if (const int err = file.Write(part)) return err;
  return file.Commit();
}

ScopedWriteFailure::ScopedWriteFailure(long long failAfterBytes, int err)
    : previousLimit_(g_fail_after), previousErr_(g_fail_err) {
  g_fail_after = failAfterBytes;
  g_fail_err = err;
}

ScopedWriteFailure::~ScopedWriteFailure() {
  g_fail_after = previousLimit_;
  g_fail_err = previousErr_;
}

std::string OwnerName(uid_t uid) {
  // The local user list, read directly: the program is linked statically and loads no name
  // service modules, and a name here only makes the message friendlier.
  const std::string number = std::to_string(uid);
  std::ifstream users("/etc/passwd");
  std::string line;
  while (std::getline(users, line)) {
    const std::size_t nameEnd = line.find(':');
    const std::size_t uidStart =
        nameEnd == std::string::npos ? nameEnd : line.find(':', nameEnd + 1);
    if (uidStart == std::string::npos) continue;
    const std::size_t uidEnd = line.find(':', uidStart + 1);
    if (line.compare(uidStart + 1, uidEnd - uidStart - 1, number) == 0)
      return line.substr(0, nameEnd) + " (uid " + number + ")";
  }
  return "uid " + number;
}

std::string RefusedLinkText() {
  const RefusedLink& refused = LastRefusedLink();
  return "Verkn\u00fcpfung " + refused.link + " geh\u00f6rt " + OwnerName(refused.owner) +
         ", nicht diesem Benutzer: sie wird nicht verfolgt, nichts wurde geschrieben";
}

std::string NoSpaceText(std::string_view path) {
  return std::string(path) + ": no space left on the device";
}

std::string FileWriteFailureText(std::string_view path, int ioCode) {
  switch (ioCode) {
    case IoForeignLink:
      return RefusedLinkText();
    case IoWriteError:
      return NoSpaceText(path);
    case IoWriteProtected:
      return std::string(path) + ": the file is write-protected";
    case IoAccessDenied:
      return std::string(path) + ": no access (or no regular file)";
    case IoFileNotFound:
    case IoPathNotFound:
      return std::string(path) + ": the folder does not exist";
    default:
      return std::string(path) + ": write error (I/O code " + std::to_string(ioCode) + ")";
  }
}

}  // namespace rg4
