#include "core/util/file_attributes.h"

#include <unistd.h>

namespace rg4 {

mode_t DefaultFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

int TakeOverFileAttributes(int fd, const struct stat& replaced) {
  if (replaced.st_uid != ::geteuid()) return ::fchmod(fd, DefaultFileMode());
  if (::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) != 0) {
    // Not a member of that group: the file keeps this user's group.
  }
  return ::fchmod(fd, replaced.st_mode & 07777);
}

}  // namespace rg4
