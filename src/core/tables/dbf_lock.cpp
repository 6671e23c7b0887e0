#include "core/tables/dbf_lock.h"

#include "core/tables/dbf_file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace rg4 {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Another process holds its lock only for one change; waiting longer means it hangs, and the
// change fails rather than the program.
bool LockWithin(int fd, int operation) {
  for (int attempt = 0; attempt < 250; ++attempt) {
    if (::flock(fd, operation | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace

std::string DbfFileLock::Acquire(const std::string& path, bool exclusive, bool* notFound) {
  Release();
  if (notFound) *notFound = false;
  if (exclusive) {
    if (std::string refused = ForeignLinkOnTheWay(path); !refused.empty()) return refused;
  }
  // A pack elsewhere replaces the file between our open and our lock at most a few times.
  for (int attempt = 0; attempt < 20; ++attempt) {
    const int flags = (exclusive ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK;
    const int fd = ::open(path.c_str(), flags);
    struct stat opened {};
    if (fd < 0 || ::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      const bool missing = fd < 0 && errno != EACCES && errno != EROFS && errno != EPERM;
      if (fd >= 0) ::close(fd);
      if (!exclusive || missing) {
        if (notFound) *notFound = true;
        return "nicht gefunden oder kein Zugriffsrecht";
      }
      return "Datei kann nicht zum Schreiben ge\x94"
             "ffnet werden";
    }
    if (!LockWithin(fd, exclusive ? LOCK_EX : LOCK_SH)) {
      ::close(fd);
      return "Tabelle ist gesperrt";
    }
    struct stat named {};
    if (::stat(path.c_str(), &named) == 0 && SameFile(opened, named)) {
      fd_ = fd;
      return "";
    }
    ::close(fd);  // replaced meanwhile: lock the new file instead
  }
  return "Tabelle ist gesperrt";
}

void DbfFileLock::Release() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  fd_ = -1;
}

DbfFileStamp DbfFileLock::Stamp() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return {};
  return {st.st_dev, st.st_ino, static_cast<std::int64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

void DbfFilePin::Hold(const std::string& path, const DbfFileStamp& stamp) {
  if (fd_ >= 0 && device_ == stamp.device && inode_ == stamp.inode) return;
  Release();
  // A separate open file description: a duplicate of the lock's descriptor would keep the lock.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat st {};
  if (fd < 0) return;
  if (::fstat(fd, &st) != 0 || st.st_dev != stamp.device || st.st_ino != stamp.inode) {
    ::close(fd);
    return;
  }
  fd_ = fd;
  device_ = st.st_dev;
  inode_ = st.st_ino;
}

void DbfFilePin::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace rg4
