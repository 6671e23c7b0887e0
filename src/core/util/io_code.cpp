#include "core/util/io_code.h"

#include <cerrno>

namespace rg4 {

int IoCodeFromErrno(int err, bool writing) {
  switch (err) {
    case 0:
      return IoOk;
    case ENOENT:
      return IoFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return IoPathNotFound;
    case EMFILE:
    case ENFILE:
      return IoTooManyFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
      return IoAccessDenied;
    case EIO:
      return writing ? IoWriteError : IoReadError;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return IoWriteError;
    case EROFS:
      return IoWriteProtected;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return IoNotReady;
    default:
      break;
  }
  const bool collides = err == IoReadError || err == IoWriteError || err == IoBadNumber ||
                        err == IoWriteProtected || err == IoNotReady || err == IoForeignLink;
  return collides ? 1000 + err : err;
}

}  // namespace rg4
