#include "core/util/file_copy.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/base/shell_state.h"
#include "core/util/file_tests.h"
#include "core/util/paths.h"

namespace rg4 {

namespace {

namespace fs = std::filesystem;

bool Cancel() {
  Shell().Cancelled = true;
  return false;
}

bool Matches(const std::string& mask, const std::string& name) {
  if (mask == "*.*") return true;  // the habit of older programs: every file, with or without point
  return ::fnmatch(mask.c_str(), name.c_str(), 0) == 0;
}

// Names of the entries in folder matching mask; regularOnly leaves out folders and the like.
std::vector<std::string> MatchingNames(const std::string& folder, const std::string& mask,
                                       bool regularOnly) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? "." : folder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!Matches(mask, name)) continue;
    std::error_code sec;
    if (regularOnly && !it->is_regular_file(sec)) continue;
    names.push_back(name);
  }
  return names;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Copies in blocks of blockBytes. Copying a file onto itself would empty it, so that case is
// done before it starts.
bool CopyBlocks(const std::string& src, const std::string& dst, std::size_t blockBytes) {
  if (SameFile(src, dst)) return true;
  const int in = ::open(src.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return Cancel();
  struct stat st {};
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(in);
    return Cancel();
  }
  const int out = ::open(dst.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (out < 0) {
    ::close(in);
    return Cancel();
  }
  std::vector<char> block(blockBytes);
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(in, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    if (!WriteAll(out, block.data(), static_cast<std::size_t>(n))) {
      ok = false;
      break;
    }
  }
  ::close(in);
  if (::close(out) != 0) ok = false;
  return ok || Cancel();
}

}  // namespace

bool CopyIntoFolder(const std::string& src, const std::string& dst) {
  std::error_code ec;
  std::string target = dst;
  if (!dst.empty() && fs::is_directory(dst, ec)) {
    const auto slash = src.rfind('/');
    target = NormalizeFolder(dst) + (slash == std::string::npos ? src : src.substr(slash + 1));
  }
  if (target.empty()) return Cancel();
  return CopyBlocks(src, target, 64 * 1024);
}

bool CopyFileBlocks(const std::string& src, const std::string& dst) {
  return CopyBlocks(src, dst, CopyBlockBytes);
}

bool CopyIfPresent(const std::string& src, const std::string& dstPath) {
  if (!FileReadable(src)) return false;
  std::string folder = NormalizeFolder(FileFolder(dstPath));
  return CopyIntoFolder(src, folder.empty() ? "./" : folder);
}

void CopyMatching(const std::string& mask, const std::string& from, const std::string& to) {
  const std::string fromFolder = NormalizeFolderDrive(from);
  const std::string toFolder = NormalizeFolderDrive(to);
  const auto names = MatchingNames(fromFolder, mask, true);
  if (names.empty()) {
    Shell().Cancelled = true;
    return;
  }
  for (const auto& name : names) CopyIfPresent(fromFolder + name, toFolder + name);
  Shell().Cancelled = false;
}

int CountMatching(const std::string& pattern) {
  const std::string folder = FileFolder(pattern);
  return static_cast<int>(MatchingNames(folder, pattern.substr(folder.size()), false).size());
}

bool DeleteMatching(const std::string& folder, const std::string& mask) {
  const std::string dir = NormalizeFolder(folder);
  for (const auto& name : MatchingNames(dir, mask, true)) {
    if (::unlink((dir + name).c_str()) != 0) return false;
  }
  return true;
}

bool DeleteFileIfPresent(const std::string& p) {
  return FileReadable(p) && ::unlink(p.c_str()) == 0;
}

}  // namespace rg4
