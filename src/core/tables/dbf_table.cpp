#include "core/tables/dbf_table.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace rg4 {

namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

std::string UpperName(std::string_view name) {
  std::string out(name.substr(0, DbfMaxFieldNameLength));
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

DbfTable::~DbfTable() {
  Close();
}

bool DbfTable::Fail(DbfError code, std::string text) {
  errorCode_ = code;
  error_ = std::move(text);
  return false;
}

void DbfTable::ClearError() {
  errorCode_ = DbfError::None;
  error_.clear();
}

bool DbfTable::RequireOpen() {
  ClearError();
  return open_ || Fail(DbfError::NotOpen,
                       "keine Tabelle ge\x94"
                       "ffnet");
}

bool DbfTable::RequireWritable() {
  if (!RequireOpen()) return false;
  return !readOnly_ || Fail(DbfError::ReadOnly, "Tabelle " + path_ + " ist schreibgesch\x81tzt");
}

bool DbfTable::Open(const std::string& path) {
  Close();
  ClearError();
  std::string bytes;
  bool notFound = false;
  DbfFileLock lock;
  std::string reason = lock.Acquire(path, false, &notFound);
  if (reason.empty()) reason = ReadOpenFile(lock.Fd(), bytes);
  if (!reason.empty()) return Fail(notFound ? DbfError::NotFound : DbfError::Damaged, reason);
  if (!Load(path, bytes, FileMarkedReadOnly(path))) return false;
  Remember(lock);
  return true;
}

bool DbfTable::Reload(const DbfFileLock& lock) {
  std::string bytes;
  if (std::string reason = ReadOpenFile(lock.Fd(), bytes); !reason.empty())
    return Fail(DbfError::Damaged, reason);
  DbfHeader header;
  if (std::string reason = ParseDbfHeader(bytes, header); !reason.empty())
    return Fail(DbfError::Damaged, reason);
  if (header.headerLength != header_.headerLength || header.recordLength != header_.recordLength ||
      header.fields.size() != header_.fields.size())
    return Fail(DbfError::Damaged,
                "Tabelle " + path_ + " wurde von einem anderen Programm umgebaut");
  TakeHeaderAndRecords(std::move(header), bytes);
  Remember(lock);
  // The index follows in memory; its file is the business of whoever changed the table.
  if (indexActive_)
    index_.Build(index_.Expression().Text(), header_.fields,
                 {records_, header_.recordLength, header_.recordCount});
  if (current_ > header_.recordCount) current_ = header_.recordCount;
  if (current_ == 0) {
    eof_ = bof_ = true;
    position_ = 0;
  } else {
    position_ = OrderPosition(current_);
  }
  return true;
}

bool DbfTable::TakeInOutsideChanges(const DbfFileLock& lock) {
  // The header's record count is read as well: on file systems with coarse time stamps an
  // append of the same second would otherwise go unseen.
  std::string count;
  const bool countDiffers = ReadBytesAt(lock.Fd(), 4, 4, count).empty() && count.size() == 4 &&
                            count != headerBytes_.substr(4, 4);
  if (lock.Stamp() == stamp_ && !countDiffers) return true;
  const bool ownPackLast = stamp_.size < 0;  // the content after this object's pack is unknown
  if (!Reload(lock)) return false;
  if (!ownPackLast) changedElsewhere_ = true;
  return true;
}

void DbfTable::Remember(const DbfFileLock& lock) {
  stamp_ = lock.Stamp();
  pin_.Hold(path_, stamp_);
}

bool DbfTable::LockForChange(DbfFileLock& lock) {
  if (std::string reason = lock.Acquire(path_, true); !reason.empty())
    return Fail(DbfError::WriteFailed, reason);
  return true;
}

bool DbfTable::Refresh() {
  if (!open_ || pending_) return false;
  DbfFileLock lock;
  if (!lock.Acquire(path_, false).empty()) return false;
  const bool before = changedElsewhere_;
  changedElsewhere_ = false;
  const bool changed = TakeInOutsideChanges(lock) && changedElsewhere_;
  changedElsewhere_ = before || changed;
  return changed;
}

void DbfTable::TakeHeaderAndRecords(DbfHeader header, const std::string& bytes) {
  header_ = std::move(header);
  // The header as the file holds it, its count included: a count beyond the records is mended
  // by the next change (HeaderPieces), and until then tells nothing new on a re-read.
  headerBytes_ = bytes.substr(0, header_.headerLength);
  records_ = bytes.substr(header_.headerLength,
                          static_cast<std::size_t>(header_.recordCount) * header_.recordLength);
  if (std::string note = CountNote(header_); !note.empty()) note_ = std::move(note);
}

bool DbfTable::Load(const std::string& path, const std::string& bytes, bool readOnly) {
  DbfHeader header;
  if (std::string reason = ParseDbfHeader(bytes, header); !reason.empty())
    return Fail(DbfError::Damaged, reason);
  TakeHeaderAndRecords(std::move(header), bytes);
  path_ = path;
  readOnly_ = readOnly;
  open_ = true;
  GoTop();
  return true;
}

bool DbfTable::Create(const std::string& path, const std::vector<DbfField>& fields) {
  Close();
  ClearError();
  DbfHeader header;
  if (std::string reason = MakeDbfHeader(fields, header); !reason.empty())
    return Fail(DbfError::BadArgument, reason);
  const std::string bytes = SerializeDbfHeader(header) + DbfEndOfFile;
  if (std::string reason = ReplaceTableFile(path, bytes); !reason.empty())
    return Fail(DbfError::WriteFailed, reason);
  if (!Load(path, bytes, false)) return false;
  DbfFileLock lock;
  if (lock.Acquire(path, false).empty()) Remember(lock);
  return true;
}

void DbfTable::Close() {
  note_.clear();
  if (!open_) return;
  PostPending();
  if (indexActive_ && indexDirty_) WriteIndexFile();
  // The last error stays readable after closing.
  open_ = false;
  readOnly_ = false;
  path_.clear();
  header_ = DbfHeader();
  headerBytes_.clear();
  records_.clear();
  current_ = 0;
  position_ = 0;
  eof_ = bof_ = true;
  pending_ = false;
  pendingOriginal_.clear();
  index_ = DbfIndex();
  indexActive_ = false;
  indexDirty_ = false;
  indexPath_.clear();
  found_ = false;
  filter_ = DbfFilter();
  hideDeleted_ = false;
  stamp_ = DbfFileStamp();
  pin_.Release();
  changedElsewhere_ = false;
}

std::string DbfTable::FieldName(int n) const {
  const DbfField* f = Field(n);
  return f ? f->name : std::string();
}

const DbfField* DbfTable::Field(int n) const {
  if (n < 1 || n > FieldCount()) return nullptr;
  return &header_.fields[static_cast<std::size_t>(n - 1)];
}

int DbfTable::FieldNumber(std::string_view name) const {
  const std::string wanted = UpperName(name);
  for (int i = 0; i < FieldCount(); ++i)
    if (header_.fields[static_cast<std::size_t>(i)].name == wanted) return i + 1;
  return 0;
}

std::string_view DbfTable::Record(std::uint32_t recno) const {
  return std::string_view(records_).substr(
      static_cast<std::size_t>(recno - 1) * header_.recordLength, header_.recordLength);
}

char* DbfTable::MutableRecord(std::uint32_t recno) {
  return records_.data() + static_cast<std::size_t>(recno - 1) * header_.recordLength;
}

std::size_t DbfTable::OrderSize() const {
  return indexActive_ ? index_.Size() : header_.recordCount;
}

std::uint32_t DbfTable::OrderRecNo(std::size_t pos) const {
  return indexActive_ ? index_.RecNoAt(pos) : static_cast<std::uint32_t>(pos + 1);
}

std::size_t DbfTable::OrderPosition(std::uint32_t recno) const {
  if (recno < 1 || recno > header_.recordCount) return 0;
  if (!indexActive_) return recno - 1;
  const std::size_t pos = index_.PositionOf(recno, Record(recno));
  return pos < index_.Size() ? pos : 0;
}

bool DbfTable::Visible(long recno) const {
  if (recno < 1 || recno > RecCount()) return false;
  const std::string_view r = Record(static_cast<std::uint32_t>(recno));
  if (hideDeleted_ && r[0] == '*') return false;
  return filter_.Matches(r);
}

void DbfTable::MoveTo(std::size_t pos) {
  position_ = pos;
  current_ = OrderRecNo(pos);
  eof_ = bof_ = false;
}

bool DbfTable::Go(long n) {
  if (!open_) return false;
  PostPending();
  if (header_.recordCount == 0) {
    current_ = 0;
    eof_ = bof_ = true;
    return false;
  }
  const long target = std::clamp(n, 1L, RecCount());
  current_ = static_cast<std::uint32_t>(target);
  position_ = OrderPosition(current_);
  eof_ = bof_ = false;
  return target == n;
}

void DbfTable::GoTop() {
  PostPending();
  for (std::size_t p = 0; p < OrderSize(); ++p) {
    if (Visible(OrderRecNo(p))) {
      MoveTo(p);
      bof_ = true;
      return;
    }
  }
  current_ = 0;
  position_ = 0;
  eof_ = bof_ = true;
}

void DbfTable::GoBottom() {
  PostPending();
  for (std::size_t p = OrderSize(); p-- > 0;) {
    if (Visible(OrderRecNo(p))) {
      MoveTo(p);
      eof_ = true;
      return;
    }
  }
  current_ = 0;
  position_ = 0;
  eof_ = bof_ = true;
}

void DbfTable::Skip(long n) {
  PostPending();
  if (current_ == 0) {
    if (n > 0) eof_ = true;
    if (n < 0) bof_ = true;
    return;
  }
  std::size_t p = position_;
  bool hitEnd = false;
  // Counted without negating n, which for the smallest long would overflow.
  const unsigned long steps =
      n >= 0 ? static_cast<unsigned long>(n) : static_cast<unsigned long>(-(n + 1)) + 1;
  for (unsigned long i = 0; i < steps && !hitEnd; ++i) {
    std::size_t q = kNone;
    if (n > 0) {
      for (std::size_t k = p + 1; k < OrderSize(); ++k)
        if (Visible(OrderRecNo(k))) {
          q = k;
          break;
        }
    } else {
      for (std::size_t k = p; k-- > 0;)
        if (Visible(OrderRecNo(k))) {
          q = k;
          break;
        }
    }
    if (q == kNone)
      hitEnd = true;
    else
      p = q;
  }
  if (n == 0) return;
  MoveTo(p);
  if (hitEnd) (n > 0 ? eof_ : bof_) = true;
}

std::string DbfTable::GetF(int n) const {
  const DbfField* f = Field(n);
  if (f == nullptr || current_ == 0) return "";
  return FieldText(*f, Record(current_).substr(static_cast<std::size_t>(f->offset),
                                               static_cast<std::size_t>(f->length)));
}

std::string DbfTable::GetField(std::string_view name) const {
  return GetF(FieldNumber(name));
}

bool DbfTable::GetLField(std::string_view name) const {
  return GetField(name) == "T";
}

bool DbfTable::IsDeleted() const {
  return current_ != 0 && Record(current_)[0] == '*';
}

std::vector<std::string> DbfTable::RecordTexts() const {
  std::vector<std::string> texts;
  if (current_ == 0) return std::vector<std::string>(static_cast<std::size_t>(FieldCount()));
  texts.reserve(static_cast<std::size_t>(FieldCount()));
  const std::string_view record = Record(current_);
  for (const DbfField& f : header_.fields)
    texts.push_back(FieldText(
        f, record.substr(static_cast<std::size_t>(f.offset), static_cast<std::size_t>(f.length))));
  return texts;
}

void DbfTable::SetStored(int n, const std::string& stored) {
  if (!open_ || current_ == 0) return;
  if (readOnly_) {
    Fail(DbfError::ReadOnly, "Tabelle " + path_ + " ist schreibgesch\x81tzt");
    return;
  }
  if (!pending_) {
    pendingOriginal_ = std::string(Record(current_));
    pending_ = true;
  }
  if (n == 0) {  // the delete mark
    MutableRecord(current_)[0] = stored[0];
    return;
  }
  const DbfField& f = header_.fields[static_cast<std::size_t>(n - 1)];
  std::copy(stored.begin(), stored.end(), MutableRecord(current_) + f.offset);
}

void DbfTable::SetFC(int n, std::string_view text) {
  if (const DbfField* f = Field(n)) SetStored(n, StoredValue(*f, text));
}

void DbfTable::SetFR(int n, double value) {
  const DbfField* f = Field(n);
  if (f == nullptr) return;
  if (IsNumericType(f->type)) {
    SetStored(n, StoredNumber(*f, value));
    return;
  }
  // Other fields take the shortest text that reads back as the value.
  char buffer[64];
  const auto res = std::to_chars(buffer, buffer + sizeof buffer, value);
  SetStored(n, StoredValue(*f, res.ec == std::errc() ? std::string_view(buffer, res.ptr - buffer)
                                                     : std::string_view()));
}

void DbfTable::SetFL(int n, bool value) {
  if (const DbfField* f = Field(n)) SetStored(n, StoredValue(*f, StoredLogical(value)));
}

void DbfTable::SetCField(std::string_view name, std::string_view text) {
  SetFC(FieldNumber(name), text);
}
void DbfTable::SetRealField(std::string_view name, double value) {
  SetFR(FieldNumber(name), value);
}
void DbfTable::SetLongField(std::string_view name, long value) {
  const int n = FieldNumber(name);
  if (const DbfField* f = Field(n)) SetStored(n, StoredValue(*f, std::to_string(value)));
}
void DbfTable::SetLField(std::string_view name, bool value) {
  SetFL(FieldNumber(name), value);
}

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
