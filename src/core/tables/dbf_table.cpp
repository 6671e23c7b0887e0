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

}  // namespace rg4
