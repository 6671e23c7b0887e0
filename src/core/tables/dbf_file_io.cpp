#include "core/tables/dbf_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "core/util/atomic_file.h"
#include "core/util/file_attributes.h"
#include "core/util/part_files.h"
#include "core/util/paths.h"

namespace rg4 {

namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

std::string SystemReason(const char* what) {
  return std::string(what) + " (" + std::strerror(errno) + ")";
}

bool WriteAllAt(int fd, const char* data, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, data, size, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
  return true;
}

// Another program holding the range gets a short while to finish, then the write fails rather
// than hanging the program.
bool LockRange(int fd, std::uint64_t start, std::uint64_t length) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = static_cast<off_t>(start);
  lock.l_len = static_cast<off_t>(length);
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (::fcntl(fd, F_SETLK, &lock) == 0) return true;
    if (errno != EACCES && errno != EAGAIN && errno != EINTR) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace

std::string ReadTableFile(const std::string& path, std::string& out, bool* notFound) {
  if (notFound) *notFound = false;
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat st {};
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    if (notFound) *notFound = true;
    return "nicht gefunden oder kein Zugriffsrecht";
  }
  return ReadOpenFile(fd.get(), out);
}

std::string ReadOpenFile(int fd, std::string& out) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return SystemReason("Lesefehler");
  if (static_cast<std::uint64_t>(st.st_size) > DbfMaxFileBytes) return "Datei zu gro\xE1";
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return SystemReason("Lesefehler");
    if (n == 0) break;  // the file shrank meanwhile: what was read is what there is
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  out = std::move(bytes);
  return "";
}

// A table changed in place is opened by name, which follows a link there. In a folder others can
// write, a link planted at a table's name would steer the change into another file, so a link is
// followed only when it is this user's or root's, as for every file the program replaces.
std::string ForeignLinkOnTheWay(const std::string& path) {
  std::string at = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return "";
    if (!LinkOwnerTrusted(st.st_uid))
      return "Verkn\x81pfung " + at + " geh\x94rt uid " + std::to_string(st.st_uid) +
             ", nicht diesem Benutzer: sie wird nicht verfolgt";
    char target[4096];
    const ssize_t n = ::readlink(at.c_str(), target, sizeof target - 1);
    if (n <= 0) return "";
    target[n] = '\0';
    if (target[0] == '/') {
      at = target;
    } else {
      const std::size_t slash = at.rfind('/');
      at = (slash == std::string::npos ? std::string() : at.substr(0, slash + 1)) + target;
    }
  }
  return "";
}

std::string WritePiecesLocked(const std::string& path, const std::vector<FilePiece>& pieces,
                              std::uint64_t lockStart, std::uint64_t lockLength,
                              std::uint64_t truncateTo) {
  if (std::string refused = ForeignLinkOnTheWay(path); !refused.empty()) return refused;
  Fd fd(::open(path.c_str(), O_RDWR | O_CLOEXEC));
  if (fd.get() < 0)
    return SystemReason(
        "Datei kann nicht zum Schreiben ge\x94"
        "ffnet werden");
  if (!LockRange(fd.get(), lockStart, lockLength)) return "Datensatz ist gesperrt";
  for (const FilePiece& p : pieces) {
    if (!WriteAllAt(fd.get(), p.bytes.data(), p.bytes.size(), static_cast<off_t>(p.offset)))
      return SystemReason("Schreibfehler");
  }
  if (truncateTo != 0 && ::ftruncate(fd.get(), static_cast<off_t>(truncateTo)) != 0)
    return SystemReason("Schreibfehler");
  // Closing the descriptor releases the lock.
  if (::close(fd.release()) != 0) return SystemReason("Schreibfehler");
  return "";
}

std::string ReadBytesAt(int fd, std::uint64_t offset, std::size_t length, std::string& out) {
  out.assign(length, '\0');
  std::size_t done = 0;
  while (done < length) {
    const ssize_t n =
        ::pread(fd, out.data() + done, length - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return SystemReason("Lesefehler");
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  out.resize(done);
  return "";
}

std::string WritePiecesTo(int fd, const std::vector<FilePiece>& pieces) {
  for (const FilePiece& p : pieces) {
    if (!WriteAllAt(fd, p.bytes.data(), p.bytes.size(), static_cast<off_t>(p.offset)))
      return SystemReason("Schreibfehler");
  }
  return "";
}

std::string ReplaceTableFile(const std::string& path, const std::string& bytes, bool sync) {
  struct stat old {};
  const bool existed = ::stat(path.c_str(), &old) == 0;
  RemoveStalePartFiles(FileFolder(path));
  std::string temp = PartFilePattern(path);
  Fd fd(::mkostemps(temp.data(), PartFileSuffixLength, O_CLOEXEC));
  if (fd.get() < 0) return SystemReason("Datei kann nicht angelegt werden");
  // The table keeps its owner, group and mode, as any other save does.
  const bool written =
      WriteAllAt(fd.get(), bytes.data(), bytes.size(), 0) &&
      (existed ? TakeOverFileAttributes(fd.get(), old) : ::fchmod(fd.get(), 0644)) == 0 &&
      (!sync || ::fsync(fd.get()) == 0);
  const bool closed = ::close(fd.release()) == 0;
  if (!written || !closed) {
    const std::string reason = SystemReason("Schreibfehler");
    ::unlink(temp.c_str());
    return reason;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string reason = SystemReason("Datei kann nicht ersetzt werden");
    ::unlink(temp.c_str());
    return reason;
  }
  return "";
}

bool FileMarkedReadOnly(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::access(path.c_str(), W_OK) != 0;
}

}  // namespace rg4
