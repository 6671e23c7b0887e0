#include "core/util/private_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/base/identity.h"

namespace rg4 {

namespace {

// Everything the exit and signal handlers touch is plain memory: no destructor runs before
// them, and no allocation happens inside a signal handler.
struct FolderState {
  int fd = -1;              // the folder, open and locked while the process lives
  pid_t owner = 0;          // a forked child inherits the state but must not remove the folder
  char path[PATH_MAX + 2];  // absolute, with a closing "/"
};
FolderState g_folder;
std::string g_base;  // the base as the caller named it, to notice a change

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction g_previous[3];
bool g_handlersInstalled = false;

std::string NamePrefix() {
  return std::string(ProgramFileName) + "-work-";
}

constexpr std::size_t kUniquePartLength = 6;  // mkdtemp's "XXXXXX"

// Blocks the handled signals while the folder state changes, so a handler never sees it half
// written.
class SignalGuard {
 public:
  SignalGuard() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : kSignals) sigaddset(&set, s);
    ::sigprocmask(SIG_BLOCK, &set, &previous_);
  }
  ~SignalGuard() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

 private:
  sigset_t previous_;
};

// Removes every entry of the folder open as dirfd, sub-folders with their content (depth
// limited). Only system calls, so it may run inside a signal handler. Entries are removed
// while the folder is read, so the reading starts over until a pass finds nothing.
void RemoveEntries(int dirfd, int depth) {
  struct Header {
    std::uint64_t ino;
    std::int64_t off;
    unsigned short reclen;
    unsigned char type;
  };
  constexpr std::size_t kNameOffset = 19;  // the name follows the header fields directly
  for (int pass = 0; pass < 16; ++pass) {
    const int rfd = ::openat(dirfd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rfd < 0) return;
    bool removedAny = false;
    alignas(8) char buffer[4096];
    for (;;) {
      const long n = ::syscall(SYS_getdents64, rfd, buffer, sizeof buffer);
      if (n <= 0) break;
      for (long at = 0; at < n;) {
        Header h;
        std::memcpy(&h, buffer + at, sizeof h);
        const char* name = buffer + at + kNameOffset;
        at += h.reclen;
        if (h.reclen == 0) break;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        if (::unlinkat(dirfd, name, 0) == 0) {
          removedAny = true;
          continue;
        }
        if (errno != EISDIR || depth >= 4) continue;
        const int sub = ::openat(dirfd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0) continue;
        RemoveEntries(sub, depth + 1);
        ::close(sub);
        if (::unlinkat(dirfd, name, AT_REMOVEDIR) == 0) removedAny = true;
      }
    }
    ::close(rfd);
    if (!removedAny) return;
  }
}

// Removes the folder if this process made it. Async-signal-safe.
void RemoveFolderNow() {
  if (g_folder.fd < 0 || g_folder.owner != ::getpid()) return;
  RemoveEntries(g_folder.fd, 0);
  ::rmdir(g_folder.path);
  ::close(g_folder.fd);
  g_folder.fd = -1;
  g_folder.path[0] = '\0';
}

void OnExit() {
  RemoveFolderNow();
}

void OnSignal(int sig) {
  const int savedErrno = errno;
  RemoveFolderNow();
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    if (kSignals[i] != sig) continue;
    const struct sigaction& before = g_previous[i];
    if (!(before.sa_flags & SA_SIGINFO) && before.sa_handler != SIG_DFL &&
        before.sa_handler != SIG_IGN) {
      before.sa_handler(sig);
      errno = savedErrno;
      return;
    }
  }
  // The default action (ending the process) as if no handler had been there.
  ::signal(sig, SIG_DFL);
  ::raise(sig);
  errno = savedErrno;
}

void InstallHandlers() {
  if (g_handlersInstalled) return;
  g_handlersInstalled = true;
  std::atexit(OnExit);
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    struct sigaction now {};
    ::sigaction(kSignals[i], nullptr, &g_previous[i]);
    // A signal the process was told to ignore (nohup) stays ignored.
    if (!(g_previous[i].sa_flags & SA_SIGINFO) && g_previous[i].sa_handler == SIG_IGN) continue;
    now.sa_handler = OnSignal;
    sigemptyset(&now.sa_mask);
    for (int s : kSignals) sigaddset(&now.sa_mask, s);
    ::sigaction(kSignals[i], &now, nullptr);
  }
}

// The folder is still the one this process made and locked (not removed or replaced).
bool FolderStillOurs() {
  if (g_folder.fd < 0) return false;
  struct stat open {
  }, named{};
  if (::fstat(g_folder.fd, &open) != 0 || open.st_nlink == 0) return false;
  if (::lstat(g_folder.path, &named) != 0 || !S_ISDIR(named.st_mode)) return false;
  return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

void ForgetFolder() {
  if (g_folder.fd >= 0) ::close(g_folder.fd);
  g_folder.fd = -1;
  g_folder.path[0] = '\0';
}

std::string WithSlash(std::string folder) {
  if (folder.empty()) folder = "./";
  if (folder.back() != '/') folder += '/';
  return folder;
}

// Makes and locks a new folder beneath base; false when that is impossible.
bool MakeFolder(const std::string& base) {
  std::error_code ec;
  std::string absolute = std::filesystem::absolute(base, ec).string();
  if (ec) return false;
  absolute = WithSlash(absolute);
  // A cleaner of dead folders may remove a folder between its making and its lock; the
  // lock tells: a removed folder has no links left, and a new one is made.
  for (int attempt = 0; attempt < 5; ++attempt) {
    std::string pattern = absolute + NamePrefix() + std::string(kUniquePartLength, 'X');
    if (pattern.size() + 1 >= sizeof g_folder.path) return false;
    if (::mkdtemp(pattern.data()) == nullptr) return false;
    const int fd = ::open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &st) != 0) {
      ::close(fd);
      ::rmdir(pattern.c_str());
      return false;
    }
    if (st.st_nlink == 0) {
      ::close(fd);
      continue;
    }
    pattern += '/';
    std::memcpy(g_folder.path, pattern.c_str(), pattern.size() + 1);
    g_folder.fd = fd;
    g_folder.owner = ::getpid();
    return true;
  }
  return false;
}

bool IsOurFolderName(std::string_view name) {
  const std::string prefix = NamePrefix();
  return name.size() == prefix.size() + kUniquePartLength && name.starts_with(prefix);
}

}  // namespace

std::string PrivateFolderBeneath(const std::string& base) {
  const std::string wanted = WithSlash(base);
  SignalGuard guard;
  if (g_folder.fd >= 0 && g_folder.owner != ::getpid()) ForgetFolder();  // forked child
  if (wanted == g_base && FolderStillOurs()) return g_folder.path;
  if (FolderStillOurs()) RemoveFolderNow();
  ForgetFolder();
  g_base = wanted;
  RemoveDeadPrivateFolders(wanted);
  if (!MakeFolder(wanted)) return "";
  InstallHandlers();
  return g_folder.path;
}

void RemovePrivateFolder() {
  SignalGuard guard;
  RemoveFolderNow();
  ForgetFolder();
  g_base.clear();
}

int RemoveDeadPrivateFolders(const std::string& base) {
  // The temporary folder may hold many entries: they are read by name only, without building a
  // path for each.
  DIR* listing = ::opendir(WithSlash(base).c_str());
  if (listing == nullptr) return 0;
  const int basefd = ::dirfd(listing);
  int removed = 0;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (!IsOurFolderName(name)) continue;
    const int fd = ::openat(basefd, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    // Only this user's folders as the program makes them (mkdtemp's mode 0700); a running
    // process holds its lock, so the attempt fails.
    const bool dead = ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() &&
                      (st.st_mode & 07777) == 0700 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (dead) {
      RemoveEntries(fd, 0);
      if (::unlinkat(basefd, entry->d_name, AT_REMOVEDIR) == 0) ++removed;
    }
    ::close(fd);
  }
  ::closedir(listing);
  return removed;
}

}  // namespace rg4
