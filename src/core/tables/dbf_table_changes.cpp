// The changes of DbfTable: edits posted, records appended, deleted, recalled and packed away,
// each under the table's lock and written so that a break-off leaves the table readable.
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/tables/dbf_table.h"

namespace rg4 {

FilePieceList DbfTable::HeaderPieces() {
  StampToday(header_);
  headerBytes_[1] = static_cast<char>(header_.year - 1900);
  headerBytes_[2] = static_cast<char>(header_.month);
  headerBytes_[3] = static_cast<char>(header_.day);
  if (ReadLe32(headerBytes_, 4) != header_.recordCount) {
    PutLe32(headerBytes_, 4, header_.recordCount);
    header_.statedRecordCount = header_.recordCount;
    return {FilePiece{1, headerBytes_.substr(1, 7)}};
  }
  return {FilePiece{1, headerBytes_.substr(1, 3)}};
}

namespace {

// The record as the file holds it, with the fields (and the delete mark) this process changed
// from original to mine laid over it: another process's change of other fields stays.
std::string MergeChanges(std::string fresh, std::string_view original, std::string_view mine,
                         const std::vector<DbfField>& fields) {
  if (mine[0] != original[0]) fresh[0] = mine[0];
  for (const DbfField& f : fields) {
    const auto at = static_cast<std::size_t>(f.offset);
    const auto length = static_cast<std::size_t>(f.length);
    if (mine.substr(at, length) != original.substr(at, length))
      fresh.replace(at, length, mine.substr(at, length));
  }
  return fresh;
}

}  // namespace

bool DbfTable::PostPending() {
  if (!pending_) return true;
  pending_ = false;
  std::uint32_t recno = current_;
  const std::string mine(Record(recno));
  const std::string original = pendingOriginal_;
  const auto undo = [&] {
    if (recno <= header_.recordCount)
      std::copy(original.begin(), original.end(), MutableRecord(recno));
  };
  DbfFileLock lock;
  if (!LockForChange(lock)) {
    undo();
    return false;
  }
  const DbfFileStamp before = stamp_;
  const DbfFileStamp now = lock.Stamp();
  undo();  // memory as read; an outside change replaces it below
  if (now.device != before.device || now.inode != before.inode) {
    // Packed by another process: record numbers moved. The change follows its record when the
    // record is found again unchanged and unmistakable; otherwise it is refused.
    if (!Reload(lock)) return false;
    changedElsewhere_ = true;
    std::uint32_t found = 0, matches = 0;
    for (std::uint32_t r = 1; r <= header_.recordCount; ++r) {
      if (Record(r) != original) continue;
      found = r;
      ++matches;
    }
    if (matches != 1)
      return Fail(DbfError::WriteFailed,
                  "Tabelle wurde von einem anderen Programm gepackt, \x8E"
                  "nderung nicht gespeichert");
    recno = current_ = found;
  } else if (!TakeInOutsideChanges(lock)) {
    return false;
  }
  if (recno > header_.recordCount)
    return Fail(DbfError::WriteFailed, "Datensatz gibt es nicht mehr");
  const std::uint64_t offset =
      header_.headerLength + static_cast<std::uint64_t>(recno - 1) * header_.recordLength;
  std::string fresh;
  if (std::string reason = ReadBytesAt(lock.Fd(), offset, header_.recordLength, fresh);
      !reason.empty() || fresh.size() != header_.recordLength)
    return Fail(DbfError::WriteFailed, reason.empty() ? "Datensatz unvollst\x84ndig" : reason);
  const std::string merged = MergeChanges(fresh, original, mine, header_.fields);
  FilePieceList pieces{{offset, merged}};
  for (FilePiece& p : HeaderPieces()) pieces.push_back(std::move(p));
  if (std::string reason = WritePiecesTo(lock.Fd(), pieces); !reason.empty())
    return Fail(DbfError::WriteFailed, reason);
  const std::string replaced(Record(recno));
  std::copy(merged.begin(), merged.end(), MutableRecord(recno));
  Remember(lock);
  if (indexActive_) {
    index_.Remove(recno, replaced);
    index_.Insert(recno, Record(recno));
    IndexFollowsChange();
    position_ = OrderPosition(recno);
  }
  return true;
}

bool DbfTable::Replace() {
  if (!RequireWritable()) return false;
  if (current_ == 0) return Fail(DbfError::BadArgument, "kein aktueller Datensatz");
  return PostPending();
}

bool DbfTable::Append() {
  if (!RequireWritable() || !PostPending()) return false;
  DbfFileLock lock;
  if (!LockForChange(lock) || !TakeInOutsideChanges(lock)) return false;
  if (header_.recordCount == std::numeric_limits<std::uint32_t>::max())
    return Fail(DbfError::WriteFailed, "Tabelle voll");
  const std::string blank(header_.recordLength, ' ');
  const std::uint32_t recno = header_.recordCount + 1;
  const std::uint64_t offset =
      header_.headerLength + static_cast<std::uint64_t>(recno - 1) * header_.recordLength;
  // The record and the end mark first, the count last: a write that fails on a full disk, or a
  // process that dies between the two, leaves the count at the records that are whole.
  if (std::string reason = WritePiecesTo(lock.Fd(), {{offset, blank + DbfEndOfFile}});
      !reason.empty())
    return Fail(DbfError::WriteFailed, reason);
  const std::string headerBefore = headerBytes_;
  header_.recordCount = recno;
  if (std::string reason = WritePiecesTo(lock.Fd(), HeaderPieces()); !reason.empty()) {
    // The record is in the file but not counted: the table stays as it was.
    headerBytes_ = headerBefore;
    header_.recordCount = recno - 1;
    header_.statedRecordCount = ReadLe32(headerBytes_, 4);
    return Fail(DbfError::WriteFailed, reason);
  }
  records_ += blank;
  Remember(lock);
  if (indexActive_) {
    index_.Insert(recno, Record(recno));
    IndexFollowsChange();
  }
  current_ = recno;
  position_ = OrderPosition(recno);
  eof_ = bof_ = false;
  return true;
}

bool DbfTable::DeleteRec() {
  if (!RequireWritable()) return false;
  if (current_ == 0) return Fail(DbfError::BadArgument, "kein aktueller Datensatz");
  SetStored(0, "*");
  return PostPending();
}

bool DbfTable::RecallRec() {
  if (!RequireWritable()) return false;
  if (current_ == 0) return Fail(DbfError::BadArgument, "kein aktueller Datensatz");
  SetStored(0, " ");
  return PostPending();
}

bool DbfTable::Pack() {
  if (!RequireWritable() || !PostPending()) return false;
  // Every record as the file holds it now: a record another process appended or changed since
  // this object's last read is kept as it is.
  DbfFileLock lock;
  if (!LockForChange(lock) || !TakeInOutsideChanges(lock)) return false;
  std::string kept;
  std::uint32_t count = 0;
  for (std::uint32_t r = 1; r <= header_.recordCount; ++r) {
    const std::string_view rec = Record(r);
    if (rec[0] == '*') continue;
    kept.append(rec);
    ++count;
  }
  HeaderPieces();
  std::string header = headerBytes_;
  PutLe32(header, 4, count);
  // Record numbers change: the index is rebuilt, and its file written before the table is
  // replaced, while every other process still waits for the old file's lock.
  DbfIndex packedIndex;
  if (indexActive_) {
    packedIndex.Build(index_.Expression().Text(), header_.fields,
                      {kept, header_.recordLength, count});
    if (!indexPath_.empty()) {
      if (std::string reason =
              ReplaceTableFile(indexPath_, WriteNdx(packedIndex.Contents()), false);
          !reason.empty())
        return Fail(DbfError::WriteFailed, "Indexdatei " + indexPath_ + ": " + reason);
    }
  }
  // Replaced while the old file is still locked: a process waiting for it then finds the new
  // file under the name and locks that instead.
  if (std::string reason = ReplaceTableFile(path_, header + kept + DbfEndOfFile); !reason.empty())
    return Fail(DbfError::WriteFailed, reason);
  // Another process may already change the new file: only which file it is counts as known,
  // and the next change here reads it first.
  struct stat st {};
  stamp_ =
      ::stat(path_.c_str(), &st) == 0 ? DbfFileStamp{st.st_dev, st.st_ino, -1, 0} : DbfFileStamp();
  pin_.Hold(path_, stamp_);
  headerBytes_ = header;
  header_.recordCount = count;
  records_ = std::move(kept);
  if (indexActive_) {
    index_ = std::move(packedIndex);
    indexDirty_ = false;
  }
  GoTop();
  return true;
}

}  // namespace rg4
