#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

// Whole-file locks on a table shared by several processes (two windows, or several users on a
// shared table folder): readers hold a shared lock while they read, a change holds an
// exclusive lock from re-reading what it changes until its bytes are written. A table packed by
// another process meanwhile is a new file under the old name; the lock notices and moves on to
// it, so nobody ever writes into a file that was just replaced.
namespace rg4 {

// What identifies one state of a table file: the file itself, its size and its last change.
struct DbfFileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  std::int64_t size = -1;
  std::int64_t changedNs = 0;
  friend bool operator==(const DbfFileStamp&, const DbfFileStamp&) = default;
};

class DbfFileLock {
 public:
  DbfFileLock() = default;
  ~DbfFileLock() { Release(); }
  DbfFileLock(const DbfFileLock&) = delete;
  DbfFileLock& operator=(const DbfFileLock&) = delete;

  // Opens path (for writing when exclusive) and locks it, waiting up to about five seconds for
  // another holder. "" or the reason (OEM text); notFound tells a missing file apart.
  std::string Acquire(const std::string& path, bool exclusive, bool* notFound = nullptr);
  void Release();

  int Fd() const { return fd_; }
  // The stamp of the locked file as it is now.
  DbfFileStamp Stamp() const;

 private:
  int fd_ = -1;
};

// Keeps the table file this process last read or wrote open without locking it. A file
// replaced by a pack elsewhere is freed only when nobody holds it, and the file system reuses a
// freed inode number at once: without the pin a table packed twice would look like the same file
// and a pending change would land in a record whose number has moved.
class DbfFilePin {
 public:
  DbfFilePin() = default;
  ~DbfFilePin() { Release(); }
  DbfFilePin(const DbfFilePin&) = delete;
  DbfFilePin& operator=(const DbfFilePin&) = delete;

  // Pins the file now under path when it is the one with the given identity (a file under lock
  // stays under its name; a just packed file may already be replaced, and then stays unpinned).
  void Hold(const std::string& path, const DbfFileStamp& stamp);
  void Release();

 private:
  int fd_ = -1;
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

}  // namespace rg4
