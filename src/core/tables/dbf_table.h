#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/tables/dbf_field.h"
#include "core/tables/dbf_file_io.h"
#include "core/tables/dbf_filter.h"
#include "core/tables/dbf_header.h"
#include "core/tables/dbf_index.h"
#include "core/tables/dbf_lock.h"

// One dBASE III table (.dbf) with at most one active .ndx index. The object holds the table's
// records in memory and writes every change through to the file at once. Several processes may
// share a table: reading takes a shared lock of the file, every change an exclusive one under
// which it re-reads what it changes (the header's record count for an append, the record for an
// edit, every record for a pack), so no change of another process is lost. A change by another
// process since this object's last read is noticed (file stamp and header): the records in
// memory are refreshed and ChangedElsewhere() tells. Texts are stored as they are
// given (code page 850 bytes stay untouched). Nothing here reports to the user: a failing
// operation returns false and leaves its reason in LastError().
//
// Navigation follows the index when one is active, else the record order. Deleted records are
// visible until Pack() unless SetHideDeleted(true); a filter hides what it does not match. As
// with dataset navigation, moving past the last record leaves the last one current and sets
// DEOF(); moving before the first sets DBOF(); GoTop() sets DBOF() and GoBottom() DEOF().
namespace rg4 {

enum class DbfError {
  None,
  NotFound,  // the file cannot be opened for reading
  Damaged,   // the file is no sound dBASE III table or index
  ReadOnly,  // the table was opened without write access
  WriteFailed,
  NoIndex,
  BadArgument,
  NotOpen,
};

using FilePieceList = std::vector<FilePiece>;

class DbfTable {
 public:
  DbfTable() = default;
  ~DbfTable();
  DbfTable(const DbfTable&) = delete;
  DbfTable& operator=(const DbfTable&) = delete;

  // Opens a table (for writing when the file allows it, else read-only).
  bool Open(const std::string& path);
  // Creates an empty table with these fields (replacing a file of that name) and opens it.
  bool Create(const std::string& path, const std::vector<DbfField>& fields);
  // Posts a pending change, writes the index file and forgets the table.
  void Close();
  bool IsOpen() const { return open_; }
  bool IsReadOnly() const { return readOnly_; }
  const std::string& Path() const { return path_; }

  // Re-reads the table when another process changed it since the last read (not while a change
  // of the current record is pending); true when it did. The current record number stays.
  bool Refresh();
  // Whether another process's change was noticed (and taken in) since the last call.
  bool TakeChangedElsewhere() {
    const bool changed = changedElsewhere_;
    changedElsewhere_ = false;
    return changed;
  }

  // What the last read of the file noticed without failing (a header's record count beyond the
  // whole records, which the next change mends); "" when nothing. Taking it clears it.
  std::string TakeNote() { return std::exchange(note_, std::string()); }

  DbfError LastErrorCode() const { return errorCode_; }
  const std::string& LastError() const { return error_; }

  // Structure.
  int FieldCount() const { return static_cast<int>(header_.fields.size()); }
  // Name of field n (1-based); "" outside 1..FieldCount.
  std::string FieldName(int n) const;
  // Field n (1-based) or nullptr.
  const DbfField* Field(int n) const;
  // Number of the field with this name (compared on its first 10 characters, without case);
  // 0 when there is none.
  int FieldNumber(std::string_view name) const;
  const std::vector<DbfField>& Fields() const { return header_.fields; }
  const DbfHeader& Header() const { return header_; }

  // Navigation.
  // Goes to record n; false (and the nearest record) when n is outside 1..RecCount.
  bool Go(long n);
  void GoTop();
  void GoBottom();
  void Skip(long n = 1);
  // Number of the current record; 0 when there is none.
  long RecNo() const { return static_cast<long>(current_); }
  // Records in the file, deleted ones included.
  long RecCount() const { return static_cast<long>(header_.recordCount); }
  bool DEOF() const { return eof_; }
  bool DBOF() const { return bof_; }

  // Values of the current record ("" without one).
  std::string GetF(int n) const;
  std::string GetField(std::string_view name) const;
  bool GetLField(std::string_view name) const;
  bool IsDeleted() const;
  // Field texts of the current record, field 1 first.
  std::vector<std::string> RecordTexts() const;

  // Changes to the current record; they are written by Replace(), or when the record is left.
  // Names count on their first 10 characters; unknown names and numbers outside
  // 1..FieldCount change nothing.
  void SetCField(std::string_view name, std::string_view text);
  void SetRealField(std::string_view name, double value);
  void SetLongField(std::string_view name, long value);
  void SetLField(std::string_view name, bool value);
  void SetFC(int n, std::string_view text);
  void SetFR(int n, double value);
  void SetFL(int n, bool value);
  bool Replace();
  // Adds a blank record at the end and makes it current.
  bool Append();
  bool DeleteRec();
  bool RecallRec();
  // Removes the deleted records for good and goes to the top.
  bool Pack();

  // Index. IndexOn builds an index of expression, writes it to path (extension forced to
  // ".ndx") and activates it; SetIndexTo activates an existing index file; ReIndex rebuilds the
  // active one. The index file is shared like the table: it is read and written only under the
  // table's lock, and every change of the table writes it again under the same lock, so that it
  // matches the table whenever no change is under way. An index file found stale (the table
  // changed without it, or a process died between the two) is rebuilt from the table, never
  // refused, and TakeNote() tells. IndexInMemory builds and activates an index without a file,
  // for a lookup that needs no index afterwards.
  bool IndexOn(std::string_view expression, const std::string& path);
  bool IndexInMemory(std::string_view expression);
  bool SetIndexTo(const std::string& path);
  bool ReIndex();
  void CloseIndex();
  bool HasIndex() const { return indexActive_; }
  std::string IndexExpression() const;
  const std::string& IndexPath() const { return indexPath_; }
  bool WriteIndexFile();

  // Exact seek on the active index; when that fails and the key holds a ".", once more with
  // every "." replaced by ",". A failed seek keeps the current record.
  bool Find(std::string_view key);
  // Goes to the first key not below key; false when every key is below it (then the last
  // record is current).
  bool FindNear(std::string_view key);
  // Result of the last Find or FindNear.
  bool Found() const { return found_; }

  // Looks for text (without case) in field (1-based; 0 = any field) of the visible records,
  // from the top or from the record after the current one, and goes there when found.
  bool Search(std::string_view text, int field, bool fromTop);
  // A dBASE filter expression (see DbfFilter); "" clears it.
  bool SetFilterTo(std::string_view expression);
  const std::string& Filter() const { return filter_.Text(); }
  void SetHideDeleted(bool hide) { hideDeleted_ = hide; }
  bool HideDeleted() const { return hideDeleted_; }
  // Whether record recno passes the deleted rule and the filter.
  bool Visible(long recno) const;

 private:
  bool Fail(DbfError code, std::string text);
  void ClearError();
  bool RequireOpen();
  bool RequireWritable();
  // Builds and activates an index; writes it to ndx unless ndx is empty.
  bool BuildIndex(std::string_view expression, const std::string& ndx);
  // Locks the table for work on its index file (exclusively unless the table is read-only)
  // and takes in other processes' changes first.
  bool LockForIndex(DbfFileLock& lock);
  // Writes the active index to its file; the caller holds the table's lock.
  bool WriteIndexLocked();
  // After a change under lock: the index file follows the table at once.
  void IndexFollowsChange();
  bool Load(const std::string& path, const std::string& bytes, bool readOnly);
  // Reads the locked file again into memory (same structure required); the index follows.
  bool Reload(const DbfFileLock& lock);
  // Takes in another process's changes when the file differs from the last read.
  bool TakeInOutsideChanges(const DbfFileLock& lock);
  bool LockForChange(DbfFileLock& lock);
  // Takes the locked file as the one last read or written.
  void Remember(const DbfFileLock& lock);
  std::string_view Record(std::uint32_t recno) const;
  char* MutableRecord(std::uint32_t recno);
  std::size_t OrderSize() const;
  std::uint32_t OrderRecNo(std::size_t pos) const;
  std::size_t OrderPosition(std::uint32_t recno) const;
  void MoveTo(std::size_t pos);
  bool PostPending();
  void SetStored(int n, const std::string& stored);
  // The header bytes a change writes after its records: today's date, and the record count
  // when the file's count is not the records there are (left so by a write that never finished).
  FilePieceList HeaderPieces();
  // Takes a freshly parsed header and the records after it from bytes.
  void TakeHeaderAndRecords(DbfHeader header, const std::string& bytes);
  bool SeekExact(std::string_view key);

  bool open_ = false;
  bool readOnly_ = false;
  std::string path_;
  DbfHeader header_;
  std::string headerBytes_;  // as read or created; only date and record count are rewritten
  std::string records_;      // recordCount records of recordLength bytes

  std::uint32_t current_ = 0;
  std::size_t position_ = 0;  // of current_ in the navigation order
  bool eof_ = true;
  bool bof_ = true;

  bool pending_ = false;         // current record changed in memory, not yet written
  std::string pendingOriginal_;  // its bytes before the change (index key of the old value)

  DbfIndex index_;
  bool indexActive_ = false;
  bool indexDirty_ = false;  // the index file may lack a change of this process
  std::string indexPath_;
  bool found_ = false;

  DbfFilter filter_;
  bool hideDeleted_ = false;

  DbfFileStamp stamp_;  // the file as this object last read or wrote it
  DbfFilePin pin_;      // keeps that file's identity from being reused
  bool changedElsewhere_ = false;

  DbfError errorCode_ = DbfError::None;
  std::string error_;
  std::string note_;
};

}  // namespace rg4
