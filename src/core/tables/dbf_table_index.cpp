// The index, seek, search and filter operations of DbfTable.
#include <algorithm>

#include "core/tables/dbf_table.h"

namespace rg4 {

namespace {

// The index file of path: its extension is always ".ndx".
std::string NdxPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
    return path.substr(0, dot) + ".ndx";
  return path + ".ndx";
}

// Folds ASCII and the German letters of code page 850 to lower case for searching.
char Fold(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 0x8E:
      return '\x84';
    case 0x99:
      return '\x94';
    case 0x9A:
      return '\x81';
    default:
      return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
}

std::string Folded(std::string_view t) {
  std::string out(t);
  for (char& c : out) c = Fold(c);
  return out;
}

}  // namespace

bool DbfTable::IndexOn(std::string_view expression, const std::string& path) {
  return BuildIndex(expression, NdxPath(path));
}

bool DbfTable::IndexInMemory(std::string_view expression) {
  return BuildIndex(expression, "");
}

bool DbfTable::LockForIndex(DbfFileLock& lock) {
  if (std::string reason = lock.Acquire(path_, !readOnly_); !reason.empty())
    return Fail(DbfError::WriteFailed, reason);
  return TakeInOutsideChanges(lock);
}

bool DbfTable::BuildIndex(std::string_view expression, const std::string& ndx) {
  if (!RequireOpen() || !PostPending()) return false;
  // An index file is built from the records as the table's lock holds them.
  DbfFileLock lock;
  if (!ndx.empty() && !LockForIndex(lock)) return false;
  DbfIndex built;
  if (std::string reason = built.Build(expression, header_.fields,
                                       {records_, header_.recordLength, header_.recordCount});
      !reason.empty())
    return Fail(DbfError::BadArgument, reason);
  if (!ndx.empty()) {
    if (std::string reason = ReplaceTableFile(ndx, WriteNdx(built.Contents()), false);
        !reason.empty())
      return Fail(DbfError::WriteFailed, "Indexdatei " + ndx + ": " + reason);
  }
  index_ = std::move(built);
  indexActive_ = true;
  indexDirty_ = false;
  indexPath_ = ndx;
  if (current_ != 0)
    position_ = OrderPosition(current_);
  else
    GoTop();
  return true;
}

bool DbfTable::SetIndexTo(const std::string& path) {
  if (!RequireOpen() || !PostPending()) return false;
  if (path.empty()) {
    CloseIndex();
    return true;
  }
  // The index in use so far gets its last change written before the table is locked.
  if (indexActive_ && indexDirty_) WriteIndexFile();
  ClearError();
  const std::string ndx = NdxPath(path);
  // Index and records are compared as one change left them: under the table's lock, which every
  // change holds until it has written both.
  DbfFileLock lock;
  if (!LockForIndex(lock)) return false;
  std::string bytes;
  bool notFound = false;
  if (std::string reason = ReadTableFile(ndx, bytes, &notFound); !reason.empty())
    return Fail(notFound ? DbfError::NotFound : DbfError::Damaged,
                "Indexdatei " + ndx + " " + reason);
  NdxContents contents;
  DbfIndex loaded;
  bool rebuilt = false;
  std::string reason = ReadNdx(bytes, contents);
  if (reason.empty())
    reason = loaded.Load(contents, header_.fields,
                         {records_, header_.recordLength, header_.recordCount}, rebuilt);
  if (!reason.empty()) return Fail(DbfError::Damaged, "Indexdatei " + ndx + ": " + reason);
  index_ = std::move(loaded);
  indexActive_ = true;
  indexDirty_ = false;
  indexPath_ = ndx;
  if (rebuilt) {
    // The table changed without its index (or a process died between the two): the index is
    // built anew from the table and written back where the table may be changed.
    note_ = "Indexdatei " + ndx + " passte nicht zur Tabelle und wurde neu aufgebaut";
    if (!readOnly_) WriteIndexLocked();
    ClearError();
  }
  if (current_ != 0)
    position_ = OrderPosition(current_);
  else
    GoTop();
  return true;
}

bool DbfTable::ReIndex() {
  if (!RequireOpen() || !PostPending()) return false;
  if (!indexActive_) return Fail(DbfError::NoIndex, "kein Index aktiv");
  DbfFileLock lock;
  if (!indexPath_.empty() && !LockForIndex(lock)) return false;
  index_.Build(index_.Expression().Text(), header_.fields,
               {records_, header_.recordLength, header_.recordCount});
  if (!WriteIndexLocked()) return false;
  if (current_ != 0) position_ = OrderPosition(current_);
  return true;
}

void DbfTable::CloseIndex() {
  if (!indexActive_) return;
  PostPending();
  if (indexDirty_) WriteIndexFile();
  indexActive_ = false;
  indexDirty_ = false;
  indexPath_.clear();
  index_ = DbfIndex();
  if (current_ != 0) position_ = current_ - 1;
}

std::string DbfTable::IndexExpression() const {
  return indexActive_ ? index_.Expression().Text() : std::string();
}

bool DbfTable::WriteIndexFile() {
  if (!indexActive_) return Fail(DbfError::NoIndex, "kein Index aktiv");
  if (indexPath_.empty()) return WriteIndexLocked();
  DbfFileLock lock;
  return LockForIndex(lock) && WriteIndexLocked();
}

bool DbfTable::WriteIndexLocked() {
  if (indexPath_.empty()) {  // an index in memory has no file to keep up to date
    indexDirty_ = false;
    return true;
  }
  if (std::string reason = ReplaceTableFile(indexPath_, WriteNdx(index_.Contents()), false);
      !reason.empty()) {
    indexDirty_ = true;
    return Fail(DbfError::WriteFailed, "Indexdatei " + indexPath_ + ": " + reason);
  }
  indexDirty_ = false;
  return true;
}

void DbfTable::IndexFollowsChange() {
  // The change itself is done: an index file that cannot be written now is tried again on
  // close, and found stale and rebuilt by whoever opens it before.
  const DbfError code = errorCode_;
  const std::string error = error_;
  if (!WriteIndexLocked()) {
    errorCode_ = code;
    error_ = error;
  }
}

bool DbfTable::SeekExact(std::string_view key) {
  std::size_t pos = 0;
  if (!index_.LowerBound(key, pos)) return false;
  for (std::size_t p = pos; p < index_.Size() && index_.KeyMatches(p, key); ++p) {
    if (Visible(index_.RecNoAt(p))) {
      MoveTo(p);
      return true;
    }
  }
  return false;
}

bool DbfTable::Find(std::string_view key) {
  if (!RequireOpen() || !PostPending()) return found_ = false;
  if (!indexActive_) {
    found_ = false;
    return Fail(DbfError::NoIndex, "kein Index aktiv");
  }
  found_ = SeekExact(key);
  if (!found_ && key.find('.') != std::string_view::npos) {
    std::string retry(key);
    std::replace(retry.begin(), retry.end(), '.', ',');
    found_ = SeekExact(retry);
  }
  return found_;
}

bool DbfTable::FindNear(std::string_view key) {
  found_ = false;
  if (!RequireOpen() || !PostPending()) return false;
  if (!indexActive_) return Fail(DbfError::NoIndex, "kein Index aktiv");
  std::size_t pos = 0;
  if (!index_.LowerBound(key, pos)) return false;
  for (std::size_t p = pos; p < index_.Size(); ++p) {
    if (Visible(index_.RecNoAt(p))) {
      MoveTo(p);
      return found_ = true;
    }
  }
  // Every key is below the wanted one: the last record is the nearest.
  GoBottom();
  eof_ = false;
  return false;
}

bool DbfTable::Search(std::string_view text, int field, bool fromTop) {
  if (!RequireOpen() || !PostPending()) return false;
  if (text.empty() || field < 0 || field > FieldCount()) return false;
  const std::string needle = Folded(text);
  const std::size_t start = fromTop || current_ == 0 ? 0 : position_ + 1;
  for (std::size_t p = start; p < OrderSize(); ++p) {
    const std::uint32_t recno = OrderRecNo(p);
    if (!Visible(recno)) continue;
    for (int f = field == 0 ? 1 : field; f <= (field == 0 ? FieldCount() : field); ++f) {
      const DbfField& d = header_.fields[static_cast<std::size_t>(f - 1)];
      const std::string value =
          FieldText(d, Record(recno).substr(static_cast<std::size_t>(d.offset),
                                            static_cast<std::size_t>(d.length)));
      if (Folded(value).find(needle) != std::string::npos) {
        MoveTo(p);
        return true;
      }
    }
  }
  return false;
}

bool DbfTable::SetFilterTo(std::string_view expression) {
  if (!RequireOpen()) return false;
  DbfFilter parsed;
  if (std::string reason = parsed.Parse(expression, header_.fields); !reason.empty())
    return Fail(DbfError::BadArgument, "Filter: " + reason);
  filter_ = std::move(parsed);
  return true;
}

}  // namespace rg4
