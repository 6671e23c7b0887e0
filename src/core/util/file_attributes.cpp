#include "core/util/file_attributes.h"

#include <unistd.h>

namespace rg4 {

int TakeOverFileAttributes(int fd, const struct stat& replaced) {
  if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0 &&
      ::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) != 0) {
    // Neither is allowed: the file keeps this user's owner and group.
  }
  return ::fchmod(fd, replaced.st_mode & 07777);
}

}  // namespace rg4
